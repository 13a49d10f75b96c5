// One catalogue record: an entry of the configuration's "miniGameList", or a mini-game's
// built-in default. The four play counters live in the preference store under the record's key.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

enum class MiniGameDifficulty { Tutorial = 0, Easy = 1, Medium = 2, Hard = 3 };

enum class MiniGameReleaseStatus { Inactive = 0, Internal = 1, External = 2, Released = 3 };

class MiniGameCategory {
  public:
    static constexpr const char* Visual = "visual";
    static constexpr const char* Numbers = "numbers";
    static constexpr const char* Memory = "memory";
    static constexpr const char* Speed = "speed";
    static constexpr const char* Logic = "logic";
    static constexpr int Count = 5;
    static const std::array<const char*, 5> allCategories;
};

class MiniGame {
  public:
    std::string type;
    std::string title;
    std::string key;
    std::string category;
    std::string powerups = "f";
    std::vector<std::string> benefits;
    int iq = 0;
    int cost = 0;
    std::string unlockType;
    std::vector<int> timer;
    std::vector<int> penalty;
    std::vector<int> questions;
    std::vector<int> x, y, z;
    std::vector<std::string> a, b, c;
    std::string status;
    int pickOrder = 0;
    bool isSecret = false;

    template <class B>
    void Bind(B& bind) {
        bind("type", type);
        bind("title", title);
        bind("key", key);
        bind("category", category);
        bind("powerups", powerups);
        bind("benefits", benefits);
        bind("iq", iq);
        bind("cost", cost);
        bind("unlockType", unlockType);
        bind("timer", timer);
        bind("penalty", penalty);
        bind("questions", questions);
        bind("x", x);
        bind("y", y);
        bind("z", z);
        bind("a", a);
        bind("b", b);
        bind("c", c);
        bind("status", status);
        bind("pickOrder", pickOrder);
        bind("isSecret", isSecret);
    }

    // Stored under "rejections_", "tutCount_", "soloCount_", "vokCount_" + key.
    int rejections() const;
    void SetRejections(int value);
    int tutCount() const;
    void SetTutCount(int value);
    int soloCount() const;
    void SetSoloCount(int value);
    int vokCount() const;
    void SetVokCount(int value);

    // An empty status first becomes "internal"; an unknown one reads as Inactive.
    MiniGameReleaseStatus releaseStatus();
    int QuestionCountForDifficulty(MiniGameDifficulty d) const;

    static const std::map<std::string, MiniGameReleaseStatus>& releaseStatusMap();
};

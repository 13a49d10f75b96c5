// The configuration in force: music track, store version, links and the game list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/play/MiniGame.h"

class VokConfig {
  public:
    static constexpr const char* kDefaultITunesAppId = "id1000000000";
    static constexpr const char* kDefaultEmailAddress = "support@quorvel.example";

    int mi = 1;
    int appstoreVersion = 0;
    std::string iTunesAppId = kDefaultITunesAppId;
    std::string emailAddress = kDefaultEmailAddress;
    // Unset means that no list was given, which is a different state from a list with no games.
    std::optional<std::vector<MiniGame>> miniGameList;

    // Hands b each field's name with a reference to it, so one list can serve reading and writing.
    // A new field needs its own line here.
    template <class B>
    void Bind(B& b) {
        b("mi", mi);
        b("appstoreVersion", appstoreVersion);
        b("iTunesAppId", iTunesAppId);
        b("emailAddress", emailAddress);
        b("miniGameList", miniGameList);
    }
};

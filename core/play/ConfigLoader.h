// Loads the configuration while the scene is created, so the catalogue is filled before any
// screen's first frame: the cache file "config" (seeded from the built-in "defaultConfig"),
// then one download whose text replaces the cache only when it reads as a configuration with
// a game list.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/play/VokConfig.h"
#include "platform/engine/Object.h"

class SoundManager;

// The two addresses, as the program's settings give them; the loader reads this service when
// it is created and keeps its own defaults for what is empty.
struct ConfigAddresses {
    std::string configUrl;
    std::string configTestUrl;
};

class ConfigLoader : public eng::Component {
  public:
    static constexpr const char* kDefaultConfigUrl =
        "https://files.quorvel.example/s/q7v2k9m4x8p1t6z/config.txt?dl=1";
    static constexpr const char* kDefaultConfigTestUrl =
        "https://files.quorvel.example/s/w3n8c5r1h9j2d4y/configTest.txt?dl=1";
    static constexpr const char* kCacheFileName = "config";

    std::string configUrl = kDefaultConfigUrl;
    std::string configTestUrl = kDefaultConfigTestUrl;
    eng::Ref<eng::Object> musicBT;
    eng::Ref<SoundManager> _soundManager;

    static inline VokConfig Config;

    void Init();
    // Reads the cache file whatever the argument holds.
    void LoadConfig(const std::string& configText = {});
    void FetchConfig();

    std::filesystem::path ConfigCachePath() const;
    bool IsConfigLoaded() const { return _isConfigLoaded; }
    void SetIsConfigLoaded(bool loaded) { _isConfigLoaded = loaded; }
    bool isConfigLoading() const { return _isConfigLoading; }

    int AddOnConfigUpdated(std::function<void()> handler);
    void RemoveOnConfigUpdated(int id);

  protected:
    void Awake() override;

  private:
    // Fills into (a fresh record, or a copy of Config); false with the reason when the text does
    // not read or has no game list.
    bool ReadsAsConfig(const std::string& text, VokConfig& into, std::string& why) const;
    bool LoadText(const std::string& text);
    std::string DefaultConfigText() const;
    void OnDownloaded(const std::string& text);
    void OnDownloadFailed(const std::string& error);

    bool _isConfigLoading = false;
    bool _isConfigLoaded = false;
    std::vector<std::pair<int, std::function<void()>>> onConfigUpdated_;
    int nextHandlerId_ = 1;
};

/*
 * Fills Config and the game catalogue from a cache file, a built-in default and a download. Awake
 * chooses the address and calls Init, which seeds a missing cache, loads it and then starts the
 * request. A usable download is written to the cache and goes through LoadConfig like any other
 * text, so LoadText is the one place that installs a configuration. Config is static and shared
 * between loaders, while the handlers and loading flags belong to one instance.
 */
#include "core/play/ConfigLoader.h"

#include "core/play/MiniGames.h"
#include "foundation/Analytics.h"
#include "foundation/PLHelper.h"
#include "foundation/PlRequest.h"
#include "foundation/QuorvelPrefs.h"
#include "foundation/SafeJson.h"
#include "foundation/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/Device.h"

namespace {

svc::DataFolder* Folder(eng::Engine& engine) {
    return engine.Service<svc::DataFolder>();
}

}  // namespace

void ConfigLoader::Awake() {
    if (auto* addresses = engine().Service<ConfigAddresses>()) {
        if (!addresses->configUrl.empty()) configUrl = addresses->configUrl;
        if (!addresses->configTestUrl.empty()) configTestUrl = addresses->configTestUrl;
    }
    // Follows the service's addresses, so test mode takes the service's test address when there is
    // one.
    if (QuorvelPrefs::GetInt("TestMode", 0) > 0) configUrl = configTestUrl;
    Quorvel::Cloud::Analytics::Init();
    Init();
}

void ConfigLoader::Init() {
    // LoadText starts from a copy of Config, so without this reset values from an earlier load
    // would show through where the new text is silent.
    Config = VokConfig();
    _isConfigLoaded = false;
    svc::DataFolder* folder = Folder(engine());
    if (folder && !folder->Exists(kCacheFileName)) folder->WriteText(kCacheFileName, DefaultConfigText());
    LoadConfig();
    FetchConfig();
}

std::filesystem::path ConfigLoader::ConfigCachePath() const {
    svc::DataFolder* folder = Folder(engine());
    return folder ? folder->path() / kCacheFileName : std::filesystem::path(kCacheFileName);
}

std::string ConfigLoader::DefaultConfigText() const {
    auto text = engine().resources().Text("defaultConfig");
    if (!text) {
        eng::Log::Error("[CONFIG] The built-in resource \"defaultConfig\" is missing");
        return {};
    }
    return std::string(*text);
}

// May leave into changed even when it returns false, so callers pass a scratch record and use it
// only on success.
bool ConfigLoader::ReadsAsConfig(const std::string& text, VokConfig& into, std::string& why) const {
    if (!Utilities::SafeJson::Populate(text, into)) {
        why = "the text does not read as a configuration";
        return false;
    }
    if (!into.miniGameList) {
        why = "the configuration has no \"miniGameList\"";
        return false;
    }
    return true;
}

// Parses into a copy of Config, so keys the text leaves out keep their present values. Config and
// the catalogue stay untouched until the text, the game list and the catalogue have all passed.
bool ConfigLoader::LoadText(const std::string& text) {
    VokConfig read = Config;
    std::string why;
    if (!ReadsAsConfig(text, read, why)) {
        eng::Log::Error("[CONFIG] " + why);
        return false;
    }
    MiniGameMap games;
    if (!MiniGames::BuildCatalogue(&*read.miniGameList, games, false)) return false;
    if (games.empty()) {
        eng::Log::Error("[CONFIG] The game list gives no game to play");
        return false;
    }
    MiniGames::Install(std::move(games));
    Config = std::move(read);
    // Walks a copy, since a handler may add or remove handlers. One removed during this round is
    // still called in it. Both the catalogue and Config are already new here.
    for (auto handlers = onConfigUpdated_; auto& [id, handler] : handlers)
        if (handler) handler();
    if (_soundManager) {
        eng::Ref<ConfigLoader> self(this);
        Pellum::PLHelper::SafeWait(1.0f, this, [self] {
            // Reads Config when the second is over, so a configuration installed in the meantime
            // decides the music.
            if (self && self->_soundManager) self->_soundManager->StartMusic(Config.mi);
        });
    }
    return true;
}

void ConfigLoader::LoadConfig(const std::string&) {
    svc::DataFolder* folder = Folder(engine());
    if (!folder) {
        eng::Log::Error(
            "[CONFIG] No data folder was provided; the built-in configuration is used and not cached");
        LoadText(DefaultConfigText());
        return;
    }
    std::optional<std::string> cached = folder->ReadText(kCacheFileName);
    // A missing cache and one that LoadText refuses are treated alike: both go on to be seeded
    // again.
    if (cached && LoadText(*cached)) return;
    // A cache that cannot give a catalogue would leave the game without games at every start.
    eng::Log::Error(
        "[CONFIG] The cached configuration is unusable; it is seeded again from \"defaultConfig\"");
    const std::string seed = DefaultConfigText();
    folder->WriteText(kCacheFileName, seed);
    LoadText(seed);
}

void ConfigLoader::FetchConfig() {
    if (_isConfigLoading) return;
    // Set before the request, so that even an immediate answer clears it afterwards; until then
    // further calls return at once.
    _isConfigLoading = true;
    eng::Ref<ConfigLoader> self(this);
    Pellum::PlRequest::Raw(
        configUrl,
        [self](const std::string& text) {
            if (self) self->OnDownloaded(text);
        },
        [self](const std::string& error) {
            if (self) self->OnDownloadFailed(error);
        });
}

void ConfigLoader::OnDownloaded(const std::string& text) {
    // Only a whole configuration whose game list gives a catalogue may replace the cache; a
    // fresh record, so a text without a list cannot borrow the one in force.
    VokConfig read;
    std::string why;
    bool usable = ReadsAsConfig(text, read, why);
    if (usable) {
        // A trial catalogue, built just to judge the text and then dropped. LoadConfig builds the
        // one that is installed.
        MiniGameMap games;
        usable = MiniGames::BuildCatalogue(&*read.miniGameList, games, true) && !games.empty();
        if (!usable) why = "its game list gives no catalogue";
    }
    if (!usable) {
        OnDownloadFailed("the answer is not a usable configuration: " + why);
        return;
    }
    eng::Log::Info("[CONFIG] Loading from url: " + configUrl + ", caching to: " + ConfigCachePath().string());
    if (svc::DataFolder* folder = Folder(engine())) folder->WriteText(kCacheFileName, text);
    LoadConfig();
    _isConfigLoading = false;
    _isConfigLoaded = true;
}

// Also reached from OnDownloaded when the text arrives but is unusable. Loading the cache again
// notifies the handlers if it succeeds, but _isConfigLoaded is not set.
void ConfigLoader::OnDownloadFailed(const std::string& error) {
    eng::Log::Error("ConfigDownloadFailed{ configUrl = " + configUrl + ", error = " + error + " }");
    svc::DataFolder* folder = Folder(engine());
    if (folder && folder->Exists(kCacheFileName)) LoadConfig();
    _isConfigLoading = false;
}

int ConfigLoader::AddOnConfigUpdated(std::function<void()> handler) {
    // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer handler.
    const int id = nextHandlerId_++;
    onConfigUpdated_.emplace_back(id, std::move(handler));
    return id;
}

void ConfigLoader::RemoveOnConfigUpdated(int id) {
    std::erase_if(onConfigUpdated_, [id](auto& entry) { return entry.first == id; });
}

// Configuration text as the cache and as the download: the loader must keep a usable catalogue,
// cache only what it can use, and the random pick must give a game that exists or none.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "assets/Assets.h"
#include "core/play/ConfigLoader.h"
#include "core/play/MiniGames.h"
#include "core/screens/RandomGamePanel.h"
#include "minigames/Registry.h"
#include "platform/testing/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    MiniGames::Reset();
    {
        testing_support::Headless h;
        quorvel::assets::RegisterBuiltins(h.engine());
        Quorvel::RegisterMiniGameTemplates(h.engine());
        h.dataFolder().WriteText(ConfigLoader::kCacheFileName, text);
        h.fakeHttp().RespondOk(ConfigLoader::kDefaultConfigUrl, text);
        h.engine().CreateObject("ConfigLoader")->AddComponent<ConfigLoader>();
        h.Frames(2);
        // Whatever the texts, a catalogue with games is in force and the cache gives it again.
        if (MiniGames::allMiniGames.empty()) std::abort();
        auto* panel = h.engine().CreateObject("RandomGamePanel")->AddComponent<RandomGamePanel>();
        if (panel->PickNextGame() && !MiniGames::IsOffered(MiniGames::currentMgKey)) std::abort();
    }
    MiniGames::Reset();
    ConfigLoader::Config = VokConfig();
    return 0;
}

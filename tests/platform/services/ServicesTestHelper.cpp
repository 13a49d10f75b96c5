// Child process for the services tests.
//   prefs-writer <store>: writes keys from a component every frame, printing each finished
//     frame number, until killed (or a bound is reached).
//   hold-folder <dir>: takes the folder lock, prints "held" and waits to be killed.
//   prefs-reader <store> <key>: opens the store and prints "<persistent> <value of key>".
//   with QUORVEL_ARGS_FILE set: writes its arguments to that file, one a line (a stand-in
//     for the URL opener's program).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/FolderLock.h"
#include "platform/services/SqlitePrefs.h"

namespace {

constexpr int kKeys = 200;

// Appended rather than "literal" + text, which GCC 12 misreports at -O3.
std::string Text(const char* prefix, int n) {
    std::string s = prefix;
    s += std::to_string(n);
    return s;
}

struct Writer : eng::Component {
    svc::Prefs* prefs = nullptr;
    void Update() override {
        const int f = static_cast<int>(engine().frameCount());
        for (int k = 0; k < kKeys; ++k) prefs->SetInt(Text("k", k), f);
        prefs->SetString("text", Text("frame ", f));
        prefs->SetInt("frame", f);
        if (f % 2) {
            prefs->SetInt("odd", 1);
        } else {
            prefs->DeleteKey("odd");
        }
    }
};

int PrefsWriter(const char* file) {
    eng::Engine engine;
    auto& prefs = engine.Emplace<svc::SqlitePrefs>(file);
    if (!prefs.persistent()) return 2;
    engine.CreateObject("writer")->AddComponent<Writer>()->prefs = &prefs;
    for (int frame = 0; frame < 200000; ++frame) {
        engine.Step(1.0 / 64);
        std::printf("%llu\n", static_cast<unsigned long long>(engine.frameCount()));
        std::fflush(stdout);
    }
    return 0;
}

int HoldFolder(const char* dir) {
    std::unique_ptr<svc::FolderLock> lock;
    std::string why;
    if (svc::FolderLock::Take(dir, lock, why) != svc::FolderLock::Result::Held) return 2;
    std::printf("held\n");
    std::fflush(stdout);
    for (int i = 0; i < 600; ++i) sleep(1);
    return 0;
}

int PrefsReader(const char* file, const char* key) {
    svc::SqlitePrefs store(file);
    std::printf("%d %d\n", store.persistent() ? 1 : 0, store.GetInt(key, -1));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* argsFile = std::getenv("QUORVEL_ARGS_FILE")) {
        std::ofstream out(argsFile);
        for (int i = 1; i < argc; ++i) out << argv[i] << "\n";
        return 0;
    }
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "prefs-writer" && argc == 3) return PrefsWriter(argv[2]);
    if (mode == "hold-folder" && argc == 3) return HoldFolder(argv[2]);
    if (mode == "prefs-reader" && argc == 4) return PrefsReader(argv[2], argv[3]);
    std::fprintf(stderr, "usage: services_test_helper prefs-writer <store>\n");
    return 1;
}

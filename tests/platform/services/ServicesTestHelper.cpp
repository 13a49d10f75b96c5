// Child process for the services tests.
//   prefs-writer <store>: writes keys from a component every frame, printing each finished
//     frame number, until killed (or a bound is reached).
//   with QUORVEL_ARGS_FILE set: writes its arguments to that file, one a line (a stand-in
//     for the URL opener's program).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/engine/Engine.h"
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

}  // namespace

int main(int argc, char** argv) {
    if (const char* argsFile = std::getenv("QUORVEL_ARGS_FILE")) {
        std::ofstream out(argsFile);
        for (int i = 1; i < argc; ++i) out << argv[i] << "\n";
        return 0;
    }
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "prefs-writer" && argc == 3) return PrefsWriter(argv[2]);
    std::fprintf(stderr, "usage: services_test_helper prefs-writer <store>\n");
    return 1;
}

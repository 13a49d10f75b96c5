// Committing one frame's changes to the SQLite preference store in a temp folder: 100 changed
// keys (of 1,000 stored) in one transaction. Goal: under 5 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/services/SqlitePrefs.h"

namespace {

// Built by appending: GCC 12 misreports "literal" + std::string at -O3.
std::string Key(const char* prefix, int n) {
    std::string key = prefix;
    key += std::to_string(n);
    key += ".1";
    return key;
}

void BM_PrefsCommit(benchmark::State& state) {
    const int changed = static_cast<int>(state.range(0));
    std::string tmpl = (std::filesystem::temp_directory_path() / "quorvel-bench-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(tmpl.data());
    {
        svc::SqlitePrefs prefs(dir / "prefs.db");
        for (int k = 0; k < 1000; ++k) prefs.SetString(Key("BestPlayer_game", k), "Ann");
        prefs.Save();
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++round;
            for (int k = 0; k < changed; ++k) {
                if (k % 2)
                    prefs.SetInt(Key("BestTime_game", k), round * 1000 + k);
                else
                    prefs.SetString(Key("BestPlayer_game", k), Key("P", round));
            }
            state.ResumeTiming();
            if (!prefs.Save()) state.SkipWithError("the commit failed");
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

BENCHMARK(BM_PrefsCommit)->Arg(100)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// A catalogue record's fields played by every registered game: a few seconds of a headless play
// with the contract table's solver answering, which must neither crash nor hang.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "minigames/Registry.h"
#include "minigames/kit/SharedState.h"
#include "tests/minigames/contract/Solver.h"

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    uint8_t Byte() {
        if (!size) return 0;
        --size;
        return *data++;
    }
    int Int() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | Byte();
        return static_cast<int>(v);
    }
    std::vector<int> Ints() {
        std::vector<int> out(Byte() % 5);
        for (int& v : out) v = Int();
        return out;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> out(Byte() % 3);
        for (auto& t : out) {
            const size_t n = Byte() % 24;
            for (size_t i = 0; i < n && size; ++i) t += static_cast<char>(Byte());
        }
        return out;
    }
};

contract::Answer SolverOf(std::string_view key) {
    for (const auto& s : contract::AllSolvers())
        if (s.key == key) return s.answer;
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto games = Quorvel::AllMiniGames();
    if (games.empty()) return 0;
    Reader in{data, size};
    const auto& game = games[in.Byte() % games.size()];
    const uint8_t mode = in.Byte();
    const auto difficulty = static_cast<MiniGameDifficulty>(1 + in.Byte() % 3);
    MiniGame record;
    record.key = std::string(game.key);
    record.title = "Fuzz";
    record.x = in.Ints();
    record.y = in.Ints();
    record.z = in.Ints();
    record.timer = in.Ints();
    record.penalty = in.Ints();
    record.questions = in.Ints();
    record.a = in.Texts();
    record.b = in.Texts();
    record.c = in.Texts();
    const uint8_t answers = in.Byte();

    gamekit::ResetSharedState();
    {
        minigame_test::PlayFixture play(record, &Quorvel::RegisterMiniGameTemplates);
        // Twelve seconds of game time at most, the solvers' own taps included.
        play.frameBudget = 64 * 12;
        switch (mode % 3) {
            case 0:
                play.RunTutorial();
                break;
            case 1:
                play.RunPractice(difficulty);
                break;
            default:
                play.RunTavolin(difficulty);
                break;
        }
        const contract::Answer answer = SolverOf(game.key);
        // About four seconds of game time, answering what opens on the way.
        for (int i = 0; i < 8 && !play.Filed(); ++i) {
            if (answer && play.TakesAnswers()) answer(play, (answers >> i) & 1);
            play.Step(32);
        }
    }
    gamekit::ResetSharedState();
    return 0;
}

// One table over the registry: every registered mini-game, played whole with its solver in every
// mode, keeps the contract the question loop relies on. A game joins by being registered.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <typeinfo>

#include "assets/Assets.h"
#include "core/play/VokConfig.h"
#include "foundation/QuorvelPrefs.h"
#include "foundation/SafeJson.h"
#include "minigames/Registry.h"
#include "minigames/kit/SharedState.h"
#include "platform/engine/Engine.h"
#include "tests/minigames/contract/Solver.h"

namespace {

using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

// Reads the built-in configuration text into a map by game key. If a key occurs twice the later
// record wins, and a text that does not parse gives an empty map, which callers see as a missing
// key.
std::map<std::string, MiniGame> BuiltInRecords() {
    std::map<std::string, MiniGame> records;
    for (auto& t : quorvel::assets::BuiltinTexts()) {
        if (t.name != "defaultConfig") continue;
        VokConfig config;
        if (Utilities::SafeJson::Populate(std::string(t.text), config) && config.miniGameList)
            for (auto& g : *config.miniGameList) records[g.key] = g;
    }
    return records;
}

// A table entry is a key, or a key with the variant its setting selects ("dontbelong_unique").
constexpr std::string_view kUniqueVariant = "dontbelong_unique";
// Turns a table entry into the key that records, templates and stored settings use:
// "dontbelong_unique" becomes "dontbelong", and other entries come back unchanged.
std::string KeyOf(std::string_view entry) {
    return entry == kUniqueVariant ? "dontbelong" : std::string(entry);
}
// Writes 0 as well as 1, so the choice is explicit for either kind of entry. It has to run before
// the controller is made, because the setting decides which game the shared key yields.
void SelectVariant(std::string_view entry, PlayFixture& play) {
    play.h.prefs().SetInt(Quorvel::kPlaysUniquePreference, entry == kUniqueVariant ? 1 : 0);
}

// Looks up the table entry, not the key, so the variant needs a solver row of its own. Gives
// nullptr when there is no row.
contract::Answer SolverOf(std::string_view key) {
    for (const auto& s : contract::AllSolvers())
        if (s.key == key) return s.answer;
    return nullptr;
}

// The game's own default record, read off a controller built from its template.
MiniGame KeyOnly(std::string_view key) {
    MiniGame record;
    record.key = std::string(key);
    return record;
}

// Builds a short-lived fixture just to ask the game for its record. The record is returned by
// value because the controller goes away with the fixture; without a controller the result is an
// empty record.
MiniGame DefaultRecord(std::string_view entry) {
    PlayFixture probe(KeyOnly(KeyOf(entry)), &Quorvel::RegisterMiniGameTemplates);
    SelectVariant(entry, probe);
    MiniGameController* c = probe.gc->GetControllerInstanceForKey(KeyOf(entry));
    return c ? c->MG_basicConfig() : MiniGame{};
}

// The parameter is a table entry, which may be a variant name, so tests use Key() for stored names
// and GetParam() for the solver. Shared kit state is reset on both sides of a test so that one
// game's play cannot colour the next.
struct Contract : ::testing::TestWithParam<std::string> {
    void SetUp() override {
        gamekit::ResetSharedState();
        answer = SolverOf(GetParam());
        // A fatal failure in SetUp keeps the test body from running, so the bodies can call answer
        // without a null check.
        ASSERT_NE(answer, nullptr) << "no solver row for " << GetParam() << " in Solvers.cpp";
    }
    void TearDown() override { gamekit::ResetSharedState(); }

    // Builds a play but does not start it; the caller picks the mode. The record's key is
    // overwritten here, so a caller may alter the other fields freely. The setting is stored after
    // construction, since the preferences belong to the fixture, and before a Run call makes use
    // of it.
    std::unique_ptr<PlayFixture> Play(MiniGame record, uint64_t seed = 7) {
        record.key = KeyOf(GetParam());
        auto play = std::make_unique<PlayFixture>(record, &Quorvel::RegisterMiniGameTemplates,
                                                  testing_support::HeadlessOptions{seed});
        SelectVariant(GetParam(), *play);
        return play;
    }
    std::string Key() const { return KeyOf(GetParam()); }
    // A variant plays on the built-in record of its key, as it would in the game.
    std::unique_ptr<PlayFixture> Play(uint64_t seed = 7) {
        return Play(GetParam() == kUniqueVariant ? BuiltInRecords().at(Key()) : DefaultRecord(GetParam()),
                    seed);
    }

    // Answers every question right until the play is filed; false when a question never opened.
    bool PlayWhole(PlayFixture& play, int maxQuestions = 400) {
        for (int i = 0; i < maxQuestions && !play.Filed(); ++i) {
            // Waits for either event, because the last answer may lead to filing with no further
            // question.
            if (!play.Until([&] { return play.TakesAnswers() || play.Filed(); }, 60)) return false;
            if (play.Filed()) break;
            const int q = play.controller()->questionIndex();
            // The countdown's cover fades out over the first question.
            if (!play.UntilQuestionUncovered(q, 10)) return false;
            // A false result means the solver has no such answer to give. For a right answer that
            // is a failure here, while for a wrong one the tests below allow it.
            if (!answer(play, true)) {
                ADD_FAILURE() << GetParam() << ": the solver gave no right answer to question " << q;
                return false;
            }
            if (!play.UntilJudged(30)) {
                ADD_FAILURE() << GetParam() << ": question " << q << " was not judged after a right answer";
                return false;
            }
        }
        // Also reached when maxQuestions runs out, and then an unfinished play makes the result
        // false.
        return play.UntilFiled(30);
    }

    contract::Answer answer = nullptr;
};

TEST_P(Contract, ItsTemplateAndBuiltInRecordAgreeWithTheGame) {
    // The built-in record serves the default game of a shared key.
    if (GetParam() == kUniqueVariant) GTEST_SKIP() << "the record is Don't Belong's";
    const std::string key = GetParam();
    PlayFixture probe(KeyOnly(key), &Quorvel::RegisterMiniGameTemplates);
    ASSERT_TRUE(probe.h.engine().templates().Has("MiniGames/MG_" + key));
    MiniGameController* c = probe.gc->GetControllerInstanceForKey(key);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->MG_key(), key);
    // A game's defaults exist twice, in its controller and in the configuration text, so a change
    // to one must be made in the other or the comparisons below fail.
    const MiniGame want = c->MG_basicConfig();
    const auto records = BuiltInRecords();
    ASSERT_TRUE(records.count(key)) << key << " has no record in defaultConfig";
    const MiniGame& got = records.at(key);
    EXPECT_EQ(got.title, want.title);
    EXPECT_EQ(got.timer, want.timer);
    EXPECT_EQ(got.penalty, want.penalty);
    EXPECT_EQ(got.questions, want.questions);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.z, want.z);
    EXPECT_EQ(got.a, want.a);
    EXPECT_EQ(got.b, want.b);
    EXPECT_EQ(got.c, want.c);
    // Asked of the built-in record alone, not compared with the controller's.
    EXPECT_GT(got.pickOrder, 0);
}

TEST_P(Contract, TheTutorialPlaysThroughAndIsStored) {
    auto play = Play();
    play->RunTutorial();
    ASSERT_TRUE(PlayWhole(*play));
    EXPECT_EQ(play->results, std::vector<ResultMode>{ResultMode::Tutorial});
    // Stored under the plain key, so the variant shares this flag with the default game.
    EXPECT_EQ(QuorvelPrefs::GetInt("MiniTutorialCompleted:" + Key(), 0), 1);
}

TEST_P(Contract, PracticeAtEveryDifficultyStoresABestTime) {
    for (auto d : {MiniGameDifficulty::Easy, MiniGameDifficulty::Medium, MiniGameDifficulty::Hard}) {
        SCOPED_TRACE(static_cast<int>(d));
        // SetUp runs once for the whole test, so each pass resets the shared state itself. The
        // previous pass's fixture is already destroyed by then.
        gamekit::ResetSharedState();
        auto play = Play(11 + static_cast<int>(d));
        play->RunPractice(d);
        ASSERT_TRUE(PlayWhole(*play));
        // For the variant at difficulty value 2 this gives "BestTime_dontbelong.2".
        const std::string best = "BestTime_" + Key() + "." + std::to_string(static_cast<int>(d));
        EXPECT_GT(play->h.prefs().GetInt(best), 0) << best;
        for (auto s : play->controller()->questionStatus()) EXPECT_EQ(s, Status::correctAnswer);
    }
}

TEST_P(Contract, AHotSeatTurnIsFiled) {
    auto play = Play();
    play->RunTavolin(MiniGameDifficulty::Medium);
    ASSERT_TRUE(PlayWhole(*play));
    EXPECT_EQ(play->turns.size(), 1u);
}

TEST_P(Contract, InputAfterATimeOutOrAnAnswerChangesNothing) {
    auto play = Play();
    play->RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 40));
    MiniGameController* c = play->controller();
    // Question 0 runs out; answers in the pause after it are dropped.
    ASSERT_TRUE(play->UntilAnswersStop(c->MG_questionMaxDuration + 30));
    ASSERT_TRUE(play->UntilJudged());
    EXPECT_EQ(c->questionStatus()[0], Status::outOfTime);
    EXPECT_FALSE(c->MG_answerOpen());
    // The returned value is ignored on purpose: the solver may still act, and what counts is that
    // the recorded outcome does not move.
    answer(*play, true);
    EXPECT_EQ(c->questionStatus()[0], Status::outOfTime);
    // With a single question there is no next one to look at, so the test ends once the play is
    // filed.
    if (c->MG_numberOfQuestions < 2) {
        EXPECT_TRUE(play->UntilFiled(30));
        return;
    }
    // The next question keeps its full time and its own outcome.
    ASSERT_TRUE(play->UntilQuestion(1, 30));
    // The tolerance covers about three frames of 1/64 s between the question opening and this
    // check.
    EXPECT_NEAR(c->MG_questionTimeLeft, c->MG_questionMaxDuration, 0.05f);
    EXPECT_EQ(c->questionStatus()[1], Status::current);
    ASSERT_TRUE(answer(*play, true));
    ASSERT_TRUE(play->UntilJudged(30));
    EXPECT_EQ(c->questionStatus()[1], Status::correctAnswer);
    // A second answer in the pause after a deciding one is dropped too.
    answer(*play, false);
    EXPECT_EQ(c->questionStatus()[1], Status::correctAnswer);
}

TEST_P(Contract, AWrongAnswerIsJudgedWrong) {
    auto play = Play();
    play->RunPractice(MiniGameDifficulty::Medium);
    ASSERT_TRUE(play->UntilQuestionUncovered(0, 40));
    if (!answer(*play, false)) GTEST_SKIP() << "no wrong answer to give";
    ASSERT_TRUE(play->UntilJudged(30));
    const Status s = play->controller()->questionStatus()[0];
    // Running out of time counts too, since in some games a wrong move may not end the question by
    // itself.
    EXPECT_TRUE(s == Status::wrongAnswer || s == Status::outOfTime);
}

TEST_P(Contract, NothingAQuestionStartedOutlivesItsQuestion) {
    auto play = Play();
    play->RunPractice(MiniGameDifficulty::Easy);
    MiniGameController* c = nullptr;
    size_t routinesAtSecond = 0;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(play->Until([&] { return play->TakesAnswers() || play->Filed(); }, 60));
        if (play->Filed()) break;
        c = play->controller();
        ASSERT_TRUE(play->UntilQuestionUncovered(c->questionIndex(), 10));
        // The baseline is taken at the second question, by which time one question has already
        // come and gone.
        if (i == 1) routinesAtSecond = play->h.engine().runningRoutines();
        // Routines that pile up question after question are leftovers.
        if (i > 1) {
            // The margin leaves room for routines that vary between questions. With a baseline of
            // 10 the limit is 14, so two leftovers per question would give 16 and fail at i = 4.
            EXPECT_LE(play->h.engine().runningRoutines(), routinesAtSecond + 4) << "question " << i;
        }
        // A game with no wrong answer to give is answered right.
        ASSERT_TRUE(answer(*play, i % 2 == 0) || answer(*play, true));
        ASSERT_TRUE(play->UntilJudged(30));
    }
    // Fails if the play was filed before a question ever opened, when the loop would have checked
    // nothing.
    ASSERT_NE(c, nullptr);
}

// Catalogue values a game cannot use are brought into range: no hang, no crash, and a tutorial
// question still takes a right answer.
TEST_P(Contract, OddCatalogueValuesNeitherHangNorCrash) {
    for (int value : {0, -1, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        MiniGame record = DefaultRecord(GetParam());
        record.x = record.y = record.z = {value};
        // For INT_MAX the count is held at 3, so that pass puts the extreme value in the other
        // number lists. The other passes use the odd value as the count too.
        record.questions = {value == INT_MAX ? 3 : value};
        record.timer = {value};
        // The text lists get an empty string for 0 and the number in digits otherwise, for example
        // "-1".
        record.a = record.b = record.c = {value == 0 ? std::string() : std::to_string(value)};
        gamekit::ResetSharedState();
        auto play = Play(record, 3);
        play->RunTutorial();
        ASSERT_TRUE(play->Until([&] { return play->TakesAnswers() || play->Filed(); }, 60));
        if (!play->Filed()) {
            answer(*play, true);
            play->Seconds(3);
        }
        gamekit::ResetSharedState();
        auto practice = Play(record, 4);
        practice->RunPractice(MiniGameDifficulty::Hard);
        // Nothing is checked afterwards: getting through these 20 seconds without a crash or hang
        // is the test.
        practice->Seconds(20);
    }
}

// Lists the registry's keys in order and puts the variant right after the key it shares, so both
// games behind "dontbelong" are played.
std::vector<std::string> RegisteredKeys() {
    std::vector<std::string> keys;
    for (const auto& g : Quorvel::AllMiniGames()) {
        keys.emplace_back(g.key);
        if (g.key == "dontbelong") keys.emplace_back(kUniqueVariant);
    }
    return keys;
}

TEST(ContractTable, TheSettingPicksUniqueForTheSharedKey) {
    // One play screen at a time: the stored settings are the newest fixture's.
    auto played = [](std::string_view entry) -> std::string {
        PlayFixture play(KeyOnly("dontbelong"), &Quorvel::RegisterMiniGameTemplates);
        SelectVariant(entry, play);
        MiniGameController* c = play.gc->GetControllerInstanceForKey("dontbelong");
        // typeid on the dereferenced pointer gives the class of the actual object, not the base.
        // The name is copied into a string and so outlives the fixture.
        return c ? typeid(*c).name() : "";
    };
    const std::string dontBelong = played("dontbelong"), unique = played(kUniqueVariant);
    EXPECT_FALSE(dontBelong.empty());
    EXPECT_FALSE(unique.empty());
    EXPECT_NE(dontBelong, unique);
}

// SolvedKeys drops a game without a solver from the parameterised tests, so this is where such a
// game shows up as a failure.
TEST(ContractTable, EveryRegisteredGameHasASolver) {
    for (const auto& key : RegisteredKeys()) {
        EXPECT_NE(SolverOf(key), nullptr) << key;
    }
}

// If no key had a solver the parameter list would be empty, and GoogleTest would report the suite
// as never instantiated.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Contract);
std::vector<std::string> SolvedKeys() {
    std::vector<std::string> keys;
    for (const auto& key : RegisteredKeys())
        if (SolverOf(key)) {
            keys.push_back(key);
        }
    return keys;
}

// The entry itself becomes the test name, so entries must be unique and made of letters, digits
// and underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(EveryGame, Contract, ::testing::ValuesIn(SolvedKeys()),
                         [](const auto& info) { return info.param; });

}  // namespace

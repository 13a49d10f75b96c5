/*
 * Plays the three odd-one-out games headless and checks what a player would see: the grid, the
 * marking after a right, wrong or late answer, and the tutorial. One Game record per game holds
 * the values in which they differ, and all tests but the one on face pictures loop over kGames to
 * hold the games to those values. A test builds an ImposterPlay, starts a practice or tutorial run
 * and waits for the question to be uncovered. Where it answers, it then waits for the judging
 * before it reads the question status.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/play/GamesController.h"
#include "minigames/memory/imposter/MG_ColorImposter.h"
#include "minigames/memory/imposter/MG_imposterEmoji.h"
#include "minigames/memory/imposter/MG_theImposter.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/minigames/memory/imposter/ImposterSolver.h"
#include "tests/minigames/support/PlayFixture.h"

using Status = MiniGameController::QuestionStatus;
using minigame_test::PlayFixture;

namespace {

// What sets one game apart, as a player sees it.
struct Game {
    const char* key;
    PlayFixture::BuildTemplate build;
    MiniGame record;
    // scaleCap bounds the grid scale from above; pointerSize is a percentage of that scale, so 90
    // on a scale of 2 gives a pointer scale of 1.8.
    float scaleCap, pointerSize;
    bool pulseOnRight, pointerWaitsWhenWrong;
    const char* tutorialText;
};

// The record is built on the first call and lives until the program ends, so kGames can hold a
// pointer to it. Its catalogue values come from the game's own basic config, not from a copy typed
// in here.
const Game& TheImposter() {
    static const Game g{"theimposter",
                        &BuildTheImposterTemplate,
                        MG_theImposter{}.MG_basicConfig(),
                        2,
                        90,
                        false,
                        true,
                        "Imposter!\nFind the different letter!"};
    return g;
}
const Game& ImposterEmoji() {
    static const Game g{"imposteremoji",
                        &BuildImposterEmojiTemplate,
                        MG_imposterEmoji{}.MG_basicConfig(),
                        2,
                        90,
                        true,
                        false,
                        "Imposter!\nFind the different letter!"};
    return g;
}
const Game& ColorImposter() {
    static const Game g{"colorimposter",
                        &BuildColorImposterTemplate,
                        MG_ColorImposter{}.MG_basicConfig(),
                        1.5f,
                        100,
                        true,
                        true,
                        "Imposter!\nFind the different color!"};
    return g;
}

// Hands the entry's key, template and record to the fixture, with a fixed seed so that a run can
// be repeated. The accessors do not check for null, so a test calls them after a wait for the
// question has succeeded.
struct ImposterPlay : PlayFixture {
    explicit ImposterPlay(const Game& g, uint64_t seed = 5)
        : PlayFixture(g.key, g.build, g.record, testing_support::HeadlessOptions{seed}) {}
    ImposterGame* game() { return PlayFixture::game<ImposterGame>(); }
    eng::Object* Item(int i) { return game()->items()[static_cast<size_t>(i)].get(); }
    // The neighbour after the imposter, wrapping at the end: with 35 items and the imposter at 34
    // this gives 0. It differs from the imposter as long as there are at least two items.
    int AnyOtherThanImposter() {
        return (game()->imposterIndex() + 1) % static_cast<int>(game()->items().size());
    }

    // What an item shows: its character, its face or its colour.
    std::string Shown(eng::Object& item) {
        // An item with a label is compared by its text; the sprite is looked at only without one.
        // An item with neither gives an empty string, so two such items would look alike.
        if (auto* label = item.GetComponent<ui::Label>()) return label->text();
        auto* sprite = item.GetComponent<ui::Sprite>();
        if (!sprite) return {};
        if (PlayFixture::game<MG_imposterEmoji>()) return sprite->spriteName();
        char hex[9];
        sprite->color().ToHex(hex, true);
        return hex;
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("QUORVEL_SHOTS")) {
            std::string error;
            render::SaveScreenshot(h.engine(), 750, 1334, std::string(dir) + "/" + name + ".png", error);
        }
    }
};

const Game* const kGames[] = {&TheImposter(), &ImposterEmoji(), &ColorImposter()};

// Three games, two difficulties and three seeds make 18 runs of four questions, so 72 grids are
// checked; the trace names the run that failed.
TEST(ImposterPlay, EveryQuestionShowsOneImposterAmongCopiesOfOneItem) {
    struct Case {
        MiniGameDifficulty d;
        int x, y;
    };
    for (const Game* g : kGames)
        for (const Case& c : {Case{MiniGameDifficulty::Easy, 5, 7}, Case{MiniGameDifficulty::Hard, 7, 9}})
            for (uint64_t seed : {1u, 2u, 3u}) {
                SCOPED_TRACE(std::string(g->key) + " d " + std::to_string(static_cast<int>(c.d)) + " seed " +
                             std::to_string(seed));
                ImposterPlay play(*g, seed);
                play.RunPractice(c.d);
                for (int q = 0; q < 4; ++q) {
                    ASSERT_TRUE(play.UntilQuestionUncovered(q, 40)) << "question " << q;
                    ImposterGame* game = play.game();
                    ASSERT_EQ(static_cast<int>(game->items().size()), c.x * c.y);
                    EXPECT_EQ(game->charsGrid->maxPerLine, c.x);
                    // The taller the grid, the smaller its scale: seven rows give 9 / 7, about
                    // 1.29, and nine give 1. Both lie under the caps of 1.5 and 2, which come into
                    // play with the tutorial's four rows.
                    const float scl = std::min(9.0f / static_cast<float>(c.y), g->scaleCap);
                    EXPECT_FLOAT_EQ(game->charsGrid->object().localScale().x, scl);
                    const std::string imposter = play.Shown(*game->imposterItem());
                    const std::string normal = play.Shown(*play.Item(play.AnyOtherThanImposter()));
                    ASSERT_NE(imposter, normal) << "question " << q;
                    int imposters = 0;
                    for (int i = 0; i < c.x * c.y; ++i) {
                        const std::string shown = play.Shown(*play.Item(i));
                        if (shown == imposter) {
                            ++imposters;
                            // A match anywhere but at imposterIndex() fails here, so the game's
                            // own index and what the items show must agree.
                            EXPECT_EQ(i, game->imposterIndex());
                        } else {
                            EXPECT_EQ(shown, normal) << "item " << i;
                        }
                    }
                    EXPECT_EQ(imposters, 1) << "question " << q;
                    ASSERT_TRUE(AnswerImposter(play, true));
                    ASSERT_TRUE(play.UntilJudged());
                    EXPECT_EQ(game->questionStatus()[static_cast<size_t>(q)], Status::correctAnswer);
                }
            }
}

// The largest swing of an item's scale and of its x position over the seconds.
struct Motion {
    float maxScale = 0, maxShift = 0;
};
// Steps one frame at a time and keeps the peaks, since a look at the end alone would miss a swing
// that has already returned. The frame count is truncated: 0.08 s gives 5 frames and 0.5 s gives
// 32. The item must exist at the call, as its x there is the zero of the shift; if it is destroyed
// meanwhile, the peaks so far are returned.
Motion Watch(ImposterPlay& play, eng::Ref<eng::Object> item, double seconds) {
    Motion m;
    const float x0 = item->localPosition().x;
    for (int f = 0; f < static_cast<int>(seconds * 64); ++f) {
        play.Step(1);
        if (!item) break;
        m.maxScale = std::max(m.maxScale, item->localScale().x);
        m.maxShift = std::max(m.maxShift, std::fabs(item->localPosition().x - x0));
    }
    return m;
}

TEST(ImposterPlay, ARightTapHighlightsTheImposterAndPulsesItWhereTheGameDoes) {
    for (const Game* g : kGames) {
        SCOPED_TRACE(g->key);
        ImposterPlay play(*g);
        play.RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
        eng::Object* imposter = play.game()->imposterItem();
        ASSERT_TRUE(AnswerImposter(play, true));
        EXPECT_EQ(play.game()->clickedItem(), imposter);
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(play.game()->questionStatus()[0], Status::correctAnswer);
        play.Step(1);
        EXPECT_TRUE(play.gc->correctAnswerHighlight->activeSelf());
        EXPECT_NEAR(play.gc->correctAnswerHighlight->position().x, imposter->position().x, 1);
        EXPECT_NEAR(play.gc->correctAnswerHighlight->position().y, imposter->position().y, 1);
        // Color Imposter keeps no pause after a right answer: its grid goes after the loop's 0.1 s.
        const Motion m = Watch(play, imposter, 0.08);
        if (g->pulseOnRight) {
            EXPECT_GT(m.maxScale, 1.05f);
        } else {
            EXPECT_LT(m.maxScale, 1.001f);
        }
    }
}

TEST(ImposterPlay, AWrongTapShakesTheTappedItemAndPointsAtTheImposter) {
    for (const Game* g : kGames) {
        SCOPED_TRACE(g->key);
        ImposterPlay play(*g);
        play.RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
        eng::Object* imposter = play.game()->imposterItem();
        eng::Object* tapped = play.Item(play.AnyOtherThanImposter());
        ASSERT_TRUE(AnswerImposter(play, false));
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(play.game()->questionStatus()[0], Status::wrongAnswer);
        EXPECT_EQ(play.game()->clickedItem(), tapped);
        // Two windows show when the pointer comes: after 9 frames it may be out only in the game
        // that does not wait, and after 32 more it must be out in all three. The shake may fall in
        // either window, hence the larger of both shifts.
        const Motion early = Watch(play, tapped, 0.15);
        EXPECT_EQ(play.gc->correctAnswerPointer->activeSelf(), !g->pointerWaitsWhenWrong);
        const Motion late = Watch(play, tapped, 0.5);
        EXPECT_GT(std::max(early.maxShift, late.maxShift), 5);
        ASSERT_TRUE(play.gc->correctAnswerPointer->activeSelf());
        EXPECT_NEAR(play.gc->correctAnswerPointer->position().x, imposter->position().x, 6);
        EXPECT_NEAR(play.gc->correctAnswerPointer->position().y, imposter->position().y, 6);
        const float scl = play.game()->scl;
        // Easy has seven rows, so scl is 9 / 7: a pointerSize of 90 gives about 1.16 and 100 gives
        // about 1.29.
        EXPECT_NEAR(play.gc->correctAnswerPointer->localScale().x, scl * g->pointerSize / 100, 0.01f);
    }
}

TEST(ImposterPlay, ATimeOutMarksTheImposterAsNotFoundAndShakesNothing) {
    for (const Game* g : kGames) {
        SCOPED_TRACE(g->key);
        ImposterPlay play(*g);
        play.RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
        ImposterGame* game = play.game();
        std::vector<float> xs;
        for (const auto& item : game->items()) xs.push_back(item->localPosition().x);
        ASSERT_TRUE(play.UntilJudged(game->MG_questionMaxDuration + 1));
        EXPECT_EQ(game->questionStatus()[0], Status::outOfTime);
        EXPECT_EQ(game->clickedItem(), nullptr);
        play.Seconds(0.5);
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_FLOAT_EQ(game->items()[i]->localPosition().x, xs[i]) << i;
        EXPECT_TRUE(play.gc->correctAnswerPointer->activeSelf());
        EXPECT_FALSE(play.gc->correctAnswerHighlight->activeSelf());
        EXPECT_NEAR(play.gc->correctAnswerPointer->position().x, game->imposterItem()->position().x, 6);
    }
}

TEST(ImposterPlay, OfTwoTapsInOneFrameTheFirstDecides) {
    for (const Game* g : kGames) {
        SCOPED_TRACE(g->key);
        ImposterPlay play(*g);
        play.RunPractice(MiniGameDifficulty::Easy);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
        ImposterGame* game = play.game();
        eng::Object* wrong = play.Item(play.AnyOtherThanImposter());
        // Direct calls, with no frame stepped between them, put both taps in one frame. The wrong
        // item goes first: if the second call took over, the status would be correctAnswer.
        game->OnItemClicked(wrong);
        game->OnItemClicked(game->imposterItem());
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(game->questionStatus()[0], Status::wrongAnswer);
        EXPECT_EQ(game->clickedItem(), wrong);
    }
}

TEST(ImposterPlay, TheTutorialSaysWhatToDoAndTheHandPointsAtTheImposterAfterTwoSeconds) {
    for (const Game* g : kGames) {
        SCOPED_TRACE(g->key);
        ImposterPlay play(*g);
        play.RunTutorial();
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
        auto* footer = play.gc->footerTutorialTextLBL->GetComponent<ui::Label>();
        EXPECT_EQ(footer->text(), std::string("[333333]") + g->tutorialText);
        ImposterGame* game = play.game();
        // The first question of a tutorial is the smallest grid, at the largest scale.
        EXPECT_EQ(game->items().size(), 12u);
        // 9 / 4 is 2.25, so here the cap decides: 2 for the letter and emoji games and 1.5 for the
        // colour game.
        EXPECT_FLOAT_EQ(game->scl, std::min(9.0f / 4, g->scaleCap));
        // Looking after 1.5 s and again after 2.5 s brackets the two-second delay of the hand.
        play.Seconds(1.5);
        EXPECT_FALSE(play.gc->tutorialHand->activeSelf());
        play.Seconds(1);
        ASSERT_TRUE(play.gc->tutorialHand->activeSelf());
        EXPECT_NEAR(play.gc->tutorialHand->position().x, game->imposterItem()->position().x, 1);
        play.Shot(std::string(g->key) + "_tutorial");
        // A wrong tap in a tutorial asks the question again, with a fresh grid.
        ASSERT_TRUE(AnswerImposter(play, false));
        ASSERT_TRUE(play.UntilJudged());
        ASSERT_TRUE(play.UntilQuestion(0, 5));
        EXPECT_EQ(game->clickedItem(), nullptr);
        EXPECT_EQ(game->items().size(), 12u);
        ASSERT_TRUE(AnswerImposter(play, true));
        ASSERT_TRUE(play.UntilJudged());
        EXPECT_EQ(game->questionStatus()[0], Status::correctAnswer);
    }
}

// Catalogue sizes that would leave no imposter, or a shade equal to its colour, still give a
// tutorial question a right answer can end.
TEST(ImposterPlay, BreakingCatalogueValuesStillGiveOneImposterToFind) {
    // items is the count expected once the game has corrected x and y: 0 by 0, 1 by 1 and -3 by 2
    // come out as 2 items, the fewest that hold an imposter and something to tell it from, while
    // 40 by 1 comes out as 12.
    struct Case {
        int x, y, z;
        size_t items;
    };
    for (const Game* g : kGames)
        for (const Case& c :
             {Case{0, 0, 0, 2}, Case{1, 1, 100, 2}, Case{-3, 2, -1, 2}, Case{40, 1, 250, 12}}) {
            SCOPED_TRACE(std::string(g->key) + " x " + std::to_string(c.x) + " y " + std::to_string(c.y));
            MiniGame record = g->record;
            record.x = {c.x};
            record.y = {c.y};
            record.z = {c.z};
            ImposterPlay play(*g);
            play.SetRecord(record);
            play.RunTutorial();
            ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
            ImposterGame* game = play.game();
            ASSERT_EQ(game->items().size(), c.items);
            EXPECT_NE(play.Shown(*game->imposterItem()), play.Shown(*play.Item(play.AnyOtherThanImposter())));
            ASSERT_TRUE(AnswerImposter(play, true));
            ASSERT_TRUE(play.UntilJudged());
            EXPECT_EQ(game->questionStatus()[0], Status::correctAnswer);
        }
}

TEST(ImposterPlay, EveryFaceHasItsOwnPicture) {
    ImposterPlay play(ImposterEmoji());
    play.RunPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
    std::vector<const ui::Recipe*> faces;
    // The grid items serve as carriers: face k is put on item k, so there must be no more names
    // than the 35 items of an Easy grid.
    for (size_t k = 0; k < MG_imposterEmoji::emojiNames.size(); ++k) {
        auto* sprite = play.Item(static_cast<int>(k))->GetComponent<ui::Sprite>();
        sprite->SetSpriteName("emoticon_" + std::string(MG_imposterEmoji::emojiNames[k]));
        const ui::Recipe* r = sprite->recipe();
        // A name with no picture behind it shows up as a null recipe. Comparing the shapes with
        // those of the earlier faces covers each pair once.
        ASSERT_NE(r, nullptr) << MG_imposterEmoji::emojiNames[k];
        for (const ui::Recipe* other : faces)
            EXPECT_NE(r->shapes, other->shapes) << MG_imposterEmoji::emojiNames[k];
        faces.push_back(r);
    }
    play.Seconds(0.5);
    play.Shot("imposteremoji_faces");
}

TEST(ImposterPlay, HardGridsStayOnTheScreen) {
    for (const Game* g : kGames) {
        SCOPED_TRACE(g->key);
        ImposterPlay play(*g);
        play.RunPractice(MiniGameDifficulty::Hard);
        ASSERT_TRUE(play.UntilQuestionUncovered(0, 40));
        // Half a second outlasts the growth of the items, so the positions and the picture are
        // those of the settled grid.
        play.Seconds(0.5);
        for (const auto& item : play.game()->items()) {
            const eng::Vec2 at = play.WindowOf(*item);
            EXPECT_GT(at.x, 0);
            EXPECT_GT(at.y, 0);
        }
        play.Shot(std::string(g->key) + "_hard");
    }
}

}  // namespace

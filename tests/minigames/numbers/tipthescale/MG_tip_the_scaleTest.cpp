/*
 * Plays the scale game through the fixture by tapping symbols and checks counts, weights, tap
 * timing, results and the scales' positions while they drop. A question first appears with taps
 * ignored; canClick becomes true at the first tilt, and an answer or a time-out closes it again.
 * Most tests therefore wait for the question, then for canClick, and then tap, which AnswerRight
 * bundles. VisibleBox, ClipOf and Overlap measure what can be seen of the scales in world units
 * for the drop tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "minigames/numbers/tipthescale/MG_tip_the_scale.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Walk.h"
#include "tests/minigames/support/PlayFixture.h"

using Mindolo::MiniGamesCollection::Numbers::BuildTipTheScaleTemplate;
using Mindolo::MiniGamesCollection::Numbers::MG_tip_the_scale;
using Mindolo::MiniGamesCollection::Numbers::TipTheScaleModel;
using Status = MiniGameController::QuestionStatus;

namespace {

// World boxes as x0, y0, x1, y1.
using Box = std::array<float, 4>;

// What a player sees of a scale: the union of its shown sprites, cut by the clip of its panel.
std::optional<Box> VisibleBox(const eng::Object& scale, std::optional<Box> clip) {
    // Stays empty until a sprite is found, so a scale with nothing shown gives no box instead of
    // one at the origin.
    std::optional<Box> box;
    const std::function<void(const eng::Object&)> add = [&](const eng::Object& o) {
        // An inactive object hides its whole subtree, so its children are not visited.
        if (!o.activeSelf()) return;
        if (auto* sprite = o.GetComponent<ui::Sprite>()) {
            for (const eng::Vec3& c : sprite->worldCorners()) {
                if (!box) box = Box{c.x, c.y, c.x, c.y};
                *box = {std::min((*box)[0], c.x), std::min((*box)[1], c.y), std::max((*box)[2], c.x),
                        std::max((*box)[3], c.y)};
            }
        }
        for (int i = 0; i < o.childCount(); ++i) add(*o.child(i));
    };
    add(scale);
    if (box && clip) {
        *box = {std::max((*box)[0], (*clip)[0]), std::max((*box)[1], (*clip)[1]),
                std::min((*box)[2], (*clip)[2]), std::min((*box)[3], (*clip)[3])};
        // Nothing is left when the clip and the box do not meet or share just an edge; the caller
        // then treats the scale as unseen.
        if ((*box)[0] >= (*box)[2] || (*box)[1] >= (*box)[3]) return std::nullopt;
    }
    return box;
}

// The world rectangle of the nearest clipping panel above the object, if any.
std::optional<Box> ClipOf(const eng::Object& o) {
    // Begins at the parent, so a panel on the object itself does not count, and panels that do not
    // clip are passed over.
    for (const eng::Object* p = o.parent(); p; p = p->parent()) {
        auto* panel = p->GetComponent<ui::UIPanel>();
        if (!panel || !panel->clipping()) continue;
        const eng::Rect r = panel->visibleRect();
        // Two opposite corners are enough for a panel that is not rotated; the min and max below
        // put them in order even if a scale is negative.
        const eng::Vec3 a = p->LocalToWorld().MultiplyPoint({r.x, r.y, 0});
        const eng::Vec3 b = p->LocalToWorld().MultiplyPoint({r.x + r.width, r.y + r.height, 0});
        return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    return std::nullopt;
}

bool Overlap(const Box& a, const Box& b) {
    // Strict comparisons let boxes touch along an edge without counting as overlapping.
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

class TipTheScalePlay : public ::testing::Test {
  protected:
    // The configuration comes from a temporary game object; the played one belongs to the fixture
    // and is looked up by game().
    TipTheScalePlay() : f("tipthescale", &BuildTipTheScaleTemplate, MG_tip_the_scale().MG_basicConfig()) {}

    MG_tip_the_scale* game() { return f.game<MG_tip_the_scale>(); }
    eng::Object* symbol(int i) { return &game()->answerSymbols[i].symbol->object(); }
    int Heaviest() { return game()->model().question().heaviest; }
    int ALighter() {
        const auto& q = game()->model().question();
        for (int i = 0; i < TipTheScaleModel::kAnswerSymbols; ++i)
            if (q.symbols[i].shown && !q.symbols[i].isHeaviest) return i;
        // No lighter symbol is shown. The value is no valid index for symbol(), so callers need a
        // prepared question.
        return -1;
    }
    bool UntilTapsOpen(double maxSeconds = 3) {
        return f.Until([&] { return game()->canClick(); }, maxSeconds);
    }
    // Every scale of the question rests at its place with no tween left on it.
    void ExpectScalesInPlace() {
        const auto& order = game()->scaleOrder;
        // scaleOrder maps a place to a scale: k is the place and order[k] the scale standing
        // there. Positions are compared exactly, so a drop has to end right on its place.
        for (size_t k = 0; k < order.size(); ++k) {
            eng::Object* s = game()->scales[order[k]].scale.get();
            const auto p = TipTheScaleModel::ScalePlacement(static_cast<int>(k), game()->scaleCount);
            EXPECT_EQ(s->localPosition(), (eng::Vec3{p.x, p.y, 0})) << "scale " << k;
            EXPECT_FALSE(tw::IsTweening(f.h.engine(), tw::Target(*s)));
        }
    }
    // A failed ASSERT here leaves just this helper, not the calling test, which goes on with its
    // next line.
    void AnswerRight(int i) {
        ASSERT_TRUE(f.UntilQuestion(i, 10)) << i;
        ASSERT_TRUE(UntilTapsOpen()) << i;
        ASSERT_TRUE(f.Tap(symbol(Heaviest())));
        ASSERT_TRUE(f.UntilAnswersStop(1));
    }

    minigame_test::PlayFixture f;
};

TEST_F(TipTheScalePlay, TutorialPlayedByTapsRepeatsAWrongAnswerWithTheSameCounts) {
    f.StartTutorial();
    ASSERT_TRUE(f.UntilQuestion(0, 2));
    EXPECT_EQ(game()->scaleCount, 3);
    EXPECT_EQ(game()->symbolCount, 2);
    ASSERT_TRUE(UntilTapsOpen());
    // The wrong tap ends the attempt, and question 0 then comes back with 3 scales and 2 symbols
    // and no penalty added.
    ASSERT_TRUE(f.Tap(symbol(ALighter())));
    ASSERT_TRUE(f.UntilAnswersStop(1));
    EXPECT_FALSE(game()->hasCorrectAnswer());
    ASSERT_TRUE(f.UntilQuestion(0, 4));
    EXPECT_EQ(game()->scaleCount, 3);
    EXPECT_EQ(game()->symbolCount, 2);
    EXPECT_EQ(game()->totalPenaltySeconds, 0);
    // Starts at 0 again because the wrong answer did not move the tutorial on; three right answers
    // finish it.
    for (int i = 0; i < 3; ++i) AnswerRight(i);
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_EQ(f.results[0], ResultMode::Tutorial);
}

TEST_F(TipTheScalePlay, TwoSymbolsPutWeightOneAgainstThreeAndThreeIsTheAnswer) {
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    const auto& q = game()->model().question();
    ASSERT_EQ(game()->scaleCount, 2);
    ASSERT_EQ(game()->symbolCount, 2);
    EXPECT_EQ(q.symbols[q.heaviest].weight, 3);
    for (int k : game()->scaleOrder) {
        const auto& s = game()->scales[k];
        int left = 0, right = 0;
        for (int slot = 0; slot < 4; ++slot) {
            auto& helper = const_cast<MG_tip_the_scale::ScaleHelper&>(s).slot(slot);
            // A negative weight marks an empty slot. Slots 0 and 1 belong to the left pan, 2 and 3
            // to the right.
            if (helper.weight < 0) continue;
            EXPECT_TRUE(helper.symbol->object().activeSelf());
            (slot < 2 ? left : right) += helper.weight;
        }
        // One symbol of weight 1 and one of weight 3 give a total of 4 on uneven pans.
        EXPECT_EQ(left + right, 4);
        EXPECT_NE(left, right);
    }
    // The heaviest symbol tilts its pan down once the scales have landed.
    f.Seconds(1.5);
    for (int k : game()->scaleOrder) {
        auto& s = game()->scales[k];
        // A negative z rotation is clockwise, which lowers the right pan; that must happen exactly
        // when the weight of 3 lies in slot 2 or 3.
        const bool rightDown = s.lever->localEuler().z < 0;
        EXPECT_EQ(rightDown, s.slot(2).weight == 3 || s.slot(3).weight == 3);
    }
}

TEST_F(TipTheScalePlay, AnAnsweredQuestionTakesNoMoreTapsAndTheNextOneDropsCleanly) {
    f.StartPractice(MiniGameDifficulty::Hard);
    for (int i = 0; i < 4; ++i) AnswerRight(i);
    // Second half of Hard: six scales and four symbols.
    ASSERT_TRUE(f.UntilQuestion(4, 10));
    ASSERT_EQ(game()->scaleCount, 6);
    ASSERT_EQ(game()->symbolCount, 4);
    EXPECT_FALSE(game()->canClick());
    // The tap reaches the symbol but is ignored, even though the question already takes answers.
    ASSERT_TRUE(f.Tap(symbol(ALighter())));  // before any scale has tilted
    EXPECT_TRUE(f.TakesAnswers());
    ASSERT_TRUE(UntilTapsOpen());
    ASSERT_TRUE(f.Tap(symbol(Heaviest())));
    EXPECT_TRUE(game()->hasCorrectAnswer());
    // Later tilts end after the answer: they open nothing, and a lighter tap changes nothing.
    for (int n = 0; n < 40; ++n) {
        f.Tap(symbol(ALighter()));
        EXPECT_FALSE(game()->canClick());
    }
    EXPECT_TRUE(game()->hasCorrectAnswer());
    EXPECT_EQ(game()->questionStatus()[4], Status::correctAnswer);

    ASSERT_TRUE(f.UntilQuestion(5, 5));
    EXPECT_FALSE(game()->canClick());
    // Gives the drop time to finish before places and leftover tweens are checked; tweens of the
    // answered question must not pull the scales away.
    f.Seconds(2);
    ExpectScalesInPlace();
    EXPECT_EQ(game()->totalPenaltySeconds, 0);
}

TEST_F(TipTheScalePlay, AfterATimeOutTheNextQuestionOpensTapsOnlyAtItsFirstTilt) {
    f.StartPractice(MiniGameDifficulty::Easy);
    ASSERT_TRUE(f.UntilQuestion(0, 10));
    // No tap is made, so the question runs out; the wait of 21 s leaves a second beyond the 20
    // that are charged.
    ASSERT_TRUE(f.UntilAnswersStop(21));
    ASSERT_TRUE(f.UntilQuestion(1, 5));
    EXPECT_EQ(game()->questionStatus()[0], Status::outOfTime);
    EXPECT_EQ(game()->totalPenaltySeconds, 20);
    EXPECT_FALSE(game()->canClick());
    // Even the right symbol is ignored before the first tilt, so the time-out has not left taps
    // open for this question.
    ASSERT_TRUE(f.Tap(symbol(Heaviest())));
    EXPECT_TRUE(f.TakesAnswers());
    ASSERT_TRUE(UntilTapsOpen());
    ASSERT_TRUE(f.Tap(symbol(Heaviest())));
    ASSERT_TRUE(f.UntilAnswersStop(1));
    EXPECT_EQ(game()->questionStatus()[1], Status::correctAnswer);
}

TEST_F(TipTheScalePlay, HotSeatTurnIsFiledWithItsTime) {
    f.StartTavolin(MiniGameDifficulty::Medium);
    for (int i = 0; i < 7; ++i) AnswerRight(i);
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
    ASSERT_EQ(f.turns.size(), 1u);
    // One turn is filed for all seven questions, with a time above zero.
    EXPECT_GT(f.turns[0], 0);
}

TEST_F(TipTheScalePlay, CatalogueCountsWithoutPlacesAreBroughtIntoRange) {
    MiniGame record = MG_tip_the_scale().MG_basicConfig();
    record.x = {5};
    record.y = {9};
    // Set before the start, so that the play reads the changed counts.
    f.SetRecord(record);
    f.StartPractice(MiniGameDifficulty::Easy);
    for (int i = 0; i < 6; ++i) AnswerRight(i);
    // Five scales become 6 and nine symbols become 4. Both still hold at the sixth question
    // although the lists have one entry.
    EXPECT_EQ(game()->scaleCount, 6);
    EXPECT_EQ(game()->symbolCount, 4);
    EXPECT_TRUE(f.h.log().Contains("tipthescale: catalogue y 9 is out of range; 4 is used"));
    EXPECT_TRUE(f.h.log().Contains("tipthescale: catalogue x 5 is out of range; 6 is used"));
    ASSERT_TRUE(f.Until([&] { return f.Filed(); }, 5));
}

// Adds the difficulty as a parameter to the shared fixture, so the test below can use its helpers
// and runs once for each difficulty listed further down.
class TipTheScaleDrops : public TipTheScalePlay, public ::testing::WithParamInterface<MiniGameDifficulty> {};

TEST_P(TipTheScaleDrops, ScalesStayBelowTheProgressDotsAndClearOfEachOther) {
    f.StartPractice(GetParam());
    eng::Object* dots = f.gc->questionProgressDotsGrid.get();
    ASSERT_TRUE(dots);
    // The dots are 30 high, drawn at the row's scale.
    const float dotsFoot = dots->position().y - 15 * dots->lossyScale().y;
    ASSERT_TRUE(f.UntilQuestion(0, 40));
    for (int q = 0; q < game()->MG_numberOfQuestions; ++q) {
        ASSERT_TRUE(f.UntilQuestion(q, 10)) << q;
        const int n = game()->scaleCount;
        // Looks at single frames of the drop up to the first tilt, at most 96, since an overlap
        // may last just a moment.
        for (int frame = 0; frame < 96 && !game()->canClick(); ++frame) {
            std::vector<Box> seen;
            for (int k : game()->scaleOrder) {
                const eng::Object& s = *game()->scales[k].scale;
                const auto box = VisibleBox(s, ClipOf(s));
                // A scale still cut away completely by its panel is not seen and cannot collide.
                if (!box) continue;
                EXPECT_LT((*box)[3], dotsFoot) << n << " scales, scale " << k << ", frame " << frame;
                for (const Box& other : seen)
                    EXPECT_FALSE(Overlap(*box, other)) << n << " scales, scale " << k << ", frame " << frame;
                // Added after its own comparison, so a pair of scales is checked once per frame
                // and no scale is compared with itself.
                seen.push_back(*box);
            }
            // Stops at the first bad frame, so that one fault does not repeat its message for the
            // rest of the drop.
            if (::testing::Test::HasFailure()) return;
            f.Step(1);
        }
        ASSERT_TRUE(UntilTapsOpen()) << q;
        ASSERT_TRUE(f.Tap(symbol(Heaviest())));
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, TipTheScaleDrops,
                         ::testing::Values(MiniGameDifficulty::Easy, MiniGameDifficulty::Medium,
                                           MiniGameDifficulty::Hard));

// Pictures of the drop at Hard, for looking at by eye.
TEST_F(TipTheScalePlay, DISABLED_ShotsOfTheDrop) {
    // The DISABLED_ prefix keeps this out of normal runs; GoogleTest runs it when disabled tests
    // are asked for.
    f.StartPractice(MiniGameDifficulty::Hard);
    ASSERT_TRUE(f.UntilQuestion(0, 40));
    for (int q = 0; q < game()->MG_numberOfQuestions; ++q) {
        ASSERT_TRUE(f.UntilQuestion(q, 10));
        int at = 0;
        for (int frame : {8, 16, 24, 60}) {
            // The listed frames count from the question's appearance, so the steps are the
            // differences: 8, 8, 8 and 36.
            f.Step(frame - at);
            at = frame;
            std::string error;
            const std::string file =
                "/tmp/tipthescale_q" + std::to_string(q) + "_f" + std::to_string(frame) + ".png";
            EXPECT_TRUE(render::SaveScreenshot(f.h.engine(), 750, 1334, file, error)) << error;
        }
        ASSERT_TRUE(UntilTapsOpen());
        ASSERT_TRUE(f.Tap(symbol(Heaviest())));
    }
}

}  // namespace

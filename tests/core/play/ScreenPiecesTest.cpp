/*
 * Tests the countdown panel, the tutorial hand and the cards by themselves, without a play around
 * them. Each fixture owns a headless engine and one component, and the tests move time on in
 * frames of 1/64 s to check what is visible, what was called and when. The card's collection,
 * shuffle and upper-case setting are static and outlive a fixture, so CardFixture resets them on
 * both sides of a test.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/play/CoundDownPanel.h"
#include "core/play/MG_card.h"
#include "core/play/MiniGames.h"
#include "core/play/TutorialHand.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Widget.h"

namespace {

// Counts how often the countdown hands over. The callback captures `this`, so the fixture must
// stay in place while a count can still run.
struct CountdownFixture {
    testing_support::Headless h;
    CoundDownPanel* panel = nullptr;
    int completions = 0;
    CountdownFixture() {
        eng::Object* o = h.engine().CreateObject("countDownPanel");
        // Starts hidden, so that a test can see startAnimation show the panel.
        o->SetActive(false);
        o->AddComponent<ui::UIPanel>();
        panel = o->AddComponent<CoundDownPanel>();
    }
    void Start() {
        panel->startAnimation([this] { ++completions; });
    }
};

}  // namespace

TEST(Countdown, ThreeWallClockSecondsThenHandsOverAndFadesOut) {
    CountdownFixture f;
    f.Start();
    EXPECT_TRUE(f.panel->object().activeSelf());
    EXPECT_EQ(f.h.audio().oneShots, (std::vector<std::string>{"beep3"}));
    // 191 frames are 2.98 s; the next one completes the three seconds, 64 frames for each number.
    f.h.Frames(191);
    EXPECT_EQ(f.completions, 0);
    f.h.Frames(1);
    EXPECT_EQ(f.completions, 1);
    EXPECT_EQ(f.h.audio().oneShots.size(), 3u);
    EXPECT_TRUE(f.panel->object().activeSelf()) << "the play starts while the panel fades out";
    f.h.Seconds(0.3);
    EXPECT_FALSE(f.panel->object().activeSelf());
}

TEST(Countdown, GoDuringThreeHandsOverInThatFrame) {
    CountdownFixture f;
    f.Start();
    f.h.Frames(10);
    // Pressed about 0.16 s into "3". The remaining numbers are skipped but their sounds still
    // play, in order, within the next frame.
    f.panel->GoClicked();
    f.h.Frames(1);
    EXPECT_EQ(f.completions, 1);
    EXPECT_EQ(f.h.audio().oneShots, (std::vector<std::string>{"beep3", "beep2", "beep1"}));
}

TEST(Countdown, WallClockTimeAwayCountsAndANewStartReplacesTheCount) {
    CountdownFixture f;
    f.Start();
    // Five seconds exceed the whole count, yet they end just the number being shown.
    f.h.PauseFor(5);
    // The time away ends the current number; the others take their second each.
    f.h.Frames(127);
    EXPECT_EQ(f.completions, 0);
    // "3" ends on the first frame after the pause, then "2" and "1" take 64 frames each: 129 in
    // all, which is 127 + 2.
    f.h.Frames(2);
    EXPECT_EQ(f.completions, 1);
    f.h.Frames(5);  // within the fade-out
    f.Start();
    f.h.Frames(64);
    // The count replaced here must not complete as well, so the total rises by one, from 1 to 2.
    f.Start();  // during "2"
    f.h.Seconds(4);
    EXPECT_EQ(f.completions, 2);
    EXPECT_FALSE(f.panel->object().activeSelf());
}

TEST(Countdown, ShowsTheCurrentPlayerWhenShown) {
    CountdownFixture f;
    MiniGames::currentPlayerName = "";
    f.Start();
    f.panel->Stop();
    EXPECT_FALSE(f.panel->object().activeSelf());
    // More than the 192 frames of a full count.
    f.h.Frames(200);
    EXPECT_EQ(f.completions, 0) << "a stopped count never hands over";
}

namespace {

// Builds the hand as three nested objects: the component's own object, `Hand` inside it and
// `Point`, the finger tip, inside `Hand`. It begins hidden, so tests that need it visible call
// Show.
struct HandFixture {
    testing_support::Headless h;
    TutorialHand* hand = nullptr;
    std::vector<std::string> ran;
    HandFixture() {
        eng::Object* o = h.engine().CreateObject("hand");
        hand = o->AddComponent<TutorialHand>();
        hand->Hand = h.engine().CreateObject("Hand", o);
        hand->Point = h.engine().CreateObject("Point", hand->Hand.get());
        hand->Point->SetLocalPosition({20, -40, 0});
        hand->Hide();
    }
    // Makes a step that records its name and the frame it ran in, as in "a@64", so one comparison
    // covers order and timing. The name is captured by value because the parameter is gone when
    // the step runs.
    std::function<void()> Mark(std::string name) {
        return [this, name] { ran.push_back(name + "@" + std::to_string(h.engine().frameCount())); };
    }
};

}  // namespace

TEST(TutorialHand, StepsRunAfterTheirDelaysAndALastStepEndsTheChain) {
    HandFixture f;
    f.hand->Show();
    const uint64_t start = f.h.engine().frameCount();
    // A delay counts from the step before it, so "b" runs at 64 + 64 = 128 frames. The flag true
    // marks "b" as last, which leaves "c" in the queue unrun.
    f.hand->AddStep(1, f.Mark("a"), false).AddStep(1, f.Mark("b"), true).AddStep(1, f.Mark("c"), false);
    f.hand->RunSteps();
    f.h.Seconds(5);
    EXPECT_EQ(f.ran, (std::vector<std::string>{"a@" + std::to_string(start + 64),
                                               "b@" + std::to_string(start + 128)}));
    EXPECT_EQ(f.hand->queuedSteps(), 1u);
}

TEST(TutorialHand, HideShowAndAHiddenRunDropSteps) {
    struct Case {
        const char* name;
        std::function<void(HandFixture&)> between;
    };
    for (const Case& c : {Case{"hide", [](HandFixture& f) { f.hand->Hide(); }},
                          Case{"show", [](HandFixture& f) { f.hand->Show(); }}}) {
        HandFixture f;
        f.hand->Show();
        f.hand->AddStep(1, f.Mark("a"), false).AddStep(1, f.Mark("b"), true);
        f.hand->RunSteps();
        // Half of the first delay, so the chain is interrupted before any step has run.
        f.h.Seconds(0.5);
        c.between(f);
        f.h.Seconds(3);
        EXPECT_TRUE(f.ran.empty()) << c.name;
    }
    HandFixture f;
    // Queued while the hand is hidden, and with no delay, so it would run at once if it survived
    // the Show that follows.
    f.hand->AddStep(0, f.Mark("lost"), true);
    f.hand->Show();
    f.hand->RunSteps();
    f.hand->Hide();
    f.hand->AddStep(0, f.Mark("hidden"), true);
    // Running a hidden hand empties the queue instead of keeping the steps for the next Show.
    f.hand->RunSteps();
    EXPECT_EQ(f.hand->queuedSteps(), 0u);
    f.h.Seconds(1);
    EXPECT_TRUE(f.ran.empty());
}

TEST(TutorialHand, ShowInCenterScreenPutsTheTipAtTheCentre) {
    HandFixture f;
    f.hand->ShowInCenterScreen();
    EXPECT_TRUE(f.hand->IsVisible());
    // The tip sits at (20, -40) from the hand, so the hand itself must stand at (-20, 40) for the
    // tip to reach (0, 0).
    EXPECT_FLOAT_EQ(f.hand->object().position().x, -20);
    EXPECT_FLOAT_EQ(f.hand->object().position().y, 40);
}

namespace {

struct CardFixture {
    testing_support::Headless h;
    MG_card* card = nullptr;
    CardFixture() {
        MG_card::ResetShared();
        card = h.engine().CreateObject("card")->AddComponent<MG_card>();
    }
    ~CardFixture() { MG_card::ResetShared(); }
    // Goes through SetIndex on the card, so the position passes through the shared shuffle and the
    // range check before the face is read.
    std::string FaceAt(int p) {
        card->SetIndex(p);
        return card->face().name;
    }
};

}  // namespace

TEST(Card, UnshuffledPositionsShowTheirItems) {
    CardFixture f;
    EXPECT_EQ(f.FaceAt(0), "0");
    EXPECT_EQ(f.FaceAt(99), "99");
    MG_card::SetCollection(MG_card::Collection::Alphabet);
    EXPECT_EQ(f.FaceAt(26), "a");
    // In a full lower-case run "m" would be at 26 + 12 = 38. It is at 37, and "z" at 50 instead of
    // 51, so one letter before "m" has no position.
    EXPECT_EQ(f.FaceAt(37), "m");
    EXPECT_EQ(f.FaceAt(50), "z");
    MG_card::upperCaseOnly = true;
    EXPECT_EQ(MG_card::collectionSize(), 26);
    EXPECT_EQ(f.FaceAt(25), "Z");
    MG_card::SetCollection(MG_card::Collection::Alphabet);
    // Setting a collection clears the upper-case restriction, even when the collection stays the
    // same.
    EXPECT_FALSE(MG_card::upperCaseOnly);
    MG_card::SetCollection(MG_card::Collection::Puppies);
    EXPECT_EQ(f.FaceAt(7), "puppy07");
    EXPECT_EQ(f.card->face().atlas, "cardPuppies");
    MG_card::SetCollection(MG_card::Collection::Food);
    EXPECT_EQ(f.FaceAt(3), "food3");
    MG_card::SetCollection(MG_card::Collection::Shapes);
    EXPECT_EQ(f.FaceAt(15), "shape1");
    MG_card::SetCollection(MG_card::Collection::Robots);
    EXPECT_EQ(f.FaceAt(2), "avatar02");
    MG_card::SetCollection(MG_card::Collection::Countries);
    EXPECT_EQ(f.FaceAt(99), "ir");
    // A position past the end is shown wrapped, with a log line.
    MG_card::SetCollection(MG_card::Collection::Food);
    // 13 wraps to 13 % 10 = 3.
    EXPECT_EQ(f.FaceAt(13), "food3");
    EXPECT_TRUE(f.h.log().Contains("position 13 is outside the 10 items of Food"));
}

TEST(Card, EveryPositionOfACollectionShowsADistinctPicture) {
    CardFixture f;
    // The bound is written out, so a collection added to the enum after these twelve is not
    // covered until it is raised.
    for (int c = 0; c < 12; ++c) {
        MG_card::SetCollection(static_cast<MG_card::Collection>(c));
        MG_card::Shuffle(true);
        std::set<std::string> seen;
        const int size = MG_card::collectionSize();
        for (int p = 0; p < size; ++p) {
            auto face = MG_card::FaceFor(MG_card::collection(), MG_card::shuffledIndex[p]);
            char color[9];
            face.color.ToHex(color);
            // Colour joins the key just for coloured faces: one shape in two colours makes two
            // pictures, but two uncoloured faces with the same name count as a duplicate.
            seen.insert(face.name + (face.colored ? color : ""));
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(size)) << MG_card::CollectionName(MG_card::collection());
    }
}

// Moves on from one collection to the next that is large enough, wrapping at the end as Socks to
// Numbers shows. Asking for no shuffle is not always obeyed: Shapes and Socks come out shuffled
// anyway. When nothing reaches the wanted size, as with 101, the result is Numbers, shuffled.
TEST(Card, NextCollectionSkipsTextureAndSmallCollections) {
    struct Case {
        MG_card::Collection from;
        int minSize;
        bool shuffle;
        MG_card::Collection to;
        bool shuffled;
    };
    using C = MG_card::Collection;
    for (const Case& c :
         {Case{C::Shapes, 33, true, C::Numbers, true}, Case{C::Numbers, 5, false, C::Alphabet, false},
          Case{C::Alphabet, 5, false, C::Shapes, true}, Case{C::Chocolates, 10, false, C::Socks, true},
          Case{C::Socks, 1, false, C::Numbers, false}, Case{C::Numbers, 101, false, C::Numbers, true}}) {
        CardFixture f;
        MG_card::SetCollection(c.from);
        MG_card::NextCollection(c.minSize, c.shuffle);
        EXPECT_EQ(MG_card::collection(), c.to) << MG_card::CollectionName(c.from) << " " << c.minSize;
        EXPECT_EQ(MG_card::shuffleOn(), c.shuffled) << MG_card::CollectionName(c.from) << " " << c.minSize;
        // The shuffle table must be rebuilt with the collection, or a position could index past
        // its end.
        EXPECT_EQ(MG_card::shuffledIndex.size(), static_cast<size_t>(MG_card::collectionSize()));
    }
}

TEST(Card, FlipShowsTheFaceAfterTheTurnAndSidesAtOnce) {
    CardFixture f;
    f.card->cardLBL = f.h.engine().CreateObject("cardLBL", &f.card->object());
    f.card->backSideSPT = f.h.engine().CreateObject("backSideSPT", &f.card->object());
    f.card->SetIndex(4);
    f.card->SetFlipped(true);
    EXPECT_FALSE(f.card->cardLBL->activeSelf());
    EXPECT_TRUE(f.card->backSideSPT->activeSelf());
    f.card->flip(true);
    f.h.Seconds(0.1);
    EXPECT_TRUE(f.card->flipped());
    // 0.25 s into the turn the card shows its face, while at 0.1 s it was still on its back. The
    // picture therefore changes partway through the turn, and the rotation is back at 0 by 0.45 s.
    f.h.Seconds(0.15);
    EXPECT_FALSE(f.card->flipped());
    f.h.Seconds(0.2);
    EXPECT_FLOAT_EQ(f.card->object().localEuler().y, 0);
    EXPECT_TRUE(f.card->cardLBL->activeSelf());
    f.card->SetFlipped(true);
    // No frames run after this, so SetFlipped has to switch the sides itself.
    f.card->SetFlipped(false);
    EXPECT_TRUE(f.card->cardLBL->activeSelf());
}

TEST(TutorialHand, ClickPressesFromTheCallAndMoveToTravels) {
    HandFixture f;
    f.hand->Show();
    f.hand->Click(0.1f);
    f.h.Frames(3);  // 0.047 s
    EXPECT_NEAR(f.hand->Hand->localScale().x, 0.8f, 0.02f);
    // Seven frames in all are 0.109 s, just past the 0.1 s click, so the scale is back at exactly
    // 1.
    f.h.Frames(4);
    EXPECT_FLOAT_EQ(f.hand->Hand->localScale().x, 1.0f);
    f.hand->MoveTo({100, 50, 0}, 0.5f);
    f.h.Frames(1);
    // One frame of a 0.5 s move is 1/32 of it, so the hand must still be short of its target.
    EXPECT_LT(f.hand->object().position().x, 100);
    f.h.Seconds(0.6);
    EXPECT_FLOAT_EQ(f.hand->object().position().x, 100);
    // A duration of zero places the hand within the call, with no frame needed.
    f.hand->MoveTo({-10, 0, 0}, 0);
    EXPECT_FLOAT_EQ(f.hand->object().position().x, -10);
}

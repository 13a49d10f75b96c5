/*
 * Plays the test mini-game on the real screen layout in simulated time and checks what a player
 * would see and hear: texts, dots, clock, dialogs, hand, cards and music. Most tests build a
 * laid-out CoreFixture, start a run, wait with UntilQuestion and then answer or click. What the
 * screen asks of the rest of the app is read from the fixture's recorded calls. Later tests go
 * below the widgets, to the draw list or to rendered pixels, because a correct property does not
 * prove legible text. MiniGames and MG_card keep static state, so order matters: set it after the
 * fixture is built and put it back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/play/MG_card.h"
#include "foundation/QuorvelPrefs.h"
#include "foundation/SoundManager.h"
#include "platform/render/Renderer.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"
#include "tests/core/play/CoreFixture.h"
#include "tests/core/play/DrawnText.h"

using core_test::CoreFixture;

namespace {

// A missing object and an object without a label both give the marker text, so a failed comparison
// prints something readable instead of crashing. Colour codes in the text are returned as written.
std::string TextOf(const eng::Ref<eng::Object>& o) {
    auto* label = o ? o->GetComponent<ui::Label>() : nullptr;
    return label ? label->text() : "<no label>";
}

// Calls the object's click event directly, with no pointer or hit test, so it says nothing about
// whether a player could reach the button. The object must exist.
void Click(eng::Object* o) {
    ui::Events::Of(*o).click(o);
}

}  // namespace

TEST(PlayScreen, ThePenaltyLabelBannerDotsAndTitleShowThePlay) {
    CoreFixture f(true);
    f.StartPractice();
    f.h.Frames(1);
    EXPECT_EQ(TextOf(f.gc->countDownPanel->modeLBL), "PRACTICE");
    EXPECT_EQ(TextOf(f.gc->countDownPanel->counterLabel), "3");
    ASSERT_TRUE(f.UntilQuestion(0));
    EXPECT_EQ(TextOf(f.gc->titleLBL), "Test game");
    // Twelve is the question count of an easy practice in the test record.
    ASSERT_EQ(f.gc->questionProgressDotsGrid->childCount(), 12);
    EXPECT_EQ(f.gc->questionProgressDotsGrid->child(0)->name(), "questionDot0");
    f.h.Seconds(1.1);
    // The countdown fades out while the first question opens.
    EXPECT_FALSE(f.gc->countDownPanel->object().activeSelf());
    // Only minutes and seconds are compared; what follows them changes too fast to pin down.
    EXPECT_EQ(TextOf(f.gc->topBannerLBL).substr(0, 4), "0:01");
    f.game()->Answer(false);
    ASSERT_TRUE(f.UntilQuestion(1));
    EXPECT_TRUE(f.gc->penaltyWarningLBL->activeSelf());
    EXPECT_EQ(TextOf(f.gc->penaltyWarningLBL), "Penalty: +8 seconds");
    EXPECT_FLOAT_EQ(f.gc->penaltyWarningLBL->localPosition().y, 470);
    // 1.1 seconds played plus the 8 of the penalty make 9.1, shown as 0:09. The wait for the next
    // question must add less than 0.9 for this to hold.
    EXPECT_EQ(TextOf(f.gc->topBannerLBL).substr(0, 4), "0:09");
    eng::Object* first = f.gc->questionProgressDotsGrid->child(0);
    EXPECT_TRUE(first->FindChild("wrong")->activeSelf());
    EXPECT_FALSE(first->FindChild("right")->activeSelf());
    f.game()->Answer(true);
    ASSERT_TRUE(f.UntilQuestion(2));
    eng::Object* second = f.gc->questionProgressDotsGrid->child(1);
    EXPECT_TRUE(second->FindChild("right")->activeSelf());
    EXPECT_EQ(second->GetComponent<ui::Widget>()->color(), QuorvelPrefs::colorGreen());
    // The bar is the spent share of the question time.
    f.h.Seconds(2);
    // 2 of 8 seconds are spent, hence 0.25. The tolerance of 0.01 is 0.08 seconds, about five
    // frames.
    EXPECT_NEAR(f.gc->timerSPT->localScale().x, 0.25f, 0.01f);
    EXPECT_EQ(f.game()->widgetAlpha(), 1);
}

TEST(PlayScreen, TheButtonsAndTheDialogAreWired) {
    CoreFixture f(true);
    f.StartPractice();
    ASSERT_TRUE(f.UntilQuestion(0));
    Click(f.gc->surrenderBT.get());
    EXPECT_TRUE(f.gc->surrenderDialogOpen());
    Click(f.gc->surrenderPopup.surrenderConfirmBT.get());
    f.h.Seconds(0.5);
    // Exactly one pop also rules out that the closing dialog leaves the screen a second time.
    EXPECT_EQ(f.screens.pops, 1);
    EXPECT_FALSE(f.gc->surrenderDialogOpen());
}

TEST(PlayScreen, ATutorialShowsItsFooterAndTheBackButton) {
    CoreFixture f(true);
    MiniGames::currentMgKey = MG_TestGame::kKey;
    f.gc->RunTutorial(MG_TestGame::kKey);
    ASSERT_TRUE(f.UntilQuestion(0));
    EXPECT_TRUE(f.gc->footerTutorialTextLBL->activeSelf());
    // The game passes only the words; the colour code in front is added on the way to the label.
    EXPECT_EQ(TextOf(f.gc->footerTutorialTextLBL), "[333333]Tap the answer");
    EXPECT_EQ(TextOf(f.gc->topBannerLBL), "Tutorial");
    EXPECT_EQ(TextOf(f.gc->surrenderPopup.titleLBL), "QUIT TUTORIAL?");
    EXPECT_TRUE(f.gc->backBT->activeSelf());
    EXPECT_FALSE(f.gc->surrenderBT->activeSelf());
    EXPECT_FALSE(f.gc->timerSPT->activeSelf());
    Click(f.gc->backBT.get());
    // Checked with no frame in between: in a tutorial the back button leaves at once, without
    // asking in a dialog first. The rejection is counted under the game's key.
    EXPECT_EQ(f.screens.pops, 1);
    EXPECT_EQ(f.h.prefs().GetInt("rejections_testgame"), 1);
}

TEST(PlayScreen, HandPointersAndTheRightAnswerMark) {
    CoreFixture f(true);
    f.StartPractice();
    ASSERT_TRUE(f.UntilQuestion(0));
    MG_TestGame* g = f.game();
    eng::Object* a = f.h.engine().CreateObject("a", &g->object());
    eng::Object* b = f.h.engine().CreateObject("b", &g->object());
    a->SetLocalPosition({100, 50, 0});
    // Two requests in a row: only the later one shows, after its own delay.
    g->MG_showTutorialHand(a, 0.5f, TutorialHandMode::click);
    g->MG_showTutorialHand(b, 1.0f, TutorialHandMode::swipeH);
    // The swipe arrows come on with the request itself, ahead of the hand they belong to.
    EXPECT_TRUE(f.gc->tutorialSwipeL->activeSelf());
    EXPECT_TRUE(f.gc->tutorialSwipeR->activeSelf());
    // 0.8 seconds is past the first request's delay of 0.5 but short of the second's 1.0, so a
    // hand showing now would be the replaced one. After 0.4 more the second is due.
    f.h.Seconds(0.8);
    EXPECT_FALSE(f.gc->tutorialHand->activeSelf());
    f.h.Seconds(0.4);
    EXPECT_TRUE(f.gc->tutorialHand->activeSelf());
    EXPECT_EQ(f.gc->tutorialHandAnimationStartTime, -1);
    // A hide in between cancels a pending hand.
    g->MG_showTutorialHand(a, 0.2f, TutorialHandMode::click);
    g->MG_hideTutorialHand();
    f.h.Seconds(0.5);
    EXPECT_FALSE(f.gc->tutorialHand->activeSelf());
    // Mode none shows no hand, even with no delay to wait for.
    g->MG_showTutorialHand(a, 0, TutorialHandMode::none);
    f.h.Seconds(0.2);
    EXPECT_FALSE(f.gc->tutorialHand->activeSelf());

    // Pointers: only the first without a second position; the next question's start hides them.
    g->MG_showAnswerPointers(a, 100, false, true, nullptr);
    f.h.Seconds(0.5);
    EXPECT_TRUE(f.gc->correctAnswerPointer->activeSelf());
    EXPECT_FALSE(f.gc->correctAnswerPointer2->activeSelf());
    // The answer comes before the highlight's delay has run out, so the request is still pending
    // when the next question starts and has to be dropped, not merely hidden.
    g->MG_showAnswerPointers(a, 100, true, true, b);
    g->Answer(true);
    f.h.Seconds(1);
    EXPECT_FALSE(f.gc->correctAnswerHighlight->activeSelf())
        << "the delayed highlight belonged to question 0";
    EXPECT_FALSE(f.gc->correctAnswerHighlight2->activeSelf());
}

TEST(PlayScreen, TwoPulsesEndAtRestAndTheCardTemplateCopies) {
    CoreFixture f(true);
    f.StartPractice();
    ASSERT_TRUE(f.UntilQuestion(0));
    MG_TestGame* g = f.game();
    eng::Object* button = f.h.engine().CreateObject("button", &g->object());
    g->MG_pulseClickedButton(button, 0.3f, 0.4f);
    f.h.Seconds(0.1);
    // The second pulse starts while the first is still running, when the scale may be off 1. It
    // must come back to 1 and not to the scale it found; the shake below is held to the same rule
    // for the position.
    g->MG_pulseClickedButton(button, 0.3f, 0.4f);
    f.h.Seconds(1);
    EXPECT_FLOAT_EQ(button->localScale().x, 1);
    g->MG_wrongAnswerShake(button, 20);
    f.h.Seconds(0.2);
    g->MG_wrongAnswerShake(button, 20);
    f.h.Seconds(1);
    EXPECT_FLOAT_EQ(button->localPosition().x, 0);

    MG_card* card = g->Create_MG_card();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->object().activeSelf());
    // The copy arrives switched off and without a parent, so the caller places it, switches it on
    // and, as at the end of this test, destroys it.
    EXPECT_EQ(card->object().parent(), nullptr);
    ASSERT_TRUE(card->cardLBL);
    // The copy's references must point into the copy. If they still pointed into the template,
    // every card would write to the same label.
    EXPECT_TRUE(card->cardLBL->IsDescendantOf(&card->object()));
    // The chosen collection is shared by all cards, so it is put back to the default before a face
    // is expected, and again at the end for the tests that follow.
    MG_card::ResetShared();
    card->SetIndex(42);
    EXPECT_EQ(card->cardLBL->GetComponent<ui::Label>()->text(), "42");
    card->object().SetParent(&g->object());
    card->object().SetActive(true);
    card->animatedReveal(1, 1, 0);
    f.h.Seconds(2);
    // Whatever path the reveal takes, the card has to end exactly at its resting place.
    EXPECT_EQ(card->offset->localPosition(), eng::Vec3(0, 0, 0));
    MG_card::SetCollection(MG_card::Collection::Puppies);
    card->SetIndex(3);
    auto* sprite = card->cardSPT->GetComponent<ui::Sprite>();
    EXPECT_EQ(sprite->spriteName(), "puppy03");
    EXPECT_NE(sprite->recipe(), nullptr);
    MG_card::ResetShared();
    f.h.engine().Destroy(&card->object());
}

TEST(PlayScreen, DotsFollowTheQuestionCountAndShowingTheScreenFadesTheMusic) {
    CoreFixture f(true);
    f.StartPractice();
    ASSERT_TRUE(f.UntilQuestion(0));
    MG_TestGame* g = f.game();
    g->MG_numberOfQuestions = 10;
    g->RefreshDotChain(true);
    g->MG_numberOfQuestions = 20;
    g->RefreshDotChain(true);
    // No frame runs between the refreshes, so dots of the chain of 10 that were only due for
    // removal would still be counted here.
    EXPECT_EQ(f.gc->questionProgressDotsGrid->childCount(), 20);
    // 20 cells of 45 and 12 cells of 75 both make 900 units: more questions narrow the cells and
    // leave the row's width alone.
    EXPECT_FLOAT_EQ(f.gc->questionProgressDotsGrid->GetComponent<ui::Grid>()->cellWidth, 45);
    g->MG_numberOfQuestions = 12;
    g->RefreshDotChain(true);
    EXPECT_FLOAT_EQ(f.gc->questionProgressDotsGrid->GetComponent<ui::Grid>()->cellWidth, 75);

    auto* music = f.h.engine().CreateObject("music")->AddComponent<SoundManager>();
    music->StartMusic(1);
    f.gc->soundManager = music;
    // The fade hangs on the screen being switched on, and the screen was already on when the sound
    // manager was assigned. It is therefore switched off and on again.
    f.screenObject->SetActive(false);
    f.screenObject->SetActive(true);
    EXPECT_TRUE(music->fadedOut());
    EXPECT_FALSE(f.h.advert().bannerShown());
    f.screenObject->SetActive(false);
    EXPECT_FALSE(music->fadedOut());
}

TEST(ScreenHooks, WithoutScreensPopupsTakeTheButtonAndAlertsLogAndComplete) {
    testing_support::Headless h;
    ScreenHooks& hooks = ScreenHooks::Of(h.engine());
    // Starts at -2 because 0 and -1 are real answers, the button and the background.
    int answered = -2, completed = 0;
    hooks.QueryOne("Tutorial Completed", "PLAY", false, [&](int i) { answered = i; });
    // With no popup screen hooked in, the button's answer is given during the call itself, so a
    // run waiting on a popup is not left hanging.
    EXPECT_EQ(answered, 0);
    hooks.TimedAlert("2 Players minimum", 2, [&] { ++completed; });
    EXPECT_TRUE(h.log().Contains("[ALERT] 2 Players minimum"));
    // Just short of the alert's 2 seconds, then just past them: the completion must neither come
    // early nor come twice.
    h.Seconds(1.9);
    EXPECT_EQ(completed, 0);
    h.Seconds(0.2);
    EXPECT_EQ(completed, 1);
}

TEST(CardPictures, EveryItemOfEveryCollectionHasItsOwnPicture) {
    testing_support::Headless h;
    ui::UI& toolkit = ui::UI::Of(h.engine());
    MG_card::RegisterPictures(toolkit);
    MG_card::ResetShared();
    for (int c = 0; c < 12; ++c) {
        const auto collection = static_cast<MG_card::Collection>(c);
        MG_card::SetCollection(collection);
        // The size is that of the current collection, so SetCollection has to come first.
        const int size = MG_card::collectionSize();
        std::vector<const ui::Recipe*> recipes;
        std::vector<std::string> keys;
        for (int n = 0; n < size; ++n) {
            MG_card::Face face = MG_card::FaceFor(collection, n);
            if (face.kind == MG_card::Face::Kind::Text) {
                // Text faces have no picture to compare; their names are gathered and checked for
                // duplicates after the loop.
                keys.push_back(face.name);
                continue;
            }
            const ui::Atlas* atlas = face.kind == MG_card::Face::Kind::Texture
                                         ? &toolkit.textures()
                                         : toolkit.atlases().Find(face.atlas);
            // An assertion, not an expectation, because the next line dereferences the atlas; the
            // same goes for the recipe.
            ASSERT_NE(atlas, nullptr) << face.atlas;
            const ui::Recipe* recipe = atlas->Find(face.name);
            ASSERT_NE(recipe, nullptr) << face.name;
            // Each new picture is compared with all earlier ones of its collection. For Shapes, k
            // also serves as the card's index, which holds as long as that collection has no text
            // faces. Two cards of one form pass if one is red and the other blue, and fail if both
            // are red.
            for (size_t k = 0; k < recipes.size(); ++k) {
                // Shapes share forms and differ by the colour the card gives them.
                const bool sameColor = collection != MG_card::Collection::Shapes ||
                                       MG_card::FaceFor(collection, static_cast<int>(k)).color == face.color;
                EXPECT_FALSE(recipes[k]->shapes == recipe->shapes && sameColor)
                    << MG_card::CollectionName(collection) << " " << k << " and " << n;
            }
            recipes.push_back(recipe);
        }
        std::sort(keys.begin(), keys.end());
        // After sorting, equal names are neighbours, and unique returns the end only when there
        // are none.
        EXPECT_EQ(std::unique(keys.begin(), keys.end()), keys.end()) << MG_card::CollectionName(collection);
    }
    MG_card::ResetShared();
}

TEST(PlayScreen, IsAScreenOfTheNavigatorWithoutNavigationBar) {
    CoreFixture f(true);
    // The checks go through the interface, as a navigator that knows no GamesController would make
    // them.
    IPanel* panel = f.gc;
    EXPECT_FALSE(panel->wantsNavBar());
    EXPECT_EQ(panel->screenObject(), &f.gc->object());
    EXPECT_NE(panel->panel(), nullptr);
}

TEST(PlayScreen, TheCountdownNamesThePlayerAndTheMode) {
    // The empty name must give an empty label, not a placeholder. Coming last, it also leaves the
    // static player name empty for later tests.
    for (const char* name : {"Ann", ""}) {
        CoreFixture f(true);
        MiniGames::currentPlayerName = name;
        MiniGames::SetIsTutorialCompleted(MG_TestGame::kKey, true);
        MiniGames::currentMgKey = MG_TestGame::kKey;
        f.gc->RunTavolin(MG_TestGame::kKey, MiniGameDifficulty::Easy);
        f.h.Frames(2);
        EXPECT_EQ(TextOf(f.gc->countDownPanel->playerNameLBL), name);
        EXPECT_EQ(TextOf(f.gc->countDownPanel->modeLBL), "TAVOLIN");
        // The button cuts the countdown short: one frame later the question is open, where waiting
        // would take about three seconds.
        Click(f.gc->countDownPanel->goButton.get());
        f.h.Frames(1);
        EXPECT_TRUE(f.game()->MG_questionOpen()) << "go hands over at once";
    }
}

TEST(PlayScreen, ThePenaltyLabelNamesTheSecondsOfOneAnswer) {
    struct Case {
        int penalty;
        const char* text;
    };
    // Zero and positive penalties are plain seconds; a negative one counts question times, so -2
    // with 8 seconds a question gives 16.
    for (const Case& c :
         {Case{0, "Penalty: +0 seconds"}, Case{3, "Penalty: +3 seconds"}, Case{-2, "Penalty: +16 seconds"}}) {
        CoreFixture f(true);
        MiniGame r = CoreFixture::TestRecord();
        r.penalty = {c.penalty};
        // After the fixture, whose constructor loads the standard record, and before the run
        // starts.
        f.SetRecord(r);
        f.StartPractice();
        ASSERT_TRUE(f.UntilQuestion(0));
        f.game()->Answer(false);
        ASSERT_TRUE(f.UntilQuestion(1));
        EXPECT_EQ(TextOf(f.gc->penaltyWarningLBL), c.text);
        // One wrong answer is one penalty, even where it costs two question times.
        EXPECT_EQ(f.gc->penaltyCount(), 1);
    }
}

TEST(PlayScreen, ARunAskedForInTheFrameTheScreenFirstShowsStillStarts) {
    // Built by hand because CoreFixture runs a frame after showing the screen, and this test needs
    // the run requested before any frame has passed.
    testing_support::Headless h;
    MiniGames::Reset();
    h.engine().templates().Register("MiniGames/MG_testgame", [](eng::Object* parent) {
        eng::Object* o = parent->engine().CreateObject("MG_testgame", parent);
        o->AddComponent<MG_TestGame>();
        return o;
    });
    std::vector<MiniGame> list{CoreFixture::TestRecord()};
    MiniGames::LoadList(&list);
    MiniGames::SetIsTutorialCompleted(MG_TestGame::kKey, true);
    ui::Root& root = ui::CreateRoot(h.engine());
    GamesController* gc = BuildGamesController(&root.object());
    gc->object().SetActive(true);
    gc->RunPractice(MG_TestGame::kKey, MiniGameDifficulty::Easy);
    // The countdown starts at 3, so half a second more is enough to reach the first question.
    h.Seconds(3.5);
    auto* game = dynamic_cast<MG_TestGame*>(gc->current_MG_controller());
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->object().activeInHierarchy());
    EXPECT_TRUE(game->MG_questionOpen());
    // There is no fixture here whose destructor would clear the static state.
    MiniGames::Reset();
}

namespace {

// The darkest pixel of the clock banner's box on a drawn screen, as its largest channel.
int ClockInkLevel(CoreFixture& f) {
    render::Offscreen shot(750, 1334);
    EXPECT_TRUE(shot.ok()) << shot.error();
    // ASSERT macros cannot be used in a function that returns a value. 255 is the brightest level,
    // so a caller expecting dark ink fails as well.
    if (!shot.ok()) return 255;
    shot.Draw(f.h.engine());
    int darkest = 255;
    // The banner sits 550 units above the middle of the 1334-unit screen.
    for (int y = 117 - 22; y <= 117 + 22; ++y)
        for (int x = 375 - 90; x <= 375 + 90; ++x) {
            const SDL_Color c = shot.Pixel(x, y);
            // The largest channel counts, so a pixel is dark only when all three are low: a red of
            // 200, 20, 20 gives 200 and does not pass for dark ink.
            darkest = std::min(darkest, static_cast<int>(std::max({c.r, c.g, c.b})));
        }
    return darkest;
}

}  // namespace

TEST(PlayScreen, TheClockIsDrawnInItsInkAfterAPenaltyAndInTheNextPlay) {
    struct Case {
        const char* what;
        bool replayDuringFlash;
    };
    // The first case lets the penalty's flash run out; the second starts a new play over it, when
    // the label may still have the flash colour.
    for (const Case& c : {Case{"after the flash", false}, Case{"next play", true}}) {
        SCOPED_TRACE(c.what);
        CoreFixture f(true);
        f.StartPractice();
        ASSERT_TRUE(f.UntilQuestion(0));
        f.h.Seconds(1.1);
        f.game()->Answer(false);
        ASSERT_TRUE(f.UntilQuestion(1));
        if (c.replayDuringFlash) {
            f.game()->Answer(false);
            f.h.Frames(2);
            f.StartPractice();
            f.h.Frames(3);
            EXPECT_EQ(f.gc->topBannerLBL->GetComponent<ui::Label>()->color(), GamesController::ClockInk())
                << "a new play starts on the clock's ink, whatever the last one left";
            ASSERT_TRUE(f.UntilQuestion(0));
        }
        f.h.Seconds(1.5);
        EXPECT_EQ(f.gc->topBannerLBL->GetComponent<ui::Label>()->color(), GamesController::ClockInk());
        // The label's colour property alone would not show a tint or cover laid on while drawing,
        // so the pixels are checked too.
        EXPECT_LT(ClockInkLevel(f), 0x60) << "the clock's digits are not dark ink on the light header";
    }
}

TEST(PlayScreen, ThePenaltyLabelKeepsClearOfTheProgressDots) {
    CoreFixture f(true);
    f.StartPractice();
    ASSERT_TRUE(f.UntilQuestion(0));
    f.h.Seconds(1.1);
    f.game()->Answer(false);
    ui::DrawList list;
    int seen = 0;
    // Each of 90 frames, about 1.4 seconds, is checked, so an overlap that lasts only while the
    // label moves or fades is caught as well.
    for (int frame = 0; frame < 90; ++frame) {
        f.h.Frames(1);
        ui::CollectDrawList(f.h.engine(), list);
        for (const drawn_text::Piece& p : drawn_text::Pieces(list)) {
            if (p.text.rfind("Penalty", 0) != 0) continue;
            ++seen;
            for (const ui::DrawItem& item : list.items) {
                if (!item.widget || item.widget->object().name().rfind("questionDot", 0) != 0) continue;
                ASSERT_FALSE(drawn_text::Overlap(p.box, drawn_text::BoxOf(item)))
                    << "frame " << frame << ": the penalty label lies over " << item.widget->object().name();
            }
        }
    }
    // Without this the test would pass when no penalty label is drawn at all.
    EXPECT_GT(seen, 0);
}

TEST(PlayScreen, TheCountdownDrawsNoTextOverAnother) {
    CoreFixture f(true);
    MiniGames::currentPlayerName = "Annabel Lee";
    MiniGames::SetIsTutorialCompleted(MG_TestGame::kKey, true);
    MiniGames::currentMgKey = MG_TestGame::kKey;
    f.gc->RunTavolin(MG_TestGame::kKey, MiniGameDifficulty::Easy);
    ui::DrawList list;
    bool faded = false;
    // Four seconds at 64 frames each, enough for the countdown from 3 and the fade after it.
    for (int frame = 0; frame < 64 * 4; ++frame) {
        f.h.Frames(1);
        ui::CollectDrawList(f.h.engine(), list);
        const auto pieces = drawn_text::Pieces(list);
        const auto overlaps = drawn_text::Overlaps(pieces);
        // The message is built only on failure, so front is not called on an empty list.
        ASSERT_TRUE(overlaps.empty()) << "frame " << frame << ": " << overlaps.front();
        // While the panel fades out over the first question, none of its texts lies over the game's.
        if (f.gc->countDownPanel->object().activeSelf() && !f.gc->countDownPanel->counting()) {
            faded = true;
            for (const drawn_text::Piece& p : pieces)
                EXPECT_EQ(p.path.find("countDownPanel"), std::string::npos)
                    << "frame " << frame << ": " << p.text;
        }
    }
    // Proves that the fade was met within these frames, since the check inside it would otherwise
    // pass unused.
    EXPECT_TRUE(faded);
    MiniGames::currentPlayerName = "";
}

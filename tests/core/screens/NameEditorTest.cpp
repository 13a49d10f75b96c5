/*
 * Drives the name editor inside a whole game fixture and checks it from outside, through its
 * completion callback, its active state and the "nameList" preference. Open starts an editing
 * session and clears what the last one reported. Text then goes in either through simulated keys
 * and taps, which depend on the focus, or through Submit, which sets the field directly. The
 * harness clock is stepped after each action so that the checks see the panel once its transitions
 * have run.
 */
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/screens/NameEditorPanel.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"

namespace {

using Names = std::vector<std::string>;

class NameEditor : public screens_test::GameTest {
  protected:
    NameEditorPanel& ed() { return *screens.nameEditor; }
    // A null list means that no name is in use, so the whole stored list is offered. The callback
    // writes into the fixture, and calls shows whether it ran at all, which got alone could not
    // tell from an empty name.
    void Open(const Names* used) {
        got.clear();
        calls = 0;
        ed().object().SetActive(true);
        ed().OpenForName("Player 2", used, [this](const std::string& n) {
            got = n;
            ++calls;
        });
        h.Seconds(0.2);
    }
    // Goes past the focus and the key handling, so it also works where no simulated key would
    // reach the field. The wait covers the closing of the panel.
    void Submit(const std::string& typed) {
        ed().nameTF->SetValue(typed);
        ed().OnSubmitName();
        h.Seconds(0.3);
    }
    bool open() { return ed().object().activeSelf(); }
    // Reads the names of the grid's child objects, not their labels. The tap paths below rely on
    // the same rule: a row's object is named after the name it offers.
    Names Rows() {
        Names r;
        for (auto& c : At("NameEditorPanel/listPanel/namesScrollView/namesGrid").children())
            r.push_back(c->name());
        return r;
    }
    // The fallback tells a list that was never written from one that is stored empty.
    std::string Stored() { return QuorvelPrefs::GetString("nameList", "<absent>"); }

    std::string got;
    int calls = 0;
};

TEST_F(NameEditor, FirstUseShowsOnlyTheInput) {
    Open(nullptr);
    EXPECT_FLOAT_EQ(ed().listPanel->alpha(), 0);
    // The screen behind is dimmed all the same, as when names are offered.
    auto* dim = At("NameEditorPanel/blocker").GetComponent<ui::Sprite>();
    ASSERT_NE(dim, nullptr);
    EXPECT_TRUE(dim->object().activeInHierarchy());
    EXPECT_FLOAT_EQ(dim->finalAlpha(), 0.5f);
    EXPECT_TRUE(Shown("NameEditorPanel/keyboardPanel/nameTF"));
    EXPECT_TRUE(ed().nameTF->focused());
    EXPECT_EQ(ed().nameTF->prompt(), "Enter Name");
    EXPECT_EQ(ed().titleLBL->text(), "Player 2");
    ui.TypeText("Ann");
    ui.KeyPress(ui::Key::Enter);
    h.Seconds(0.3);
    EXPECT_EQ(got, "Ann");
    EXPECT_EQ(Stored(), "Ann,");
    EXPECT_FALSE(open());
}

TEST_F(NameEditor, ThePromptIsAHintAndACaretShowsWhereTypingGoes) {
    Open(nullptr);
    ui::Label* label = ed().nameTF->label();
    ASSERT_NE(label, nullptr);
    const eng::Color typedInk = ed().titleLBL->color();
    EXPECT_EQ(label->text(), "Enter Name");
    EXPECT_NE(label->color(), typedInk) << "the prompt reads as a hint, not as typed text";
    ui::Widget* caret = ed().nameTF->caret();
    ASSERT_NE(caret, nullptr);
    // Takes one sample each 1/64 s: 2 s give 128 samples, so an even blink is seen in about 64,
    // and the bounds 40 and 90 leave room for where in its cycle the blink starts.
    auto shownIn = [&](double seconds) {
        int frames = 0;
        for (double t = 0; t < seconds; t += 1.0 / 64, h.Seconds(1.0 / 64))
            frames += caret->object().activeInHierarchy();
        return frames;
    };
    // It blinks: shown about half of the time while the field has the focus.
    const int frames = shownIn(2);
    EXPECT_GT(frames, 40);
    EXPECT_LT(frames, 90);
    // The caret's place in the empty field is the zero point, so the later difference is the width
    // of the typed text alone.
    const float empty = caret->object().localPosition().x;
    ui.TypeText("Ann");
    h.Seconds(0.05);
    EXPECT_EQ(label->color(), typedInk);
    EXPECT_NEAR(caret->object().localPosition().x - empty, label->printedSize().x, 8)
        << "the caret stands after the typed text";
    ui.KeyPress(ui::Key::Escape);
    h.Seconds(0.05);
    EXPECT_EQ(shownIn(1.5), 0) << "no caret without the focus";
}

TEST_F(NameEditor, ARefusedNameKeepsTheFocus) {
    Open(nullptr);
    ui.TypeText("   ");
    ui.KeyPress(ui::Key::Enter);
    h.Seconds(0.3);
    EXPECT_TRUE(open());
    EXPECT_TRUE(ed().nameTF->focused());
    ASSERT_TRUE(TapPath("/UI Root/NameEditorPanel/keyboardPanel/okBT"));
    h.Seconds(0.3);
    EXPECT_TRUE(open());
    EXPECT_TRUE(ed().nameTF->focused());
    // No tap on the field comes first, so these keys arrive only if the focus was kept. Spaces
    // left from the first try would be trimmed, so the result is "Ann" either way.
    ui.TypeText("Ann");
    ui.KeyPress(ui::Key::Enter);
    h.Seconds(0.3);
    EXPECT_EQ(got, "Ann");
}

TEST_F(NameEditor, TypedNames) {
    struct Case {
        const char* stored;
        const char* typed;
        const char* name;  // null: ignored, the editor stays open
        const char* after;
    };
    // A name already stored keeps its place, and a new one goes to the front. The comma ends each
    // stored entry, so it is taken out of typed text: "A,B" becomes "AB" and is stored as "AB,".
    // What is empty after this and the trimming is refused.
    const std::vector<Case> cases = {
        {"Bob,Ann,", "Ann", "Ann", "Bob,Ann,"},
        {"Bob,Ann,", " Cid ", "Cid", "Cid,Bob,Ann,"},
        {"Bob,Ann,", "ann", "ann", "ann,Bob,Ann,"},
        {"", "A,B", "AB", "AB,"},
        {"", "   ", nullptr, ""},
        {"", " , ", nullptr, ""},
        {"", "[ff0000]Bob", "[ff0000]Bob", "[ff0000]Bob,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QuorvelPrefs::SetString("nameList", c.stored);
        Open(nullptr);
        Submit(c.typed);
        EXPECT_EQ(Stored(), c.after);
        if (c.name) {
            EXPECT_EQ(got, c.name);
            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(open());
        } else {
            EXPECT_EQ(calls, 0);
            EXPECT_TRUE(open());
            // A refused name leaves the editor open, so it is closed here for the next case to
            // start from a closed panel.
            ed().Cancel();
            h.Seconds(0.3);
        }
    }
}

TEST_F(NameEditor, OffersTheNamesNotInUseAndPicksOne) {
    QuorvelPrefs::SetString("nameList", "Bob,Ann,");
    // "Me" is in use but not stored, so it takes nothing away; "Ann" is both, which leaves only
    // "Bob".
    const Names used{"Me", "Ann"};
    Open(&used);
    EXPECT_EQ(Rows(), Names{"Bob"});
    EXPECT_FLOAT_EQ(ed().listPanel->alpha(), 1);
    ASSERT_TRUE(TapPath("/UI Root/NameEditorPanel/listPanel/namesScrollView/namesGrid/Bob"));
    h.Seconds(0.3);
    EXPECT_EQ(got, "Bob");
    EXPECT_EQ(Stored(), "Bob,Ann,");
    EXPECT_FALSE(open());
}

TEST_F(NameEditor, ReservedNamesSwitchTheTestMode) {
    QuorvelPrefs::SetString("nameList", "Bob,");
    struct Case {
        std::string typed;
        int testMode;
        const char* alert;
    };
    // The spaces around the second name show that it is compared after trimming. A reserved name
    // acts as a command: it is neither stored nor reported.
    for (const Case& c : {Case{ed().testModeOnName, 1, "[ALERT] TestMode ON"},
                          Case{" " + ed().testModeOffName + " ", 0, "[ALERT] TestMode OFF"}}) {
        Open(nullptr);
        Submit(c.typed);
        EXPECT_EQ(QuorvelPrefs::GetInt("TestMode", -1), c.testMode);
        EXPECT_TRUE(h.log().Contains(c.alert));
        EXPECT_TRUE(open());
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(Stored(), "Bob,");
        h.Seconds(2.1);
    }
    // The names are settings of the build.
    ed().testModeOnName = "secret1";
    Submit("secret1");
    // The loop left the mode at 0, so a 1 can only come from the new name.
    EXPECT_EQ(QuorvelPrefs::GetInt("TestMode"), 1);
    Open(nullptr);
    Submit("testmode1");
    EXPECT_EQ(got, "testmode1") << "the default is no longer reserved";
}

TEST_F(NameEditor, DeleteAStoredName) {
    QuorvelPrefs::SetString("nameList", "Bob,Ann,");
    Open(nullptr);
    ASSERT_EQ(Rows(), (Names{"Bob", "Ann"}));
    auto* row = At("NameEditorPanel/listPanel/namesScrollView/namesGrid/Ann").GetComponent<NameRowWidget>();
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->deleteBT->activeSelf());
    // The three swipes mark the limits of the gesture: 10 units to the left are too few, (-30, 40)
    // moves more along y than along x, and (-30, 2) reveals the button.
    row->Swipe({-10, 0});
    EXPECT_FALSE(row->deleteBT->activeSelf());
    row->Swipe({-30, 40});
    EXPECT_FALSE(row->deleteBT->activeSelf());
    row->Swipe({-30, 2});
    EXPECT_TRUE(row->deleteBT->activeSelf());
    h.Seconds(0.4);
    ASSERT_TRUE(TapPath("/UI Root/NameEditorPanel/listPanel/namesScrollView/namesGrid/Ann/deleteBT"));
    h.Frames(1);
    EXPECT_EQ(Stored(), "Bob,");
    EXPECT_EQ(Rows(), Names{"Bob"});
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(open());
}

TEST_F(NameEditor, CancelAndReopenWhileClosing) {
    Open(nullptr);
    ASSERT_TRUE(TapPath("/UI Root/NameEditorPanel/keyboardPanel/cancelBT"));
    h.Frames(4);
    // Opened again while the close still fades: it stays open.
    Open(nullptr);
    // Longer than the 0.3 s that the other tests allow for a close, so a leftover of the first
    // close would have hidden the panel by now.
    h.Seconds(0.5);
    EXPECT_TRUE(open());
    EXPECT_FLOAT_EQ(ed().panel()->alpha(), 1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Stored(), "<absent>");
}

}  // namespace

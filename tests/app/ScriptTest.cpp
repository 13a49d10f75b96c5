/*
 * Tests the script language that drives the user interface, and the command-line parser. The
 * fixture builds a small scene whose handlers write their results into an in-memory preference
 * store; Run() gives a script to a new driver, and the test then reads the return code, the two
 * output streams, the preferences and the frame count. A script is parsed whole before its first
 * command runs, so the tests tell an unreadable script from one that failed on the way. The last
 * two tests call the script parser and the option parser directly, with no scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/Options.h"
#include "app/Script.h"
#include "platform/render/Renderer.h"
#include "platform/services/Prefs.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UI.h"

namespace {

// Counts only the change into pause and ignores the resume, so one pause command adds exactly one.
// The prefs pointer must be set before the first pause.
struct PauseCounter : eng::Component {
    svc::Prefs* prefs = nullptr;
    void OnApplicationPause(bool paused) override {
        if (paused) prefs->SetInt("pauses", prefs->GetInt("pauses") + 1);
    }
};

// A button that counts taps into a label and a preference, a text field that stores what was
// submitted, a slider that stores how far it was dragged, and two objects that cannot be seen.
class ScriptTest : public ::testing::Test {
  protected:
    testing_support::Headless h;
    // Refers into h, so h has to be declared before it.
    eng::Engine& e = h.engine();
    svc::MemoryPrefs prefs;
    std::ostringstream out, err;

    void SetUp() override {
        // The driver receives only the engine, so the pref commands of a script reach this store
        // through what is provided here, the same store the handlers below write to.
        e.Provide<svc::Prefs>(&prefs);
        ui::Root& root = ui::CreateRoot(e, "UI Root");
        eng::Object* panel = e.CreateObject("Panel", &root.object());
        eng::Object* title = e.CreateObject("title", panel);
        title->AddComponent<ui::Label>()->SetText("[333333]Tapped 0");
        title->SetLocalPosition({0, 500, 0});

        eng::Object* button = Box("Start Button", panel, {0, 300}, {200, 100});
        // The count lives in the preferences and not in the handler. Clearing the preferences
        // therefore restarts it at 1 on the next tap, while the label keeps its old text until
        // then.
        ui::Events::Of(*button).click.Add([this, title](eng::Object*) {
            const int n = prefs.GetInt("taps") + 1;
            prefs.SetInt("taps", n);
            title->GetComponent<ui::Label>()->SetText("[333333]Tapped " + std::to_string(n));
        });

        eng::Object* field = Box("Name Field", panel, {0, 100}, {400, 80});
        field->AddComponent<ui::Label>();
        auto* input = field->AddComponent<ui::TextInput>();
        input->submitted.Add([this](const std::string& v) { prefs.SetString("name", v); });

        eng::Object* slider = Box("Slider", &root.object(), {0, -200}, {100, 100});
        auto& ev = ui::Events::Of(*slider);
        // Each drag event brings a step, not a total, so the steps are summed. The preferences
        // change only when the drag ends, and the sum is then cleared so that the next drag starts
        // from zero.
        ev.drag.Add([this](eng::Object*, eng::Vec2 d) { dragged_ = dragged_ + d; });
        ev.dragEnd.Add([this](eng::Object*) {
            prefs.SetInt("dragX", int(std::lround(dragged_.x)));
            prefs.SetInt("dragY", int(std::lround(dragged_.y)));
            dragged_ = {};
        });

        // One object is inactive and the other is active with alpha 0, because the script reports
        // the two states with different messages.
        Box("Hidden", &root.object(), {0, -400}, {50, 50})->SetActive(false);
        Box("Faded", &root.object(), {100, -400}, {50, 50})->GetComponent<ui::Sprite>()->SetAlpha(0);
        panel->AddComponent<PauseCounter>()->prefs = &prefs;
        e.Emplace<render::FixedScreen>();
    }

    // Makes an object that can be seen and touched. The position is relative to the parent; the
    // panel is never moved, so boxes in it and boxes directly under the root can be compared by
    // their numbers.
    eng::Object* Box(const std::string& name, eng::Object* parent, eng::Vec2 at, eng::Vec2 size) {
        eng::Object* o = e.CreateObject(name, parent);
        auto* s = o->AddComponent<ui::Sprite>();
        s->SetSpriteName("square");
        s->SetSize(size);
        o->AddComponent<ui::TouchArea>();
        o->SetLocalPosition({at.x, at.y, 0});
        return o;
    }

    // Each call makes its own driver, so a finger left down does not carry over to the next
    // script. The scene, the preferences and both streams do carry over. With no screenshot
    // function given, a screenshot command fails.
    int Run(const std::string& script, app::ScriptDriver::Screenshot shot = {}) {
        app::ScriptDriver driver(e, out, err, std::move(shot));
        return driver.Run(script);
    }

    eng::Vec2 dragged_;
};

TEST_F(ScriptTest, DrivesTheSceneFromStartToQuit) {
    const std::string shot = (h.dataDir() / "shot.png").string();
    auto screenshot = [&](const std::string& file, std::string& error) {
        return render::SaveScreenshot(e, 750, 1334, file, error);
    };
    const uint64_t before = e.frameCount();
    // Two taps, one with a quoted path and spaces around it, bring the count to 2. The label
    // matches with or without its leading [333333], but print shows it in full. Backspace turns
    // "Ada [x]" into "Ada [x", and Enter submits it. A press alone leaves the count at 2; the
    // release makes it 3. The tap after quit must not run.
    const int code =
        Run("# a comment, then a blank line\n"
            "\n"
            "tap /UI Root/Panel/Start Button\n"
            "  tap \"/UI Root/Panel/Start Button\"  \n"
            "expect label /UI Root/Panel/title Tapped 2\n"
            "expect label /UI Root/Panel/title [333333]Tapped 2\n"
            "expect pref taps 2\n"
            "print label /UI Root/Panel/title\n"
            "print pref taps\n"
            "print pref nothing\n"
            "tap /UI Root/Panel/Name Field\n"
            "type Ada [x]\n"
            "key backspace\n"
            "key Enter\n"
            "expect pref name \"Ada [x\"\n"
            "drag /UI Root/Slider 120 -40\n"
            "expect pref dragX 120\n"
            "expect pref dragY -40\n"
            "swipe /UI Root/Slider left\n"
            "expect pref dragX -300\n"
            "press /UI Root/Panel/Start Button\n"
            "expect pref taps 2\n"
            "release /UI Root/Panel/Start Button\n"
            "expect pref taps 3\n"
            "wait 0.5\n"
            "frames 3\n"
            "pause 2\n"
            "expect pref pauses 1\n"
            "expect visible /UI Root/Panel/Start Button\n"
            "screenshot " +
                shot +
                "\n"
                "quit\n"
                "tap /UI Root/Panel/Start Button\n",
            screenshot);
    EXPECT_EQ(code, app::kScriptOk) << err.str();
    EXPECT_EQ(out.str(), "[333333]Tapped 2\n2\n(not set)\n");
    EXPECT_EQ(prefs.GetInt("taps"), 3) << "nothing runs after quit";
    EXPECT_TRUE(e.quitRequested());
    EXPECT_TRUE(std::filesystem::exists(shot));
    // 32 frames of waiting and 3 more, besides the frames the touches took.
    EXPECT_GE(e.frameCount() - before, 35u);
    // Each frame advances the clock by 1/64 second, while pause 2 adds two seconds of real time
    // without frames. A run of 40 frames would end at 40 / 64 + 2 = 2.625.
    EXPECT_NEAR(e.realTime(), (e.frameCount() - before) / 64.0 + 2, 1e-9);
}

TEST_F(ScriptTest, AFailureNamesTheLineTheCommandAndWhatWasFound) {
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"expect label /UI Root/Panel/title Tapped 5",
         "line 1: expect label /UI Root/Panel/title Tapped 5: found \"[333333]Tapped 0\""},
        {"\n# two lines in\ntap /UI Root/Panel/Missing",
         "line 3: tap /UI Root/Panel/Missing: no object \"Missing\" under /UI Root/Panel (there: \"title\", "
         "\"Start Button\", \"Name Field\")"},
        {"tap /Nowhere/x", "no object \"Nowhere\" under the scene root"},
        {"expect visible /UI Root/Hidden", "the object is inactive"},
        {"tap /UI Root/Hidden", "inactive"},
        {"expect visible /UI Root/Faded", "fully transparent"},
        {"expect pref taps 5", "found no preference \"taps\""},
        {"tap /UI Root/Panel/Start Button\nexpect pref taps 5", "line 2: expect pref taps 5: found \"1\""},
        {"expect label /UI Root/Slider hello", "the object has no label"},
        {"screenshot x.png", "cannot take screenshots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Scene and streams are shared by all cases. Without clearing the preferences an earlier
        // tap could change the count that is found, and without emptying err an old message could
        // satisfy the search.
        prefs.DeleteAll();
        err.str("");
        EXPECT_EQ(Run(c.script), app::kScriptFailed);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

TEST_F(ScriptTest, DragsOntoAnObjectAndMovesAFingerThatIsDown) {
    // The slider stands 500 units under the button.
    EXPECT_EQ(Run("drag /UI Root/Slider onto /UI Root/Panel/Start Button\n"
                  "expect pref dragX 0\n"
                  "expect pref dragY 500\n"
                  "press /UI Root/Slider\n"
                  "move /UI Root/Panel/Name Field\n"
                  "move /UI Root/Panel/Start Button\n"
                  "release /UI Root/Slider\n"
                  "expect pref dragY 500\n"),
              app::kScriptOk)
        << err.str();
    // Only a finger that is down can move.
    err.str("");
    // The press in the script above belonged to another driver and was released there, so this one
    // starts with no finger down.
    EXPECT_EQ(Run("move /UI Root/Panel/Start Button\n"), app::kScriptFailed);
    EXPECT_NE(err.str().find("no finger is down"), std::string::npos) << err.str();
}

TEST_F(ScriptTest, AMalformedScriptStopsBeforeAnythingRuns) {
    // Beside wrong words and missing arguments, the table holds numbers outside the accepted
    // range. 5529601 is one more than 86400 seconds at 64 frames a second, 86400 * 64 = 5529600,
    // and the last number does not fit in 64 bits.
    const char* scripts[] = {
        "tap /UI Root/Panel/Start Button\njump /x",  // the tap must not happen
        "wait -1",
        "wait soon",
        "frames 2.5",
        "key F13",
        "drag /UI Root/Slider 10",
        "drag /UI Root/Slider onto",
        "drag onto /UI Root/Slider",
        "move",
        "swipe /UI Root/Slider sideways",
        "tap",
        "print colour x",
        "expect",
        "quit now",
        "type \"unclosed",
        "wait 1e10",
        "wait 86401",
        "pause 1e12",
        "pause 31536001",
        "frames 5529601",
        "frames 99999999999999999999999",
    };
    for (const char* s : scripts) {
        SCOPED_TRACE(s);
        err.str("");
        EXPECT_EQ(Run(s), app::kScriptUnreadable);
        EXPECT_NE(err.str().find("line "), std::string::npos) << err.str();
    }
    // The good tap in the first script left no count and no script advanced a frame, so a parse
    // error anywhere stops the script before its first command.
    EXPECT_FALSE(prefs.HasKey("taps"));
    EXPECT_EQ(e.frameCount(), 0u);
}

TEST(Script, AnErrorQuotesTheLineEscapedAndCut) {
    std::string binary = "\x01\x02\x1b[2J";
    // Adds 5000 control bytes, with 'x' in place of byte 10. That byte is a line feed, which would
    // end the line and leave a short one that needs no cutting.
    for (int i = 0; i < 5000; ++i) binary += static_cast<char>(i % 32 == 10 ? 'x' : i % 32);
    std::vector<app::ScriptCommand> commands;
    std::string error;
    ASSERT_FALSE(app::ParseScript(binary, commands, error));
    // An escape such as \x01 takes four characters for one byte, so the whole line would need many
    // thousands. Staying under 700 shows that the quote is cut.
    EXPECT_LT(error.size(), 700u) << error.size();
    EXPECT_NE(error.find("\\x01\\x02\\x1b[2J"), std::string::npos) << error;
    for (char ch : error) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << "a raw control byte";
}

TEST(Options, ParseTheCommandLine) {
    app::Options o;
    // Covers both spellings, a value as the next argument and a value after "=". A lone "-" has to
    // pass as the value of --script, although it starts like an option.
    auto r =
        app::ParseOptions({"--data-dir", "/tmp/q", "--config-url=https://example.org/c.json", "--seed", "42",
                           "--headless", "--script", "-", "--screenshot", "s.png", "--frames", "10"},
                          o);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(o.dataDir, "/tmp/q");
    EXPECT_EQ(o.configUrl, "https://example.org/c.json");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.frames, 10);

    app::Options s;
    ASSERT_TRUE(app::ParseOptions({"--script", "x.txt"}, s).ok);
    EXPECT_TRUE(s.headless) << "a script drives a headless run";

    // Covers an unknown option, a missing value, numbers that are not plain digits, a value given
    // to a plain switch, an empty value and an argument that belongs to no option.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},         {"--seed"},         {"--seed", "-1"}, {"--seed", "x"}, {"--frames", "-3"},
        {"--frames", "1e3"}, {"--headless=yes"}, {"--data-dir="},  {"stray"},
    };
    for (const auto& args : bad) {
        app::Options x;
        auto res = app::ParseOptions(args, x);
        EXPECT_FALSE(res.ok) << args[0];
        EXPECT_FALSE(res.error.empty());
    }
    // These are well-formed numbers just past a limit: 2^64 is one more than the largest unsigned
    // 64-bit value, and 2^31 one more than the largest signed 32-bit value. They need their own
    // message, so the text is checked too.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--seed", "18446744073709551616"},
                                                                  {"--frames", "2147483648"}}) {
        app::Options x;
        auto res = app::ParseOptions(args, x);
        EXPECT_FALSE(res.ok) << args[0];
        EXPECT_NE(res.error.find("is too large"), std::string::npos) << res.error;
    }
}

}  // namespace

/*
 * Reads a line-based script and plays it against a running engine as a user would. ParseScript
 * turns the text into commands and lets Check refuse a wrong shape, so that Execute can index
 * words and convert numbers without testing them again. The driver runs the commands in order
 * until quit, a failure or the end, and steps the engine after each touch or key so that the game
 * can react. pressedAt_ and pressing_ carry a held finger from press through move to release.
 */
#include "app/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>

#include "platform/services/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace app {

namespace {

// The carriage return is trimmed too, so scripts with Windows line ends parse the same. The result
// is a view into the caller's text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Fills two lists in step, one quoted flag per word, because later code treats a quoted word
// differently. "Main Menu" 5 gives the words Main Menu and 5 with the flags true and false, and ""
// gives an empty word.
bool Split(std::string_view s, std::vector<std::string>& words, std::vector<bool>& quoted,
           std::string& error) {
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ' || s[i] == '\t') {
            ++i;
            continue;
        }
        std::string w;
        // A quote opens only at the start of a word: ab"c d" becomes the two plain words ab"c and
        // d".
        if (s[i] == '"') {
            ++i;
            bool closed = false;
            while (i < s.size()) {
                char c = s[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Backslash n is a line break; before other characters the backslash just drops
                // out, which is how a quote or a backslash gets inside a quoted word.
                if (c == '\\' && i < s.size()) {
                    char n = s[i++];
                    w += n == 'n' ? '\n' : n;
                } else {
                    w += c;
                }
            }
            if (!closed) {
                error = "a quoted argument has no closing \"";
                return false;
            }
            quoted.push_back(true);
        } else {
            while (i < s.size() && s[i] != ' ' && s[i] != '\t') w += s[i++];
            quoted.push_back(false);
        }
        words.push_back(std::move(w));
    }
    return true;
}

// Takes the words from the first index up to but not including the second. Runs of blanks were
// lost in Split and come back as one space, so a name with double spaces has to be quoted.
std::string Join(const ScriptCommand& c, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to && i < c.words.size(); ++i) {
        if (i > from) out += ' ';
        out += c.words[i];
    }
    return out;
}

bool Number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole word must be a number, so 12px fails. The finite test turns away inf, nan and
    // values that overflow, such as 1e999.
    return end == s.c_str() + s.size() && std::isfinite(out);
}

bool Count(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number fail.
    errno = 0;
    out = std::strtol(s.c_str(), &end, 10);
    return end == s.c_str() + s.size() && errno != ERANGE;
}

// Names are stored in lower case, since FindKey lowers what it looks up. Names added here should
// also go into the message in Check.
const std::map<std::string, ui::Key>& KeyNames() {
    static const std::map<std::string, ui::Key> names = {
        {"backspace", ui::Key::Backspace},
        {"delete", ui::Key::Delete},
        {"enter", ui::Key::Enter},
        {"return", ui::Key::Enter},
        {"escape", ui::Key::Escape},
        {"esc", ui::Key::Escape},
        {"tab", ui::Key::Tab},
        {"space", ui::Key::Space},
        {"left", ui::Key::Left},
        {"right", ui::Key::Right},
        {"up", ui::Key::Up},
        {"down", ui::Key::Down},
        {"home", ui::Key::Home},
        {"end", ui::Key::End},
    };
    return names;
}

bool FindKey(std::string name, ui::Key& key) {
    // The cast to unsigned char is needed: tolower is undefined for the negative values that bytes
    // above 127 can have as char.
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    auto it = KeyNames().find(name);
    if (it == KeyNames().end()) return false;
    key = it->second;
    return true;
}

// Gives a unit vector in UI directions, where up is positive y. Drag turns it round for the
// window.
bool Direction(const std::string& d, eng::Vec2& v) {
    if (d == "left")
        v = {-1, 0};
    else if (d == "right")
        v = {1, 0};
    else if (d == "up")
        v = {0, 1};
    else if (d == "down")
        v = {0, -1};
    else
        return false;
    return true;
}

// The most a script may ask of the clocks: a day of game time, a year away from the game.
constexpr double kMaxWaitSeconds = 86400;
// 31536000 seconds. The messages in Check write these limits out as text, so both must change
// together.
constexpr double kMaxPauseSeconds = 365.0 * 86400;
// A day at 64 steps a second is 5529600 frames, which fits an int, so the casts in Execute lose
// nothing.
constexpr long kMaxFrames = 86400L * 64;

// A script line as a message quotes it: control bytes escaped, cut to a readable length.
std::string Shown(std::string_view line, size_t kMax = 120) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        // The length is tested before each byte and not within an escape, so the text can pass
        // kMax by up to three characters before the dots.
        if (out.size() >= kMax) {
            out += "...";
            break;
        }
        const unsigned char ch = static_cast<unsigned char>(line[i]);
        // A tab comes out as \x09. Bytes from 0x80 up are passed on unchanged, so that UTF-8 names
        // stay readable.
        if (ch < 0x20 || ch == 0x7f) {
            out += "\\x";
            out += hex[ch >> 4];
            out += hex[ch & 15];
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out;
}

// The largest size_t, which no word index can reach.
constexpr size_t kNoOnto = static_cast<size_t>(-1);

// Where an unquoted "onto" splits "drag PATH onto PATH".
size_t OntoWord(const ScriptCommand& c) {
    // The first plain onto splits the command. An object whose name contains that word can still
    // be dragged if its path is quoted.
    for (size_t i = 0; i < c.words.size(); ++i)
        if (c.words[i] == "onto" && !c.quoted[i]) return i;
    return kNoOnto;
}

// Checks the shape of one command; the message says what it should look like.
bool Check(const ScriptCommand& c, std::string& error) {
    const size_t n = c.words.size();
    // Sets the message and returns false, so "n >= 1 || usage(...)" is both the test and the
    // report.
    auto usage = [&](const char* form) {
        error = std::string("expected: ") + form;
        return false;
    };
    const std::string& v = c.verb;
    double d = 0;
    long l = 0;
    ui::Key key;
    eng::Vec2 dir;
    if (v == "tap" || v == "press" || v == "release") return n >= 1 || usage((v + " PATH").c_str());
    if (v == "drag") {
        const size_t onto = OntoWord(c);
        // Needs a word on each side. In "drag A onto B" the index is 1 of 3 words and passes; in
        // "drag A onto" 1 + 1 is not below 2, so it is refused.
        if (onto != kNoOnto) return (onto > 0 && onto + 1 < n) || usage("drag PATH onto PATH");
        // The last two words are the distance and everything before them is the path, so "drag
        // Level 3 40 0" moves the object Level 3 by 40 and 0.
        if (n < 3 || !Number(c.words[n - 2], d) || !Number(c.words[n - 1], d))
            return usage("drag PATH DX DY, or drag PATH onto PATH");
        return true;
    }
    if (v == "move") return n >= 1 || usage("move PATH");
    if (v == "swipe") {
        if (n < 2 || !Direction(c.words[n - 1], dir)) return usage("swipe PATH left|right|up|down");
        return true;
    }
    if (v == "type") return n >= 1 || usage("type TEXT");
    if (v == "key") {
        if (n != 1) return usage("key NAME");
        if (!FindKey(c.words[0], key)) {
            error = "unknown key '" + c.words[0] +
                    "'; keys: backspace, delete, enter, escape, tab, space, left, right, up, down, home, end";
            return false;
        }
        return true;
    }
    if (v == "wait") {
        if (n != 1 || !Number(c.words[0], d) || d < 0 || d > kMaxWaitSeconds)
            return usage("wait SECONDS (0 to 86400)");
        return true;
    }
    if (v == "pause") {
        if (n != 1 || !Number(c.words[0], d) || d < 0 || d > kMaxPauseSeconds)
            return usage("pause SECONDS (0 to 31536000)");
        return true;
    }
    if (v == "frames") {
        if (n != 1 || !Count(c.words[0], l) || l < 0 || l > kMaxFrames)
            return usage("frames N (0 to 5529600)");
        return true;
    }
    if (v == "screenshot") return n >= 1 || usage("screenshot FILE");
    if (v == "print") {
        if (n >= 2 && c.words[0] == "label") return true;
        if (n == 2 && c.words[0] == "pref") return true;
        return usage("print label PATH, or print pref KEY");
    }
    if (v == "expect") {
        // A path alone is enough: the expected text is then empty, which checks that a label shows
        // nothing.
        if (n >= 2 && c.words[0] == "label") return true;
        if (n >= 2 && c.words[0] == "pref") return true;
        if (n >= 2 && c.words[0] == "visible") return true;
        return usage("expect label PATH TEXT, expect pref KEY VALUE, or expect visible PATH");
    }
    if (v == "quit") return n == 0 || usage("quit");
    error = "unknown command '" + v +
            "'; commands: tap, press, release, drag, move, swipe, type, key, wait, frames, pause, "
            "screenshot, print, "
            "expect, quit";
    return false;
}

// The text of a preference as the script shows it; false when the key is not set.
bool PrefText(const svc::Prefs& prefs, const std::string& key, std::string& out) {
    if (!prefs.HasKey(key)) return false;
    static const std::string absent = "\x01(no text)";
    // The marker is the fallback for a key that holds no text. Getting it back means that the
    // value has to be read as a number; the leading control byte keeps it apart from ordinary
    // text.
    std::string s = prefs.GetString(key, absent);
    out = s != absent ? s : std::to_string(prefs.GetInt(key, 0));
    return true;
}

// Writes the quoted form that Split reads, so quotes, backslashes and line breaks turn back into
// the same text.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '"' || ch == '\\') out += '\\';
        if (ch == '\n') {
            out += "\\n";
            continue;
        }
        out += ch;
    }
    return out + "\"";
}

}  // namespace

bool ParseScript(std::string_view text, std::vector<ScriptCommand>& out, std::string& error) {
    out.clear();
    int lineNo = 0;
    size_t pos = 0;
    // The test includes the end position, and pos goes one past it after the last line. For the
    // four characters of quit the line ends at 4, pos becomes 5 and the loop stops, with or
    // without a final line break in the script.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        // Blank lines and comments are counted too, so the number in a message matches the file.
        ++lineNo;
        // A # starts a comment only as the first character of the trimmed line; further on it
        // belongs to an argument.
        if (line.empty() || line.front() == '#') continue;
        ScriptCommand c;
        c.line = lineNo;
        c.source = std::string(line);
        size_t space = line.find_first_of(" \t");
        c.verb = std::string(line.substr(0, space));
        std::string why;
        // The empty branch is deliberate: why is already filled, and control falls to the error
        // below, as it does when Check refuses.
        if (space != std::string_view::npos && !Split(line.substr(space), c.words, c.quoted, why)) {
        } else if (Check(c, why)) {
            out.push_back(std::move(c));
            continue;
        }
        // The commands of earlier lines stay in the list, so a caller must not run it after a
        // false result.
        error = "line " + std::to_string(lineNo) + ": " + Shown(line) + ": " + Shown(why, 400);
        return false;
    }
    return true;
}

// Keeps references to the engine and both streams, which must outlive the driver.
ScriptDriver::ScriptDriver(eng::Engine& engine, std::ostream& out, std::ostream& err, Screenshot screenshot)
    : engine_(engine), out_(out), err_(err), screenshot_(std::move(screenshot)) {}

int ScriptDriver::Run(std::string_view text) {
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!ParseScript(text, commands, error)) {
        err_ << "quorvel: script " << error << "\n";
        return kScriptUnreadable;
    }
    return Run(commands);
}

int ScriptDriver::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands) {
        // Handled here and not in Execute because it ends the run: the commands after it are
        // skipped and the result is success.
        if (c.verb == "quit") {
            engine_.Quit();
            return kScriptOk;
        }
        std::string found;
        // The first failure ends the run, since later commands would act on a scene in an
        // unexpected state.
        if (!Execute(c, found)) {
            err_ << "line " << c.line << ": " << Shown(c.source) << ": " << Shown(found, 400) << "\n";
            out_.flush();
            err_.flush();
            return kScriptFailed;
        }
        // A tap may itself make the game quit. That counts as success, and the commands left over
        // are not run, expect lines included.
        if (engine_.quitRequested()) return kScriptOk;
    }
    out_.flush();
    return kScriptOk;
}

// Fixed steps keep a script repeatable. The loop ends early once the game asks to quit.
void ScriptDriver::Frames(int n) {
    for (int i = 0; i < n && !engine_.quitRequested(); ++i) engine_.Step(kStep);
}

// Null means that found explains why. The engine's own lookup decides; the walk after it only
// builds the message. For /Menu/Play/Icon without a Play it names Play as missing under /Menu and
// lists the children that are there.
eng::Object* ScriptDriver::Resolve(const std::string& path, std::string& found) const {
    if (eng::Object* o = engine_.Find(path)) return o;
    // Say how far the path does lead, and what is there instead.
    std::string_view rest = path;
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    const eng::Object* at = nullptr;
    std::string walked;
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string name(rest.substr(0, slash));
        const eng::Object* next = nullptr;
        if (!at) {
            for (auto& r : engine_.roots())
                if (r->name() == name) next = r.get();
        } else {
            next = at->FindChild(name);
        }
        if (!next) {
            std::string options;
            auto add = [&](const eng::Object& o) {
                options += (options.empty() ? "" : ", ") + Quote(o.name());
            };
            if (!at)
                for (auto& r : engine_.roots()) add(*r);
            else
                for (auto& ch : at->children()) add(*ch);
            found = "no object " + Quote(name) + " under " + (at ? walked : std::string("the scene root")) +
                    (options.empty() ? " (it has no children)" : " (there: " + options + ")");
            return nullptr;
        }
        at = next;
        walked += "/" + name;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    // Reached when each part was found on the walk although the lookup failed, or when the path
    // has no parts at all.
    found = "no object at " + Quote(path);
    return nullptr;
}

// Separates path from text in "expect label PATH TEXT". The word at from must exist, which Check
// ensures for this command.
bool ScriptDriver::SplitPathAndText(const ScriptCommand& c, size_t from, eng::Object*& object,
                                    std::string& text, std::string& found) const {
    const size_t n = c.words.size();
    // A quoted path is taken as it stands, and the rest is the text.
    if (c.quoted[from]) {
        object = Resolve(c.words[from], found);
        text = (n == from + 2 && c.quoted[from + 1]) ? c.words[from + 1] : Join(c, from + 1, n);
        return object != nullptr;
    }
    // Without quotes the longest run of words that names an object is the path. For "Shop Title
    // Buy now" with an object Shop Title, the tries with four and three words fail, the one with
    // two succeeds, and the text is Buy now. Where the text could extend the path to another
    // object's name, the path must be quoted.
    for (size_t k = n; k > from; --k) {
        if (eng::Object* o = engine_.Find(Join(c, from, k))) {
            object = o;
            text = (n == k + 1 && c.quoted[k]) ? c.words[k] : Join(c, k, n);
            return true;
        }
    }
    // No run of words matched, so this call is made for its message alone.
    object = Resolve(c.words[from], found);
    return false;
}

bool ScriptDriver::Centre(eng::Object& o, eng::Vec2& window, std::string& found) const {
    ui::UI& ui = ui::UI::Of(engine_);
    ui::Root* root = o.GetComponentInParent<ui::Root>();
    // The camera of the object's own root comes first, since an object must be placed by the
    // camera that shows it; the general UI camera is the fallback.
    ui::Camera* camera = root && root->camera() ? root->camera() : ui.camera();
    if (!camera) {
        found = "there is no UI camera to place the touch";
        return false;
    }
    eng::Vec3 world = o.position();
    // An object's position need not be its middle, so for a widget the four corners are averaged.
    // Objects without a widget are touched at their position.
    if (auto* w = o.GetComponent<ui::Widget>()) {
        auto corners = w->worldCorners();
        world = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    }
    // Touches are given in window coordinates, so the point goes from world to screen and from
    // there to the window.
    window = camera->ScreenToWindow(camera->WorldToScreen(world).xy());
    return true;
}

void ScriptDriver::MoveFinger(eng::Vec2 from, eng::Vec2 to, int frames) {
    ui::UI& ui = ui::UI::Of(engine_);
    // Counts from 1 because the finger is already at the start. Four frames give a quarter, half,
    // three quarters and the full way, so the last move lands on the target.
    for (int i = 1; i <= frames; ++i) {
        ui.TouchMove(from + (to - from) * (float(i) / frames));
        Frames(1);
    }
}

bool ScriptDriver::Drag(eng::Object& o, eng::Vec2 deltaUI, int frames, std::string& found) {
    eng::Vec2 start;
    if (!Centre(o, start, found)) return false;
    ui::UI& ui = ui::UI::Of(engine_);
    ui::Camera* camera = ui.camera();
    // The script gives distances in UI units while touches are in pixels. At 2 pixels a unit, 10
    // units up become -20 in the window's y.
    const float ppu = camera ? camera->PixelsPerUIUnit() : 1.0f;
    // Window pixels run downwards.
    const eng::Vec2 delta{deltaUI.x * ppu, -deltaUI.y * ppu};
    ui.TouchDown(start);
    // The press gets a step of its own, so the game sees the finger down before it starts to move.
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
        ui.TouchMove(start + delta * (float(i) / frames));
        Frames(1);
    }
    // Lifts the finger where the last move left it.
    ui.TouchUp(start + delta);
    Frames(1);
    return true;
}

// Relies on Check having accepted the command: words are indexed, and the results of Number,
// Count, FindKey and Direction are ignored. On false, found holds the reason.
bool ScriptDriver::Execute(const ScriptCommand& c, std::string& found) {
    const size_t n = c.words.size();
    const std::string& v = c.verb;
    ui::UI& ui = ui::UI::Of(engine_);
    auto whole = [&](size_t from, size_t to) {
        return (to == from + 1 && c.quoted[from]) ? c.words[from] : Join(c, from, to);
    };
    auto object = [&](size_t from, size_t to) -> eng::Object* {
        eng::Object* o = Resolve(whole(from, to), found);
        if (o && !o->activeInHierarchy()) {
            found = "the object is inactive, so a touch cannot reach it";
            return nullptr;
        }
        return o;
    };

    if (v == "tap" || v == "press") {
        eng::Object* o = object(0, n);
        eng::Vec2 at;
        if (!o || !Centre(*o, at, found)) return false;
        ui.TouchDown(at);
        Frames(1);
        // A tap lifts the finger one frame after it went down. A press leaves it down and
        // remembers the place for move and release.
        if (v == "tap") {
            ui.TouchUp(at);
            Frames(1);
        } else {
            pressedAt_ = at;
            pressing_ = true;
        }
        return true;
    }
    if (v == "release") {
        // Uses Resolve and not the object helper, so the finger can still be lifted when the
        // object became inactive while it was held.
        eng::Object* o = Resolve(whole(0, n), found);
        eng::Vec2 at = pressedAt_;
        if (!o) return false;
        // A held finger is lifted where it is, not at the centre of the named object; that centre
        // is used only when nothing was pressed before.
        if (!pressing_ && !Centre(*o, at, found)) return false;
        ui.TouchUp(at);
        pressing_ = false;
        Frames(1);
        return true;
    }
    if (v == "drag" && OntoWord(c) != kNoOnto) {
        const size_t onto = OntoWord(c);
        eng::Object* from = object(0, onto);
        // Leaves before the second path is resolved, so that the message about the first one is
        // not overwritten.
        if (!from) return false;
        eng::Object* to = object(onto + 1, n);
        eng::Vec2 start, end;
        // Both centres are worked out before the touch begins, so the finger heads for the place
        // where the target was at the start, even if it moves during the drag.
        if (!to || !Centre(*from, start, found) || !Centre(*to, end, found)) return false;
        ui.TouchDown(start);
        Frames(1);
        MoveFinger(start, end, kDragFrames);
        ui.TouchUp(end);
        Frames(1);
        return true;
    }
    if (v == "move") {
        if (!pressing_) {
            found = "no finger is down; press an object first";
            return false;
        }
        eng::Object* to = object(0, n);
        eng::Vec2 end;
        if (!to || !Centre(*to, end, found)) return false;
        MoveFinger(pressedAt_, end, kDragFrames);
        // A release now lifts the finger where it went.
        pressedAt_ = end;
        return true;
    }
    if (v == "drag" || v == "swipe") {
        // The number of words after the path: two distances for a drag, one direction for a swipe.
        const size_t tail = v == "drag" ? 2 : 1;
        eng::Object* o = object(0, n - tail);
        if (!o) return false;
        eng::Vec2 delta;
        int frames = kDragFrames;
        if (v == "drag") {
            double dx = 0, dy = 0;
            Number(c.words[n - 2], dx);
            Number(c.words[n - 1], dy);
            delta = {float(dx), float(dy)};
        } else {
            Direction(c.words[n - 1], delta);
            // The direction has length 1, so this makes the swipe kSwipeLength UI units long.
            delta = delta * kSwipeLength;
            frames = 4;  // a swipe is quick
        }
        return Drag(*o, delta, frames, found);
    }
    if (v == "type") {
        ui.TypeText(whole(0, n));
        Frames(1);
        return true;
    }
    if (v == "key") {
        ui::Key key = ui::Key::None;
        FindKey(c.words[0], key);
        ui.KeyPress(key);
        Frames(1);
        return true;
    }
    if (v == "wait") {
        double s = 0;
        Number(c.words[0], s);
        // Rounds up to whole steps: 0.1 s is 6.4 steps and runs 7. The small subtraction keeps an
        // exact length such as 0.5 s at 32 steps, even if the division comes out a trace too high.
        Frames(static_cast<int>(std::ceil(s / kStep - 1e-9)));
        return true;
    }
    if (v == "frames") {
        long frames = 0;
        Count(c.words[0], frames);
        Frames(static_cast<int>(std::min<long>(frames, std::numeric_limits<int>::max())));
        return true;
    }
    if (v == "pause") {
        double s = 0;
        Number(c.words[0], s);
        // Time moves on between Pause and Resume without a single step, so the game meets the gap
        // all at once when it resumes, as after a stay in the background.
        engine_.Pause();
        if (auto* clocks = engine_.manualClocks()) clocks->Advance(s);
        engine_.Resume();
        return true;
    }
    if (v == "screenshot") {
        // The driver can be built with an empty screenshot function, and calling that would throw.
        if (!screenshot_) {
            found = "this run cannot take screenshots";
            return false;
        }
        std::string error;
        if (!screenshot_(whole(0, n), error)) {
            found = "the screenshot was not written: " + error;
            return false;
        }
        return true;
    }
    if (v == "print" || v == "expect") {
        const std::string& what = c.words[0];
        if (what == "pref") {
            auto* prefs = engine_.Service<svc::Prefs>();
            if (!prefs) {
                found = "there is no preference store";
                return false;
            }
            // The key is exactly one word, so a key with spaces needs quotes. What follows it in
            // an expect is the value.
            const std::string& key = c.words[1];
            std::string value;
            const bool set = PrefText(*prefs, key, value);
            if (v == "print") {
                // Printing an unset key is not a failure, whereas expecting one is.
                out_ << (set ? value : "(not set)") << "\n";
                return true;
            }
            const std::string want = whole(2, n);
            if (!set) {
                found = "found no preference " + Quote(key);
                return false;
            }
            // Numbers are compared as text too: a stored 7 matches 7 but not 07.
            if (value != want) {
                found = "found " + Quote(value);
                return false;
            }
            return true;
        }
        if (what == "label") {
            eng::Object* o = nullptr;
            std::string want;
            // For print all the remaining words are the path; only expect has a text to split off.
            if (v == "print") {
                o = Resolve(whole(1, n), found);
            } else if (!SplitPathAndText(c, 1, o, want, found)) {
                return false;
            }
            if (!o) return false;
            auto* label = o->GetComponent<ui::Label>();
            if (!label) {
                found = "the object has no label";
                return false;
            }
            if (v == "print") {
                out_ << label->text() << "\n";
                return true;
            }
            // The text as written, or as the player reads it without the colour codes.
            if (label->text() != want && ui::StripColorCodes(label->text()) != want) {
                found = "found " + Quote(label->text());
                return false;
            }
            return true;
        }
        // expect visible
        eng::Object* o = Resolve(whole(1, n), found);
        if (!o) return false;
        if (!o->activeInHierarchy()) {
            found = "the object is inactive";
            return false;
        }
        // Looks from the object upwards for the nearest one with a Visual and judges by that one's
        // final alpha. When there is none up to the root, being active is enough.
        for (eng::Object* at = o; at; at = at->parent()) {
            if (ui::Visual* visual = ui::Visual::Of(*at)) {
                const float alpha = visual->finalAlpha();
                // A tiny limit instead of zero, so that a fade that stops just short of zero still
                // counts as transparent.
                if (alpha <= 0.001f) {
                    found =
                        "the object is active but fully transparent (alpha " + std::to_string(alpha) + ")";
                    return false;
                }
                break;
            }
        }
        return true;
    }
    // Parsed commands do not get here, since Check knows the same verbs and Run handles quit. It
    // catches a command list that was built by hand.
    found = "unknown command";
    return false;
}

}  // namespace app

// The headless script driver: one command a line, run against the engine on the fixed step.
// Touches go through the UI toolkit's input queue at the named widget's screen centre, then
// frames are stepped so that they are delivered. README.md documents the language.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"

namespace app {

// A script's result, which is also the program's exit code.
enum ScriptExit { kScriptOk = 0, kScriptFailed = 1, kScriptUnreadable = 2 };

struct ScriptCommand {
    int line = 0;
    std::string source;  // the line as written, for messages
    std::string verb;
    std::vector<std::string> words;  // the arguments split at spaces; quoted ones kept whole
    std::vector<bool> quoted;
};

// Parses the whole text first, so that a misspelt command stops the run before it starts.
// On failure error names the line.
bool ParseScript(std::string_view text, std::vector<ScriptCommand>& out, std::string& error);

class ScriptDriver {
  public:
    // Writes a PNG of the scene; false with a reason when it could not.
    using Screenshot = std::function<bool(const std::string& file, std::string& error)>;

    ScriptDriver(eng::Engine& engine, std::ostream& out, std::ostream& err, Screenshot screenshot = {});

    // Runs the script text; returns a ScriptExit code. Stops at the first failure or at quit.
    int Run(std::string_view text);
    int Run(const std::vector<ScriptCommand>& commands);

    // The fixed step of a headless run.
    static constexpr double kStep = 1.0 / 64.0;
    // Frames a drag takes from press to release, and a swipe's length in UI units.
    static constexpr int kDragFrames = 8;
    static constexpr float kSwipeLength = 300;

  private:
    bool Execute(const ScriptCommand& c, std::string& found);
    void Frames(int n);
    eng::Object* Resolve(const std::string& path, std::string& found) const;
    // Splits "PATH TEXT..." where PATH may hold spaces: the longest run of words naming an object.
    bool SplitPathAndText(const ScriptCommand& c, size_t from, eng::Object*& object, std::string& text,
                          std::string& found) const;
    bool Centre(eng::Object& o, eng::Vec2& window, std::string& found) const;
    bool Drag(eng::Object& o, eng::Vec2 deltaUI, int frames, std::string& found);
    // The finger, already down, moves in a straight line over the frames (one move a frame).
    void MoveFinger(eng::Vec2 from, eng::Vec2 to, int frames);

    eng::Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
    Screenshot screenshot_;
    eng::Vec2 pressedAt_;
    bool pressing_ = false;
};

}  // namespace app

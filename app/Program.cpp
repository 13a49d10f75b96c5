/*
 * Takes the program from its arguments to its exit code. Main parses the options, reads the script
 * text and claims the data folder before it opens the log, then hands over to RunHeadless or
 * RunWindow. Both make an engine, install the services before loading the scene, step it, take the
 * screenshot if one was asked for, and destroy the engine before they return. That order matters:
 * the window, the folder lock and the log sinks must all outlast the engine that uses them.
 */
#include "app/Program.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "app/Script.h"
#include "platform/engine/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/FolderLock.h"
#include "platform/services/SqlitePrefs.h"

namespace app {

namespace {

// The log goes to stderr and to a file in the data folder while the run lasts.
class LogSinks {
  public:
    explicit LogSinks(const Options& options) {
        stderr_ = eng::Log::AddSink([](eng::LogLevel, std::string_view line) {
            std::cerr.write(line.data(), std::streamsize(line.size()));
            std::cerr << '\n';
        });
        const auto dir = svc::DiskDataFolder::DesktopPath(options.dataDir);
        // With an error code, a folder that cannot be made does not throw. The file then fails to
        // open and the run logs to stderr alone.
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        file_ = std::make_unique<std::ofstream>(dir / "quorvel.log", std::ios::app);
        if (*file_) {
            // The sink holds a bare pointer to the stream that file_ owns. The destructor removes
            // the sink in its body, before the members are destroyed, so no line can reach a dead
            // stream.
            auto* f = file_.get();
            fileSink_ = eng::Log::AddSink([f](eng::LogLevel, std::string_view line) {
                f->write(line.data(), std::streamsize(line.size()));
                *f << '\n';
                // Flushing at each line keeps the log complete up to the last message if the
                // program dies.
                f->flush();
            });
        }
    }
    ~LogSinks() {
        eng::Log::RemoveSink(stderr_);
        // The id is still 0 when the file did not open, and then there is no sink to remove.
        if (fileSink_) eng::Log::RemoveSink(fileSink_);
    }

  private:
    int stderr_ = 0, fileSink_ = 0;
    std::unique_ptr<std::ofstream> file_;
};

// Reads the whole stream; false when it cannot be read at all (a folder, a closed descriptor).
bool ReadAll(std::istream& in, std::string& text) {
    std::ostringstream s;
    // Empty input leaves failbit set on s, a read error on in: only the second is a failure.
    in.peek();
    // An empty stream reaches its end at the peek and passes with empty text. A stream that failed
    // without reaching the end, such as a file that never opened, is refused.
    if (in.bad() || (in.fail() && !in.eof())) return false;
    if (!in.eof()) s << in.rdbuf();
    if (in.bad()) return false;
    text = s.str();
    return true;
}

// On false, error holds a message for the user.
bool ReadScript(const std::string& name, std::istream& in, std::string& text, std::string& error) {
    if (name == "-") {
        // A stream on standard input does not tell a closed or folder descriptor from empty input.
        struct stat st {};
        // Descriptor 0 is examined only when the stream really is std::cin; a caller that passes
        // its own stream for "-" skips both tests.
        if (&in == &std::cin && ::fstat(0, &st) != 0) {
            error = "cannot read the script from standard input: it is closed";
            return false;
        }
        if (&in == &std::cin && S_ISDIR(st.st_mode)) {
            error = "cannot read the script from standard input: it is a folder";
            return false;
        }
        if (!ReadAll(in, text)) {
            error = "cannot read the script from standard input";
            return false;
        }
        return true;
    }
    std::error_code ec;
    // Tested before the open, because opening a folder for reading can succeed on Linux. A missing
    // file gives false here and is reported by the open below.
    if (std::filesystem::is_directory(name, ec)) {
        error = "cannot read the script " + name + ": it is a folder";
        return false;
    }
    std::ifstream f(name, std::ios::binary);
    if (!f) {
        error = "cannot read the script " + name + ": " + std::strerror(errno);
        return false;
    }
    if (!ReadAll(f, text)) {
        error = "cannot read the script " + name;
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<eng::Engine> MakeEngine(const Options& options, Mode mode) {
    eng::EngineOptions eo;
    // Headless runs get a fixed seed so that they can be repeated. For a window, 32 random bits
    // fill the upper half and the steady clock is mixed in with xor.
    if (options.seed)
        eo.seed = *options.seed;
    else if (mode == Mode::Headless)
        eo.seed = 1;
    else
        eo.seed = (uint64_t(std::random_device{}()) << 32) ^
                  uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    // Headless leaves the clocks unset and gets the manual ones, which the script's pause command
    // moves forward by hand.
    if (mode == Mode::Window) eo.clocks = std::make_unique<eng::SystemClocks>();
    return std::make_unique<eng::Engine>(std::move(eo));
}

int RunHeadless(const Options& options, const std::optional<std::string>& script, std::ostream& out,
                std::ostream& err) {
    std::vector<ScriptCommand> commands;
    if (script) {
        std::string error;
        // The whole script is parsed before an engine exists, so a mistake on its last line means
        // that none of it runs.
        if (!ParseScript(*script, commands, error)) {
            err << "quorvel: script " << error << "\n";
            return kScriptUnreadable;
        }
    }
    auto engine = MakeEngine(options, Mode::Headless);
    InstallServices(*engine, options, Mode::Headless);
    engine->LoadScene(BuildMainScene);
    // A script starts on the untouched scene unless --frames says otherwise. Without a script one
    // frame runs, so that a screenshot has something to show.
    const int frames = options.frames.value_or(script ? 0 : 1);
    for (int i = 0; i < frames && !engine->quitRequested(); ++i) engine->Step(ScriptDriver::kStep);

    // Serves both the script's screenshot command and the --screenshot option. It refers to the
    // engine pointer, so it must not be called after the reset below.
    auto screenshot = [&engine](const std::string& file, std::string& error) {
        return render::SaveScreenshot(*engine, kHeadlessWidth, kHeadlessHeight, file, error);
    };
    int code = kScriptOk;
    if (script) {
        ScriptDriver driver(*engine, out, err, screenshot);
        code = driver.Run(commands);
    }
    // After a failed script there is no final screenshot, and the script's own exit code is kept.
    if (code == kScriptOk && !options.screenshot.empty()) {
        std::string error;
        if (!screenshot(options.screenshot, error)) {
            err << "quorvel: the screenshot was not written: " << error << "\n";
            code = kScriptFailed;
        }
    }
    out.flush();
    // Quit, then the engine's systems see OnQuit (the preferences are committed) as it goes.
    engine->Quit();
    engine.reset();
    return code;
}

int RunWindow(const Options& options, std::ostream& err) {
    // Declared before the engine, which keeps a pointer to it as one of its systems.
    render::Window window;
    std::string error;
    if (!window.Open({}, error)) {
        err << "quorvel: " << error << "\n";
        return 1;
    }
    auto engine = MakeEngine(options, Mode::Window);
    InstallServices(*engine, options, Mode::Window, &window);
    engine->LoadScene(BuildMainScene);

    // Without vsync the loop keeps to the display rate itself.
    const double frameTime = 1.0 / window.refreshRate();
    double last = engine->realTime();
    int frames = 0;
    bool wasPaused = false;
    while (!engine->quitRequested()) {
        window.PumpEvents(*engine);
        // Asked again because the events just handled may have closed the window; without this one
        // more frame would run.
        if (engine->quitRequested()) break;
        if (engine->paused()) {
            wasPaused = true;
            // Waits up to 100 ms for an event instead of spinning. The null pointer leaves the
            // event in the queue, where the next PumpEvents finds it.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        const double now = engine->realTime();
        // The first frame after a pause gets a normal delta, not the time spent away.
        double dt = wasPaused ? frameTime : now - last;
        wasPaused = false;
        // A stall is cut to a tenth of a second, so a 2 s hang moves the game by 0.1 s and not by
        // one huge step. The lower bound guards against a negative delta.
        dt = std::clamp(dt, 0.0, 0.1);
        last = now;
        engine->Step(dt);
        if (options.frames && ++frames >= *options.frames) break;
        // A presented frame waited for vsync; an unchanged frame was not presented, so the loop
        // keeps the display rate itself.
        if (!window.vsync() || !window.presented()) {
            // At 60 Hz a frame has about 16.7 ms; if 5 ms are spent, the remaining 11.7 ms become
            // a delay of 11, since the cast drops the fraction.
            const double spent = engine->realTime() - now;
            if (spent < frameTime) SDL_Delay(Uint32((frameTime - spent) * 1000));
        }
    }
    int code = 0;
    // Taken before Quit, while the engine still holds the scene.
    if (!options.screenshot.empty() && !window.SaveScreenshot(*engine, options.screenshot, error)) {
        err << "quorvel: the screenshot was not written: " << error << "\n";
        code = 1;
    }
    engine->Quit();
    engine.reset();
    return code;
}

int Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    Options options;
    const ParseResult parsed = ParseOptions(args, options);
    if (!parsed.ok) {
        err << "quorvel: " << parsed.error << "\n";
        return 2;
    }
    if (options.help) {
        out << UsageText();
        return 0;
    }
    // An empty script file still counts as a script: the optional then holds empty text, and
    // RunHeadless runs no frame of its own.
    std::optional<std::string> script;
    if (!options.script.empty()) {
        std::string text, error;
        if (!ReadScript(options.script, in, text, error)) {
            err << "quorvel: " << error << "\n";
            return 2;
        }
        script = std::move(text);
    }
    // One run per data folder: a second one would overwrite the first one's changes.
    const auto dir = svc::DiskDataFolder::DesktopPath(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Checks the same file name that InstallServices opens. The message takes off 17 characters
    // for the file name and the journal suffix that SQLite adds, so the limit it shows is for the
    // folder alone.
    if (!svc::SqlitePrefs::PathFits(dir / svc::kPrefsFileName)) {
        err << "quorvel: the data folder path is too long to keep preferences in (at most "
            << svc::SqlitePrefs::kMaxPathLength - std::strlen("/prefs.db-journal")
            << " characters): " << dir.string() << "\n";
        return 2;
    }
    std::unique_ptr<svc::FolderLock> lock;
    std::string why;
    // Only InUse stops the run. The lock object lives until Main returns, which is after the
    // engine has been destroyed.
    if (svc::FolderLock::Take(dir, lock, why) == svc::FolderLock::Result::InUse) {
        err << "quorvel: the data folder " << dir.string() << " is in use by another quorvel run\n";
        return kFolderInUse;
    }
    // Opened after the lock, so a refused run does not write into the log of the run that holds
    // the folder.
    LogSinks logs(options);
    return options.headless ? RunHeadless(options, script, out, err) : RunWindow(options, err);
}

}  // namespace app

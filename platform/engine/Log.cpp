/*
 * Hands each log line to every callback in a process-wide table keyed by integer id, or to stderr
 * while that table is empty. The file, stderr and capture sinks are ordinary entries added through
 * AddSink, and a capture removes its own entry when it is destroyed.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <map>
#include <memory>

namespace eng {

namespace {
struct Sinks {
    std::map<int, Log::Sink> sinks;
    int next = 1;
};
// Built on first use, so logging also works from the constructors of other static objects.
Sinks& State() {
    static Sinks s;
    return s;
}
const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.sinks.empty()) {
        // The explicit length is needed because a string_view need not end in a null.
        std::fprintf(stderr, "%s%.*s\n", LevelTag(level), static_cast<int>(text.size()), text.data());
        return;
    }
    // Copy so a sink may detach itself while being called.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    int id = s.next++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}

bool Log::AddFileSink(const std::string& path) {
    // Shared because std::function needs a copyable callable and Write copies the whole table; the
    // file closes with the last copy.
    std::shared_ptr<FILE> file(std::fopen(path.c_str(), "a"), [](FILE* f) {
        if (f) std::fclose(f);
    });
    if (!file) return false;
    AddSink([file](LogLevel level, std::string_view text) {
        std::fprintf(file.get(), "%s%.*s\n", LevelTag(level), static_cast<int>(text.size()), text.data());
        // Flushed per line, so lines already written survive a crash of the process.
        std::fflush(file.get());
    });
    return true;
}

void Log::AddStderrSink() {
    AddSink([](LogLevel level, std::string_view text) {
        std::fprintf(stderr, "%s%.*s\n", LevelTag(level), static_cast<int>(text.size()), text.data());
    });
}

LogCapture::LogCapture() {
    id_ = Log::AddSink([this](LogLevel, std::string_view text) { lines_.emplace_back(text); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
}

int LogCapture::Count(std::string_view substring) const {
    int n = 0;
    for (auto& line : lines_)
        if (line.find(substring) != std::string::npos) ++n;
    return n;
}

}  // namespace eng

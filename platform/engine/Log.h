// The process log. Lines go to every attached sink: stderr and a log file in the desktop
// program, an in-memory capture in tests. Callers add the system's own prefixes ("[VESK] ").
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveSink. With no sink attached, lines go to stderr.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Appends to a file (created if missing); false when it cannot be opened.
    static bool AddFileSink(const std::string& path);
    static void AddStderrSink();
};

// Records every line written while it lives; tests read lines() or count matches.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    int Count(std::string_view substring) const;
    bool Contains(std::string_view substring) const { return Count(substring) > 0; }
    void Clear() { lines_.clear(); }

  private:
    int id_;
    std::vector<std::string> lines_;
};

}  // namespace eng

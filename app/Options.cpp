/*
 * Turns the command line into an Options record in one pass from left to right, stopping at the
 * first problem with a message for the user. A value may be the next argument or follow an equals
 * sign, so --seed 7 and --seed=7 mean the same. When an option is repeated, the last value wins.
 * Fields set before an error stay set, so a caller must look at ok before it uses the record.
 */
#include "app/Options.h"

#include <charconv>
#include <limits>
#include <set>

namespace app {

namespace {

// TooLarge is kept apart from Malformed so that the message can name the highest value allowed.
enum class Number { Ok, Malformed, TooLarge };

template <class T>
Number ParseNumber(const std::string& text, T& out) {
    if (text.empty() || text[0] == '+') return Number::Malformed;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // This test comes before the range test, so 99999999999x is reported as malformed and not as
    // too large: from_chars stops at the x even when the digits overflow.
    if (end != text.data() + text.size()) return Number::Malformed;
    // A number too far below zero counts as malformed, because the message for TooLarge quotes the
    // maximum.
    if (ec == std::errc::result_out_of_range) return text[0] == '-' ? Number::Malformed : Number::TooLarge;
    return ec == std::errc() ? Number::Ok : Number::Malformed;
}

}  // namespace

std::string UsageText() {
    return "usage: quorvel [options]\n"
           "  --data-dir DIR      keep preferences, cache and logs in DIR (default $XDG_DATA_HOME/quorvel)\n"
           "  --config-url URL    download the game configuration from URL\n"
           "  --seed N            seed the random source with N\n"
           "  --headless          run without a window on a fixed step of 1/64 s\n"
           "  --script FILE       drive a headless run with the commands in FILE (- for standard input)\n"
           "  --screenshot FILE   save a PNG of the screen when the run ends\n"
           "  --frames N          run N frames (before the script when headless), then end\n"
           "  --help              show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args, Options& out) {
    static const std::set<std::string> withValue = {"--data-dir", "--config-url", "--seed",
                                                    "--script",   "--screenshot", "--frames"};
    auto fail = [](std::string text) { return ParseResult{false, std::move(text)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only the first equals sign splits, so --data-dir=a=b gives the name --data-dir and the
        // value a=b.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (name == "--headless" || name == "--help" || name == "-h") {
            if (value) return fail("option " + name + " takes no value");
            (name == "--headless" ? out.headless : out.help) = true;
            continue;
        }
        if (!withValue.count(name)) return fail("unknown option '" + args[i] + "' (see quorvel --help)");
        if (!value) {
            if (i + 1 >= args.size()) return fail("option " + name + " needs a value");
            // The next argument is taken whatever it looks like, which lets --script - through.
            // Moving i on keeps it from being read as an option itself.
            value = args[++i];
        }
        const std::string& v = *value;
        // An empty field in Options means that the option was not given, so an explicit empty
        // value is refused in both spellings.
        if (v.empty()) return fail("option " + name + " needs a value");
        if (name == "--data-dir") {
            out.dataDir = v;
        } else if (name == "--config-url") {
            out.configUrl = v;
        } else if (name == "--seed") {
            uint64_t seed = 0;
            const Number n = ParseNumber(v, seed);
            if (n == Number::TooLarge)
                return fail("--seed " + v + " is too large (at most " +
                            std::to_string(std::numeric_limits<uint64_t>::max()) + ")");
            if (n != Number::Ok) return fail("--seed needs a whole number from 0 up, not '" + v + "'");
            out.seed = seed;
        } else if (name == "--script") {
            out.script = v;
        } else if (name == "--screenshot") {
            out.screenshot = v;
        } else if (name == "--frames") {
            int frames = 0;
            const Number n = ParseNumber(v, frames);
            if (n == Number::TooLarge)
                return fail("--frames " + v + " is too large (at most " +
                            std::to_string(std::numeric_limits<int>::max()) + ")");
            // -5 is a valid int and parses as Ok, so the sign needs its own test. The seed is
            // unsigned, and there the parser refuses the minus itself.
            if (n != Number::Ok || frames < 0)
                return fail("--frames needs a whole number from 0 up, not '" + v + "'");
            out.frames = frames;
        }
    }
    if (!out.script.empty()) out.headless = true;  // a script always drives the headless run
    return {};
}

}  // namespace app

// The toolkit's assertion, tracing components, the splash scene's timed load, and text, date
// and data conversions.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <locale>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Dates.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/services/Json.h"

namespace Pellum {

class PLDebug {
  public:
    // Writes "Bad assertion: " + log and asks for a debug break when condition is false.
    static void Assert(bool condition, std::string_view log);
    // What a debug break does; nothing unless the program or a test sets it.
    static inline std::function<void()> debugBreak;
};

}  // namespace Pellum

// Logs "[TEMP] Enabled" and "[TEMP] Disabled" with the object's path each time it switches.
class TraceEnabled : public eng::Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class DebugOnEnable : public eng::Component {
  protected:
    void OnEnable() override;
};

// After delay seconds of game time, loads the scene named level: the template registered under
// that name, built at the end of the frame in place of the current scene.
class TimedLoadLevel : public eng::Component {
  public:
    float delay = 3;
    std::string level;

  protected:
    void Start() override;

  private:
    static eng::Routine LoadAfter(float delay, std::string level);
};

// Runs a requested scene load at the end of the frame, after every routine of that frame.
class SceneLoadQueue : public eng::System {
  public:
    // Made before the frame in which it is needed: a frame runs the systems it began with.
    static SceneLoadQueue& Of(eng::Engine& engine);
    void Request(std::string level) { pending_ = std::move(level); }
    void OnFrameEnd(eng::Engine& engine) override;

  private:
    std::optional<std::string> pending_;
};

// Collects the texts of the labels in the loaded scene's active objects, by object path.
class SpitLabelsIntoTextFile : public eng::Component {
  public:
    std::string parsedData;
    void Parse();
};

class DateUtilities {
  public:
    static const std::array<const char*, 12> months;

    // "m:ss.mmm" below an hour, "h:mm:ss.mmm" from an hour on.
    static std::string FormatGameTime(quorvel::Ticks span);
    // "1d 02h 05m " style, leaving out parts that are 0; empty below one second.
    static std::string FormatTimeSpanExpiration(quorvel::Ticks span);
    static std::string FormatExpiration(quorvel::DateTime until);
    static std::string FormatTimeSpanDHMMSS(quorvel::Ticks span);
    // months[i - 1]; std::out_of_range outside 1 to 12.
    static std::string MonthForIndex(int i);
    // "Mar '17" in local time.
    static std::string FormatAsAbbreviatedMonth(quorvel::DateTime date);
    static quorvel::DateTime DateTimeFromUnixTime(int64_t seconds);
    // From the date's instant, a tie going to the even number.
    static int64_t DateTimeToUnixTime(quorvel::DateTime date);
    static int64_t DateTimeToUnixTimeMilliseconds(quorvel::DateTime date);
};

class JSONUtils {
  public:
    using Map = std::map<std::string, svc::json::Json, std::less<>>;
    // The top-level object's members; empty, with a log line, for text that is not an object.
    static Map ParseJSON(std::string_view json);
    // Calls action with the value's text (a string's own text, any other value as JSON).
    static void GetAsStringIfContainsKey(const Map& map, std::string_view paramName,
                                         const std::function<void(const std::string&)>& action);
};

// Records opt in by their Bind field list (see platform/services/Json.h); a derived record's Bind
// lists its base's fields too.
class SerializerUtilities {
  public:
    using Map = std::map<std::string, svc::json::Json, std::less<>>;

    // Each bound field's value by field name; a field holding no value (an empty optional) is left
    // out. Nested records and lists come as JSON, where empty optionals stay null.
    template <svc::json::detail::Record T>
    static Map Serialize(const T& record) {
        Map map;
        Collector collector{map};
        // Bind only reads the fields when given a collector.
        const_cast<T&>(record).Bind(collector);
        return map;
    }

  private:
    struct Collector {
        Map& map;
        template <class F>
        void operator()(std::string_view name, const F& field) {
            svc::json::Json value = svc::json::detail::WriteValue(field);
            if (!value.is_null()) map.insert_or_assign(std::string(name), std::move(value));
        }
    };
};

class PriceParser {
  public:
    // Whole cents from a price in the desktop's currency style (MonetaryLocale). No value for
    // text that does not read in that style.
    static std::optional<int64_t> Parse(std::string_view price);
    // The same in the currency style of locale: its symbol where the style puts it (it may be
    // left out where the style sets no blank beside it), signs, grouping and decimal point, with
    // exactly its number of decimals or none; a third decimal rounds half to even. Surrounding
    // blanks are ignored.
    static std::optional<int64_t> Parse(std::string_view price, const std::locale& locale);
    // The locale LC_ALL, else LC_MONETARY, else LANG names, for its monetary category. The C
    // locale (also when none is set, or the named one is not installed) leaves the currency
    // style unset, so it reads prices as "1,234.56": "." before two decimals, "," grouping.
    static std::locale MonetaryLocale();
    // Whole cents from a price text: only "0123456789,." are kept and "," reads as "."; a
    // third decimal rounds half to even. No value for text that does not read as a number.
    static std::optional<int64_t> ParseManual(std::string_view price);
};

/*
 * Holds debugging components, a delayed scene change, and text helpers for dates, JSON and prices.
 * For a scene change, TimedLoadLevel waits, then hands a name to SceneLoadQueue, which does the
 * load at the end of a frame. Prices are read either by hand or through a locale's money rules,
 * and both ways end in whole cents with exact halves rounded to even.
 */
#include "foundation/Debug.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ios>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/ui/Label.h"

namespace Pellum {

// A failed condition is logged and execution goes on, unless the optional debugBreak hook stops
// it.
void PLDebug::Assert(bool condition, std::string_view log) {
    if (condition) return;
    eng::Log::Info("Bad assertion: " + std::string(log));
    if (debugBreak) debugBreak();
}

}  // namespace Pellum

void TraceEnabled::OnEnable() {
    eng::Log::Info("[TEMP] Enabled (" + object().Path() + ")");
}

void TraceEnabled::OnDisable() {
    eng::Log::Info("[TEMP] Disabled (" + object().Path() + ")");
}

void DebugOnEnable::OnEnable() {
    eng::Log::Info("[TEMP] Enable Called");
}

void TimedLoadLevel::Start() {
    // Called for its side effect: the queue is registered before the wait begins.
    SceneLoadQueue::Of(engine());
    StartRoutine(LoadAfter(delay, level));
}

// The parameters are taken by value so that the coroutine keeps its own copies across the wait;
// references could dangle once Start has returned. After the wait it uses no member of the
// component.
eng::Routine TimedLoadLevel::LoadAfter(float delay, std::string level) {
    co_await eng::wait::Seconds{delay};
    SceneLoadQueue::Of(eng::Engine::Current()).Request(std::move(level));
}

SceneLoadQueue& SceneLoadQueue::Of(eng::Engine& engine) {
    SceneLoadQueue* queue = engine.Service<SceneLoadQueue>();
    // Creates the queue on first use, so callers get a reference without testing for null.
    return queue ? *queue : engine.Emplace<SceneLoadQueue>();
}

void SceneLoadQueue::OnFrameEnd(eng::Engine& engine) {
    if (!pending_) return;
    const std::string level = std::move(*pending_);
    // A moved-from optional still holds a value, so without the reset the request would be handled
    // again next frame. Clearing it before the load also means an unknown name is reported once.
    pending_.reset();
    if (!engine.templates().Has(level)) {
        eng::Log::Error("No scene is registered under \"" + level + "\"; the current scene stays");
        return;
    }
    // The callback captures the name by value and does not depend on this function's local still
    // existing when it runs.
    engine.LoadScene([level](eng::Engine& e) { e.Instantiate(level, nullptr); });
}

// Rebuilds parsedData from scratch with one entry per label found. A label "Title" with text
// "Play" under "Panel" under "Menu" gives "Menu.Panel.Title : Play".
void SpitLabelsIntoTextFile::Parse() {
    parsedData = "Localization Data \n";
    for (auto& root : engine().roots()) {
        std::vector<ui::Label*> labels;
        root->GetComponentsInChildren(labels);
        for (ui::Label* label : labels) {
            std::string path = label->object().name();
            // Walks up from the label and puts each parent's name in front, so the path reads from
            // the root down.
            for (const eng::Object* o = label->object().parent(); o; o = o->parent())
                path = o->name() + "." + path;
            parsedData += path + " : " + label->text() + "\n";
        }
    }
}

namespace {

constexpr int64_t kTicksPerMs = 10000;
constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

struct Parts {
    int64_t days, hours, minutes, seconds;
};

// Days are not capped, while the other fields are remainders: 93784 seconds give 1 day, 2 hours, 3
// minutes and 4 seconds. Division truncates toward zero, so a negative span gives fields that are
// zero or negative.
Parts Split(quorvel::Ticks span) {
    const int64_t t = span.count();
    return {t / kTicksPerDay, (t / kTicksPerHour) % 24, (t / kTicksPerMinute) % 60,
            (t / kTicksPerSecond) % 60};
}

std::string Format(const char* format, long long a, long long b, long long c, long long d = 0) {
    char buffer[96];
    // A format with three fields leaves d unread, which snprintf allows.
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return buffer;
}

// Whole units of `unit` ticks, a tie going to the even count.
int64_t RoundHalfEven(int64_t ticks, int64_t unit) {
    int64_t q = ticks / unit, r = ticks % unit;
    // C++ division truncates toward zero, so this step turns it into a floor for negative ticks.
    // With -15000 ticks and a unit of 10000, q goes from -1 to -2 and r becomes 5000; the tie then
    // stays at the even -2.
    if (r < 0) r += unit, --q;
    if (2 * r > unit || (2 * r == unit && (q & 1))) ++q;
    return q;
}

}  // namespace

const std::array<const char*, 12> DateUtilities::months = {"January",   "February", "March",    "April",
                                                           "May",       "June",     "July",     "August",
                                                           "September", "October",  "November", "December"};

std::string DateUtilities::FormatGameTime(quorvel::Ticks span) {
    return quorvel::FormatMilliseconds(span.count() / kTicksPerMs);
}

// Units that are zero are left out and each one shown ends in a space: one day and five seconds
// give "1d 05s ". A zero or negative span gives an empty string.
std::string DateUtilities::FormatTimeSpanExpiration(quorvel::Ticks span) {
    const Parts p = Split(span);
    std::string out;
    char buffer[32];
    if (p.days > 0)
        std::snprintf(buffer, sizeof buffer, "%lldd ", static_cast<long long>(p.days)), out += buffer;
    if (p.hours > 0)
        std::snprintf(buffer, sizeof buffer, "%02lldh ", static_cast<long long>(p.hours)), out += buffer;
    if (p.minutes > 0)
        std::snprintf(buffer, sizeof buffer, "%02lldm ", static_cast<long long>(p.minutes)), out += buffer;
    if (p.seconds > 0)
        std::snprintf(buffer, sizeof buffer, "%02llds ", static_cast<long long>(p.seconds)), out += buffer;
    return out;
}

std::string DateUtilities::FormatExpiration(quorvel::DateTime until) {
    // Once the moment has passed the span is negative and the text is empty.
    return FormatTimeSpanExpiration(until - quorvel::Now());
}

std::string DateUtilities::FormatTimeSpanDHMMSS(quorvel::Ticks span) {
    const Parts p = Split(span);
    // Unlike the expiration form, zero units stay in: five seconds give "0h 00m 05s".
    if (p.days == 0) return Format("%lldh %02lldm %02llds", p.hours, p.minutes, p.seconds);
    return Format("%lldd %02lldh %02lldm %02llds", p.days, p.hours, p.minutes, p.seconds);
}

std::string DateUtilities::MonthForIndex(int i) {
    // Months count from 1 here, while the table starts at 0.
    if (i < 1 || i > 12) throw std::out_of_range("MonthForIndex: " + std::to_string(i) + " is not a month");
    return months[static_cast<size_t>(i - 1)];
}

// Uses the local date, so a moment near midnight at a month's end can fall in a different month
// than in UTC. March 2005 gives "Mar '05".
std::string DateUtilities::FormatAsAbbreviatedMonth(quorvel::DateTime date) {
    const std::tm fields = quorvel::LocalFields(date);
    const std::string month = std::string(months[static_cast<size_t>(fields.tm_mon)]).substr(0, 3);
    char year[8];
    std::snprintf(year, sizeof year, "%02d", (fields.tm_year + 1900) % 100);
    return month + " '" + year;
}

quorvel::DateTime DateUtilities::DateTimeFromUnixTime(int64_t seconds) {
    // DateTime already counts from the Unix epoch, so only the unit changes.
    return quorvel::DateTime(quorvel::Ticks(seconds * kTicksPerSecond));
}

int64_t DateUtilities::DateTimeToUnixTime(quorvel::DateTime date) {
    // Rounds to the nearest second instead of cutting off: 1.5 and 2.5 seconds both give 2.
    return RoundHalfEven(date.time_since_epoch().count(), kTicksPerSecond);
}

int64_t DateUtilities::DateTimeToUnixTimeMilliseconds(quorvel::DateTime date) {
    return RoundHalfEven(date.time_since_epoch().count(), kTicksPerMs);
}

JSONUtils::Map JSONUtils::ParseJSON(std::string_view json) {
    Map map;
    // The false argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested below.
    svc::json::Json parsed = svc::json::Json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        eng::Log::Warning("ParseJSON: the text is not a JSON object: " + std::string(json));
        return map;
    }
    for (auto& [key, value] : parsed.items()) map.emplace(key, value);
    return map;
}

void JSONUtils::GetAsStringIfContainsKey(const Map& map, std::string_view paramName,
                                         const std::function<void(const std::string&)>& action) {
    auto it = map.find(paramName);
    if (it == map.end() || !action) return;
    // dump would put quotes around a string, so strings are taken directly; other values are
    // passed as their JSON text, such as 5 as "5".
    action(it->second.is_string() ? it->second.get<std::string>() : it->second.dump());
}

// Keeps only digits and separators and reads a comma as a point, so "$4,99" gives 499. Text with
// two separators, such as "1,234.56", gives no result.
std::optional<int64_t> PriceParser::ParseManual(std::string_view price) {
    std::string kept;
    for (char c : price) {
        if (c == ',') c = '.';
        if ((c >= '0' && c <= '9') || c == '.') kept += c;
    }
    const size_t dot = kept.find('.');
    if (dot != std::string::npos && kept.find('.', dot + 1) != std::string::npos) return std::nullopt;
    const std::string whole = kept.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : kept.substr(dot + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    size_t firstDigit = whole.find_first_not_of('0');
    // Fifteen significant digits plus two for the cents fit easily in 64 bits; leading zeros do
    // not count.
    if (firstDigit != std::string::npos && whole.size() - firstDigit > 15) return std::nullopt;
    int64_t cents = 0;
    for (char c : whole) cents = cents * 10 + (c - '0');
    // Padding gives two digits in any case: "5" becomes "50" and a missing fraction "00".
    const std::string two = (fraction + "00").substr(0, 2);
    cents = cents * 100 + (two[0] - '0') * 10 + (two[1] - '0');
    // The digits past the cents decide the rounding: above a half up, a half exactly to even.
    const std::string rest = fraction.size() > 2 ? fraction.substr(2) : "";
    if (!rest.empty()) {
        // "1.005" is an exact half and stays at the even 100, "1.015" goes up from 101 to 102, and
        // "1.0051" is above half and gives 101.
        const bool aboveHalf =
            rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
        const bool half = rest[0] == '5' && !aboveHalf;
        if (aboveHalf || (half && (cents & 1))) ++cents;
    }
    return cents;
}

namespace {

// The C locale's currency style: no symbol, "-" for a negative amount, two decimals.
class PlainMoneyPunct : public std::moneypunct<char, false> {
  protected:
    char do_decimal_point() const override { return '.'; }
    char do_thousands_sep() const override { return ','; }
    // The group size is the character's numeric value, three, not the digit '3'.
    std::string do_grouping() const override { return "\3"; }
    std::string do_negative_sign() const override { return "-"; }
    int do_frac_digits() const override { return 2; }
};

bool IsCLocaleName(std::string_view name) {
    return name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

// Reads the whole text with money_get; the digits come in the smallest unit of the style.
std::optional<std::string> ReadMoney(const std::string& text, const std::locale& locale, bool showbase) {
    std::istringstream in(text);
    in.imbue(locale);
    if (showbase) in.setf(std::ios::showbase);
    std::ios::iostate err = std::ios::goodbit;
    std::string digits;
    auto end = std::use_facet<std::money_get<char>>(locale).get(std::istreambuf_iterator<char>(in), {}, false,
                                                                in, err, digits);
    // Reaching the end of the text is no failure, but leftover characters are, so "4.99 each" is
    // rejected.
    if ((err & std::ios::failbit) || end != std::istreambuf_iterator<char>()) return std::nullopt;
    return digits;
}

}  // namespace

std::locale PriceParser::MonetaryLocale() {
    std::string name;
    // The first variable with a non-empty value wins, in the order POSIX gives them.
    for (const char* variable : {"LC_ALL", "LC_MONETARY", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            name = value;
            break;
        }
    }
    // The locale owns the new facet and deletes it with the last locale that uses it.
    const std::locale plain(std::locale::classic(), new PlainMoneyPunct);
    if (IsCLocaleName(name)) return plain;
    try {
        // Only the monetary rules come from the named locale; the constructor throws when that
        // name is not installed.
        return std::locale(std::locale::classic(), name.c_str(), std::locale::monetary);
    } catch (const std::runtime_error&) {
        eng::Log::Warning("PriceParser: the locale \"" + name +
                          "\" is not installed; prices read in the C style");
        return plain;
    }
}

std::optional<int64_t> PriceParser::Parse(std::string_view price) {
    return Parse(price, MonetaryLocale());
}

std::optional<int64_t> PriceParser::Parse(std::string_view price, const std::locale& locale) {
    const auto& punct = std::use_facet<std::moneypunct<char, false>>(locale);
    const size_t first = price.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    const std::string text(price.substr(first, price.find_last_not_of(" \t") - first + 1));
    // With showbase the symbol must stand where the style puts it; without, a symbol written last
    // would be left over.
    std::optional<std::string> digits = ReadMoney(text, locale, true);
    if (!digits) digits = ReadMoney(text, locale, false);
    if (!digits) return std::nullopt;

    const bool negative = !digits->empty() && digits->front() == '-';
    // A view into digits, which must stay unchanged while number is in use.
    std::string_view number(*digits);
    if (negative) number.remove_prefix(1);
    // Dropping leading zeros lets the limits below count significant digits. For all zeros the
    // search finds nothing and min clears the view, which then reads as 0.
    number.remove_prefix(std::min(number.find_first_not_of('0'), number.size()));
    if (number.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;

    // A text without the decimal point counts whole units; money_get gives their digits alone.
    std::string withoutSymbol = text;
    const std::string symbol = punct.curr_symbol();
    // The symbol is removed before the search for a decimal point because it may contain that
    // character itself.
    if (!symbol.empty())
        for (size_t at; (at = withoutSymbol.find(symbol)) != std::string::npos;)
            withoutSymbol.erase(at, symbol.size());
    const int fracDigits = std::max(0, punct.frac_digits());
    const bool hasDecimals = fracDigits > 0 && withoutSymbol.find(punct.decimal_point()) != std::string::npos;
    const int scale = hasDecimals ? fracDigits : 0;
    // Eighteen digits fit in 64 bits, and fifteen whole-unit digits leave room for the two that
    // scaling to cents can add.
    if (number.size() > 18 || static_cast<int>(number.size()) - scale > 15) return std::nullopt;

    int64_t units = 0;
    for (char c : number) units = units * 10 + (c - '0');
    int64_t cents = units;
    if (scale < 2) {
        // Without decimals "5" becomes 500; a style with one decimal is multiplied by 10 once.
        for (int i = scale; i < 2; ++i) cents *= 10;
    } else if (scale > 2) {
        int64_t divisor = 1;
        // With three decimals the divisor is 10: 1235 gives 123 with 5 left, a tie on an odd
        // count, so 124.
        for (int i = 2; i < scale; ++i) divisor *= 10;
        cents = units / divisor;
        const int64_t rest = units % divisor;
        if (rest * 2 > divisor || (rest * 2 == divisor && (cents & 1))) ++cents;
    }
    // The sign is applied last, so negative amounts round the same way as positive ones.
    return negative ? -cents : cents;
}

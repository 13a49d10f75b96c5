/*
 * Moves between instants and local clock time with the C library's zone rules, and formats play
 * times. LocalFields does the zone lookup, LocalOffsetSeconds takes the offset from it, and
 * LocalTicks adds that offset to the instant.
 */
#include "foundation/Dates.h"

#include <cstdio>

#include "platform/engine/Engine.h"

namespace quorvel {

namespace {
std::time_t FloorSeconds(DateTime t) {
    // Flooring puts a moment before 1970 in the second that contains it: half a second before the
    // epoch gives -1, where truncation would give 0.
    return static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(t).time_since_epoch().count());
}
}  // namespace

DateTime Now() {
    return std::chrono::floor<Ticks>(eng::Engine::Current().wallNow());
}

std::tm LocalFields(DateTime t) {
    std::time_t s = FloorSeconds(t);
    std::tm fields{};
    localtime_r(&s, &fields);
    return fields;
}

int64_t LocalOffsetSeconds(DateTime t) {
    return LocalFields(t).tm_gmtoff;
}

DateTime FromLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // A value of -1 makes mktime work out whether daylight saving applies on that date.
    fields.tm_isdst = -1;
    std::time_t s = mktime(&fields);
    return DateTime(std::chrono::duration_cast<Ticks>(std::chrono::seconds(s)));
}

int64_t LocalTicks(DateTime t) {
    return t.time_since_epoch().count() + LocalOffsetSeconds(t) * 10000000LL;
}

std::string FormatMilliseconds(int64_t totalMS) {
    char buffer[80];
    const long long ms = totalMS;
    // 3599999 gives "59:59.999" and 3600000 gives "1:00:00.000".
    if (ms < 3600000)
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld.%03lld", ms / 60000, (ms / 1000) % 60, ms % 1000);
    else
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld.%03lld", ms / 3600000, (ms / 60000) % 60,
                      (ms / 1000) % 60, ms % 1000);
    return buffer;
}

}  // namespace quorvel

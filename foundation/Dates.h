// Dates as instants in 100-nanosecond units, the resolution of the stored date form, and the
// local-time conversions the game needs (the offset of any moment, not only of now).
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

namespace quorvel {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

// 100-ns units from 0001-01-01 00:00 UTC to 1970-01-01 00:00 UTC.
inline constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
// The last 100-ns unit of 9999-12-31 UTC, counted from 0001-01-01.
inline constexpr int64_t kMaxTicks = 3155378975999999999LL;

// The engine's wall clock.
DateTime Now();
// The UTC offset, in seconds, that the local zone had at that moment.
int64_t LocalOffsetSeconds(DateTime t);
// The moment as local clock time broken into fields.
std::tm LocalFields(DateTime t);
// The moment at which the local clock reads this time (month 1-12).
DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// The local clock reading of the moment, as a count on the same scale; differences of two such
// readings are what a wall-clock subtraction of local times gives.
int64_t LocalTicks(DateTime t);

// "m:ss.mmm" below an hour, "h:mm:ss.mmm" from an hour on; the play-time form.
std::string FormatMilliseconds(int64_t totalMS);

}  // namespace quorvel

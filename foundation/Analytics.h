// The game's trace logger and the one way analytic events leave the game: plain events, a
// once-daily variant throttled by a stored date, and a first-time flag that sends nothing.
#pragma once

#include <string>
#include <string_view>

class Vesk {
  public:
    // "[VESK] " + log, as an information line.
    static void Log(std::string_view log);
};

namespace Quorvel::Cloud {

class Analytics {
  public:
    static constexpr const char* kServiceName = "QuorvelAnalytics";
    static constexpr const char* kServiceTag = "QA";

    static void Init();
    static void TrackEvent(std::string_view ev, float eventValue);
    // Sends ev + "_UniqueP" with 0 unless the last send, stored under "DateOfLast_" + ev, lies
    // more than one second and less than one day ago on the local clock.
    static void TrackEventOnceDaily(std::string_view ev, float value);
    // Records "FirstTime_" + ev = 1; sends nothing.
    static void TrackEventForFirstTime(std::string_view ev, float value);

    // The shortest text that reads back as the same value ("3", "0.5").
    static std::string ValueText(float value);
};

}  // namespace Quorvel::Cloud

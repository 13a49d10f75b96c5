/*
 * Writes trace lines and passes events on to whatever analytics sink the current engine provides.
 * TrackEvent logs before it looks for the sink, so an event is traced even when nothing can
 * receive it. The daily variant keeps its state in QuorvelPrefs and sends through TrackEvent.
 */
#include "foundation/Analytics.h"

#include <charconv>

#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/Device.h"

void Vesk::Log(std::string_view log) {
    eng::Log::Info("[VESK] " + std::string(log));
}

namespace Quorvel::Cloud {

namespace {

// Looked up afresh on each call and null without an engine or a registered sink, so callers test
// the result.
svc::AnalyticsSink* Sink() {
    eng::Engine* engine = eng::Engine::CurrentOrNull();
    return engine ? engine->Service<svc::AnalyticsSink>() : nullptr;
}

// Counts of 100-nanosecond ticks, the unit LocalTicks returns.
constexpr int64_t kSecond = 10000000LL;
constexpr int64_t kDay = 24 * 3600 * kSecond;

}  // namespace

std::string Analytics::ValueText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void Analytics::Init() {
    Vesk::Log(std::string(kServiceName) + ".Initialize");
    if (svc::AnalyticsSink* sink = Sink())
        sink->Initialize();
    else
        eng::Log::Warning("No analytics service was provided; events are logged only");
}

void Analytics::TrackEvent(std::string_view ev, float eventValue) {
    Vesk::Log(std::string(kServiceTag) + ": Track " + std::string(ev) + ", value = " + ValueText(eventValue));
    if (svc::AnalyticsSink* sink = Sink()) sink->Send(ev, static_cast<double>(eventValue));
}

void Analytics::TrackEventOnceDaily(std::string_view ev, float /*value*/) {
    const std::string key = "DateOfLast_" + std::string(ev);
    const quorvel::DateTime last = QuorvelPrefs::GetDate(key);
    const quorvel::DateTime now = quorvel::Now();
    // Local clock readings, so the window follows the wall clock across a change of offset.
    const int64_t elapsed = quorvel::LocalTicks(now) - quorvel::LocalTicks(last);
    // After 23 hours the call returns here; at exactly 24 hours it sends. A clock set back makes
    // elapsed negative, which also sends and stores the new date.
    if (elapsed > kSecond && elapsed < kDay) return;
    QuorvelPrefs::SaveDate(key, now);
    TrackEvent(std::string(ev) + "_UniqueP", 0);
}

void Analytics::TrackEventForFirstTime(std::string_view ev, float /*value*/) {
    const std::string key = "FirstTime_" + std::string(ev);
    // A flag that is already positive is not written again.
    if (QuorvelPrefs::GetInt(key, 0) <= 0) QuorvelPrefs::SetInt(key, 1);
}

}  // namespace Quorvel::Cloud

/*
 * Adds each frame's time to the stopwatch while it runs, and on resume adds the real time spent
 * away in one step.
 */
#include "core/play/GridTimer.h"

#include "foundation/PLHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

void GridTimer::Update() {
    if (running) timer += engine().deltaTime();
}

void GridTimer::OnApplicationPause(bool paused) {
    if (paused) {
        _appPauseTime = engine().realTime();
        return;
    }
    // Relies on the pause call having stored its time first.
    const double away = engine().realTime() - _appPauseTime;
    timer += static_cast<float>(away);
    eng::Log::Info("Seconds passed while paused added to timer: " + Pellum::PLHelper::DefaultText(away));
}

// The play's stopwatch in float seconds. Time away from the app is added on resume, running
// or not, because a paused app still counts against the player.
#pragma once

#include "platform/engine/Object.h"

class GridTimer : public eng::Component {
  public:
    float timer = 0;
    bool running = false;
    double _appPauseTime = 0;

    void StartTimer() { running = true; }
    void ResumeTimer() { running = true; }
    void PauseTimer() { running = false; }
    void ResetTimer() { timer = 0; }
    void StopTimer() {
        running = false;
        timer = 0;
    }

  protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
};

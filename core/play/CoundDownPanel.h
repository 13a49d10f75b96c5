// The 3-2-1 countdown before every play that is not a tutorial play, paced by the wall clock
// so that time away from the app counts. The go button skips the rest of the count.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

class CoundDownPanel : public eng::Component {
  public:
    eng::Ref<eng::Object> modeLBL;
    eng::Ref<eng::Object> playerNameLBL;
    eng::Ref<eng::Object> counterLabel;
    std::vector<std::string> beeps = {"beep3", "beep2", "beep1"};
    eng::Ref<eng::Object> goButton;
    bool goClicked = false;

    // Stops a count or fade still running, then shows the panel and counts; the completion
    // runs when the count ends, and the panel fades out.
    void startAnimation(std::function<void()> completionHandler);
    // Ends the count and its fade and hides the panel; the completion is not called.
    void Stop();
    void GoClicked() { goClicked = true; }
    bool counting() const;

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    eng::Routine CountRoutine(std::function<void()> completionHandler);
    void StopCountAndFade();
    void ShowTexts(bool show);

    eng::RoutineHandle count_;
};

// What Card Memory and Memory share on screen: the yes and no buttons behind the answer gate,
// the first item shown before the stopwatch starts, and the one-back answers. A subclass shows
// its items.
#pragma once

#include "core/play/MiniGameController.h"
#include "minigames/memory/cardmemory/CardMemoryModel.h"

class OneBackController : public MiniGameController {
  public:
    eng::Ref<eng::Object> yesButton, noButton;
    // 1 yes, 0 no, -1 none yet.
    int userAnswerButtonIndex = -1;
    int prevNumber = -999, newNumber = -999;

    void MG_awake() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int i) override;
    bool MG_processAnswer() override;

    // The yes (1) or no (0) button was clicked.
    void Answer(int yes, eng::Object* button);
    const CardMemoryModel& model() const { return model_; }
    int correctAnswer() const { return model_.correctAnswer; }

  protected:
    virtual std::string_view TutorialText() const = 0;
    // Draws and shows the item shown before question 0.
    virtual void ShowFirstItem() = 0;
    virtual void FirstPassEnded() {}
    // Draws a different item into newNumber.
    virtual int DrawDifferentItem() = 0;
    virtual void ShowItem(int i) = 0;

  private:
    eng::Routine firstPass_Routine();
    void SetButtonsActive(bool on);

    CardMemoryModel model_;
};

// The smallest mini-game: each question waits for Answer(right), which the test calls. It
// overrides only what the contract names, and is the example to start a new mini-game from.
#pragma once

#include <string>
#include <vector>

#include "core/play/MiniGameController.h"

class MG_TestGame : public MiniGameController {
  public:
    static constexpr const char* kKey = "testgame";

    // What the test saw of the contract's calls, in order.
    std::vector<std::string> calls;
    bool holdInit = false;      // keeps MG_waitForInit set after MG_initGame
    bool holdQuestion = false;  // keeps MG_waitForQuestion set after MG_prepareQuestion
    float correctDelay = 0;

    std::string MG_key() const override { return kKey; }

    MiniGame MG_basicConfig() override {
        MiniGame record;
        record.title = "test game";
        record.timer = {-1, 8};
        record.penalty = {-1};
        record.questions = {3, 12};
        return record;
    }

    void MG_awake() override { calls.push_back("awake"); }

    void MG_initGame() override {
        std::string call = "init d=";
        call += std::to_string(MG_difficulty);
        if (MG_isTutorial()) call += " tutorial";
        calls.push_back(call);
        MG_tutorialText("Tap the answer");
        MG_correctAnswerDelay = correctDelay;
        MG_waitForInit = holdInit;
    }

    void MG_prepareQuestion(int i) override {
        std::string call = "q";
        call += std::to_string(i);
        calls.push_back(call);
        right_ = false;
        MG_waitForQuestion = holdQuestion;
    }

    bool MG_processAnswer() override { return right_; }

    // A tap: taken only while the question is open.
    bool Answer(bool right) {
        if (!MG_questionOpen() || !MG_waitForAnswer) return false;
        right_ = right;
        MG_waitForAnswer = false;
        return true;
    }

  private:
    bool right_ = false;
};

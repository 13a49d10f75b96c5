// Quantum: a figure hops up a column of platform rows; the player swipes the way the light green
// arrow points. The directions and draws are in QuantumModel.h; this controller lays the rows
// out, scrolls them, and plays the hop and the failure.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/kit/SwipeReader.h"
#include "minigames/speed/quantum/QuantumModel.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Sprite;
}

class MG_quantum : public MiniGameController {
  public:
    static constexpr const char* playerNormal = "alive";
    static constexpr const char* playerError = "dead";
    static constexpr const char* platformLand = "grass";
    static constexpr const char* platformWater = "water";
    static constexpr float gridTransitionTime = 0.3f, playerTransitionTime = 0.5f, kSwipeThreshold = 25;
    static constexpr int numberOfRows = 4;

    // Template parts.
    eng::Ref<eng::Object> swipeListener;
    eng::Ref<ui::Sprite> playerSPT;
    eng::Ref<eng::Object> rowsContainer;
    eng::Ref<eng::Object> arrowsContainer;
    eng::Color pathArrowColor, distractionArrowColor, incorrectSwipeColor;
    float rotationSpeed = 5;

    eng::Vec3 origPlayerScale, origPlayerPosition, origPlayerRotation;
    std::array<int, numberOfRows> path{};
    // Where the path platform under the figure stands, in the rows' container.
    eng::Vec3 targetPosition;
    int currentIndex = 0;
    int arrowMin = 2, arrowMax = 4;
    int correctDirection = 0;
    int swipeDir = quantum::kNoSwipe;
    bool m_initialized = false;

    std::string MG_key() const override { return std::string(quantum::kKey); }
    MiniGame MG_basicConfig() override;
    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override;

    // The drag handlers of the touch area; delta in screen pixels, y up.
    void DragStarted();
    void Swipe(eng::Vec2 delta);
    void DragEnded();
    bool isCurrentlySwiping() const { return reader_.used(); }

    eng::Object* Row(int i) const;
    eng::Object* PathPlatform(int i) const;
    // A path platform's place in the rows' container.
    eng::Vec3 PlatformPosition(int i) const;
    std::vector<eng::Object*> ShownArrows() const;
    int pathArrowKey() const { return pathArrowKey_; }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void InitPlatforms(bool isFirstRun);
    void GenerateNextStep(int curIdx);
    void DisplayArrows(float alpha);
    void MoveRows();
    void MovePlayer();
    void CheckRows();
    void Fail();
    // Ends the last hop or failure at once: tweens at their ends, its row recycling done.
    void FinishHop();

    gamekit::SwipeReader reader_{kSwipeThreshold};
    std::vector<eng::Ref<eng::Object>> arrows_;
    int pathArrowKey_ = 3;
    std::vector<tw::Tween> hop_;
    bool checkRowsPending_ = false;
    float turnLean_ = 0, turnLeft_ = 0;
};

// The screen at the 750 x 1334 reference, registered as "MiniGames/MG_quantum".
eng::Object* BuildQuantumTemplate(eng::Object* parent);

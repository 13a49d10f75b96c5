// The hot-seat celebration: while its object is active, coloured pieces fall over the screen;
// deactivating it ends the shower and removes every piece.
#pragma once

#include "platform/engine/Object.h"

class ConfettiPanel : public eng::Component {
  public:
    eng::Ref<eng::Object> confettiGRP;
    eng::Ref<eng::Object> confettiSPT;

    static constexpr int kPieces = 1000;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Routine Shower();
};

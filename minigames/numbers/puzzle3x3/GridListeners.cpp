/*
 * Connects three components to the events of the board and of a hint button. Each subscribes in
 * Awake, keeps the token it gets and gives it back in OnDestroy, so the two methods must change
 * together. The handlers hold an eng::Ref to their component and test it before use.
 * HintController works on the tile list handed to it, which has to be in row order for one hint to
 * show one equation.
 */
#include "minigames/numbers/puzzle3x3/GridListeners.h"

#include "minigames/numbers/puzzle3x3/NumberTile.h"
#include "minigames/numbers/puzzle3x3/QuorvelGridController.h"
#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Quorvel {

void GridSound::Play(const std::string& clip) {
    // An empty clip name switches that one sound off.
    if (clip.empty()) return;
    if (auto* audio = engine().Service<svc::Audio>()) audio->PlayOneShot(clip);
}

void GridSound::Awake() {
    QuorvelGridController* board = grid.get();
    if (!board) return;
    eng::Ref<GridSound> self(this);
    tokens_[0] = board->OnGridStarted.Add([self] {
        if (self) self->Play(self->gridStartedSound);
    });
    tokens_[1] = board->OnCompletedGrid.Add([self](const std::vector<int32_t>&) {
        if (self) self->Play(self->gridCompletedSound);
    });
    tokens_[2] = board->OnFailedEquation.Add([self] {
        if (self) self->Play(self->errorSound);
    });
    tokens_[3] = board->OnCompletedEquation.Add([self] {
        if (self) self->Play(self->correctSound);
    });
}

void GridSound::OnDestroy() {
    QuorvelGridController* board = grid.get();
    if (!board) return;
    // The token indices follow the order of Awake; a swapped index would hand an event a token
    // that another event issued.
    board->OnGridStarted.Remove(tokens_[0]);
    board->OnCompletedGrid.Remove(tokens_[1]);
    board->OnFailedEquation.Remove(tokens_[2]);
    board->OnCompletedEquation.Remove(tokens_[3]);
}

void HintController::Awake() {
    ui::Events* button = hintButton.get();
    if (!button) return;
    eng::Ref<HintController> self(this);
    token_ = button->press.Add([self](eng::Object*, bool down) {
        if (self && down) self->ShowHint();
    });
}

void HintController::OnDestroy() {
    if (ui::Events* button = hintButton.get()) button->press.Remove(token_);
}

void HintController::ShowHint() {
    if (gridTiles.size() < 9) return;
    // m_eqHint goes 0, 1, 2, 0, so the row starts at tile 0, 3 or 6 and the highest index used is
    // 8, which the size test above covers.
    const int first = 3 * m_eqHint;
    for (int k = 0; k < 3; ++k)
        if (NumberTile* tile = gridTiles[first + k].get()) tile->Blink(2, flashDuration, 0);
    m_eqHint = (m_eqHint + 1) % 3;
}

bool HintController::ShowSimpleForms() {
    for (auto& ref : gridTiles) {
        NumberTile* tile = ref.get();
        if (!tile || tile->displayMode == QuorvelMath::DisplayMode::Number) continue;
        ui::Sprite* face = tile->complicatedFormBg.get();
        // Any alpha above 0 counts, so a half-faded tile is switched too. The return ends the
        // search, and each call changes one tile at most.
        if (face && face->alpha() > 0) {
            tile->ShowSimpleForm(-1, true);
            return true;
        }
    }
    return false;
}

bool HintController::ShowComplicatedForms() {
    for (auto& ref : gridTiles) {
        NumberTile* tile = ref.get();
        if (!tile || tile->displayMode == QuorvelMath::DisplayMode::Number) continue;
        ui::Sprite* face = tile->complicatedFormBg.get();
        // The reverse test of ShowSimpleForms: a tile at alpha 0.5 qualifies for both methods.
        if (face && face->alpha() < 1) {
            tile->ShowComplicatedForm(-1, true);
            return true;
        }
    }
    return false;
}

void EnableGridButton::Awake() {
    QuorvelGridController* board = grid.get();
    if (!board) return;
    eng::Ref<EnableGridButton> self(this);
    token_ = board->OnGridStarted.Add([self] {
        if (!self) return;
        if (auto* area = self->object().GetComponent<ui::TouchArea>()) area->SetEnabled(true);
    });
}

void EnableGridButton::OnDestroy() {
    if (QuorvelGridController* board = grid.get()) board->OnGridStarted.Remove(token_);
}

}  // namespace Quorvel

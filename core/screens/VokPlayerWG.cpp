/*
 * Draws one scoreboard row from the player it points at and the state of the match panel, and
 * handles drags and name edits on it. UpdateUI copies that state into the labels and marks;
 * nothing here watches the player or the match, so it has to be called again after either changes.
 * The buttons sit at x 0 when shown and slide to 240 when hidden, after which their group is
 * switched off. Showing and hiding share one tween handle.
 */
#include "core/screens/VokPlayerWG.h"

#include <cmath>

#include "core/widgets/AnimatedTextLabel.h"
#include "core/screens/NameEditorPanel.h"
#include "core/widgets/ScreenKit.h"
#include "core/screens/TavolinPanel.h"
#include "foundation/PLHelper.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/UI.h"

void VokPlayerWG::Awake() {
    if (bound_) return;
    bound_ = true;
    eng::Ref<VokPlayerWG> self(this);
    eng::Object& area = dragArea ? *dragArea : object();
    // The drag comes in screen units and is converted where a UI camera exists, because
    // swipeForDelete compares it with fixed UI distances.
    ui::Events::Of(area).drag.Add([self](eng::Object* go, eng::Vec2 screenDelta) {
        if (!self) return;
        eng::Vec2 delta = screenDelta;
        if (auto* cam = ui::UI::Of(self->engine()).camera()) delta = cam->ScreenDeltaToUI(screenDelta);
        self->swipeForDelete(go, delta);
    });
    if (editNameBT)
        kit::OnClick(*editNameBT, [self] {
            if (self) self->EditName(false);
        });
}

void VokPlayerWG::UpdateUI() {
    const std::string name = shownName();
    for (auto* l : {currentPlayerNameLBL.get(), winnerNameLBL.get(), playerNameLBL.get()})
        if (l) {
            l->SetLiteral(true);
            l->SetText(name);
        }
    if (rankLBL) rankLBL->SetText(std::to_string(rank()));
    // The index counts from 0 here, while the default name offered in EditName counts from 1.
    object().SetName("Player_" + std::to_string(index()));
    const VokPlayerStatus s = status();
    if (msTakenLBL) {
        msTakenLBL->object().SetActive(s == VokPlayerStatus::played || s == VokPlayerStatus::surrendered);
        std::string text;
        if (s == VokPlayerStatus::notStarted || s == VokPlayerStatus::waiting)
            text = "Waiting";
        else if (s == VokPlayerStatus::surrendered)
            text = "Surrender";
        else
            text = QuorvelPrefs::FormattedMiliSeconds(msTaken());
        msTakenLBL->SetText(text);
    }
    // A row without a panel counts as being edited, so it shows no winner mark and leaves its
    // buttons alone.
    const VokStatus match = _tavolinPanel ? _tavolinPanel->status() : VokStatus::editing;
    if (winnerGRP)
        winnerGRP->SetActive(rank() == 1 && (match == VokStatus::celebrating || match == VokStatus::ended));
    if (upNextGRP) upNextGRP->SetActive(_tavolinPanel && index() == _tavolinPanel->currentPlayerI());
    if (rankLBL) rankLBL->object().SetActive(rank() > 0);
    if (match != VokStatus::editing) HideButtons();
}

void VokPlayerWG::EditName(bool animated) {
    if (!_nameEditorPopup) return;
    _nameEditorPopup->object().SetActive(true);
    const std::vector<std::string> used =
        _tavolinPanel ? _tavolinPanel->PlayerNames() : std::vector<std::string>{};
    eng::Ref<VokPlayerWG> self(this);
    _nameEditorPopup->OpenForName("Player " + std::to_string(index() + 1), &used,
                                  [self, animated](const std::string& name) {
                                      // The name arrives through a callback, by which time the row
                                      // may be gone or may have lost its player.
                                      if (!self || !self->player) return;
                                      self->player->playerName = name;
                                      self->UpdateUI();
                                      if (animated) self->AnimateReveal(3);
                                  });
}

void VokPlayerWG::ShowButtons() {
    if (!buttonsGRP) return;
    // A hide still running would go on moving the group and switch it off at its end, so it is
    // stopped first.
    buttonsSlide_.Kill();
    buttonsGRP->SetActive(true);
    buttonsGRP->SetLocalPosition({0, 0, 0});
}

void VokPlayerWG::HideButtons() {
    if (!buttonsGRP || !buttonsGRP->activeSelf()) return;
    eng::Ref<eng::Object> group = buttonsGRP;
    buttonsSlide_ = tw::LocalMoveX(*buttonsGRP, 240, 0.3f).SetOverwrite().OnComplete([group] {
        if (group) group->SetActive(false);
    });
}

void VokPlayerWG::AnimateReveal(int delayI) {
    if (!offsetTF) return;
    // The row is moved aside at once, not when the tween starts, so it stays out of place during
    // its delay. With the default timings, delayI 3 waits 0.3 s and arrives after 0.7 s.
    offsetTF->SetLocalPosition({750, 0, 0});
    const std::string sound = revealSound;
    tw::LocalMoveX(*offsetTF, 0, duration)
        .SetDelay(static_cast<float>(delayI) * delay)
        .SetOverwrite()
        .OnStart([sound] { kit::Play(sound); });
}

void VokPlayerWG::AnimateResult() {
    // The reveal is given no text and ends on what the label holds, so the label must already show
    // the new result.
    UpdateUI();
    if (msTakenLBL) msTakenLBL->TextRevealRandom("x:xx.xxx", std::nullopt, 0.5f, 0);
}

void VokPlayerWG::swipeForDelete(eng::Object*, eng::Vec2 delta) {
    if (!_tavolinPanel) return;
    // While the match is being edited, a drag step in any direction opens the buttons.
    if (_tavolinPanel->status() == VokStatus::editing) {
        ShowButtons();
        return;
    }
    // Rows before the current player don't react, nor do steps that are more vertical than
    // horizontal.
    if (!object().activeInHierarchy() || index() < _tavolinPanel->currentPlayerI() ||
        std::fabs(delta.x) < std::fabs(delta.y))
        return;
    if (!buttonsGRP) return;
    // The distance is that of a single drag step, not of the whole swipe: (-25, 10) opens the
    // buttons, (-15, 0) does nothing.
    if (delta.x < -20 && !buttonsGRP->activeSelf()) {
        buttonsGRP->SetActive(true);
        buttonsSlide_ = tw::LocalMoveX(*buttonsGRP, 0, 0.3f).SetOverwrite();
        eng::Ref<VokPlayerWG> self(this);
        Pellum::PLHelper::SafeWait(2, this, [self] {
            if (self) self->HideButtons();
        });
    } else if (delta.x > 20 && buttonsGRP->activeSelf()) {
        HideButtons();
    }
}

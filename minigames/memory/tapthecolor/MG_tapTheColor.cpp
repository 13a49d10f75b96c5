/*
 * Runs a memory game in two phases: the boxes stand open until the player presses the memorise
 * button, then they close and the player opens one for each dot in turn. MG_initGame builds the
 * dots and boxes, prepareQuestion deals colours to them, and OnCellClicked passes each tap to
 * placing_, which judges it. canClickAnswer tells the phases apart, and clearing MG_waitForAnswer
 * reports that the question is decided. Tween callbacks run late, so they check that the game, and
 * where it matters the question, is still the same.
 */
#include "minigames/memory/tapthecolor/MG_tapTheColor.h"

#include <string>

#include "core/play/GamesController.h"
#include "core/widgets/PlayScreenVisuals.h"
#include "core/widgets/ShareColor.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::TapTheColor {

namespace {

constexpr const char* kMemoriseHint = "Remember the colour in each box";
constexpr const char* kPlaceHint = "Open a box with the colour of the ringed dot";

}  // namespace

MiniGame MG_tapTheColor::MG_basicConfig() {
    MiniGame record;
    record.title = "Tap The Color";
    record.key = std::string(TapTheColorModel::kKey);
    record.category = MiniGameCategory::Memory;
    record.powerups = "f";
    record.timer = {-1, 10};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.x = {2, 2, 3, 4};
    record.y = {2, 3, 4, 4};
    record.z = {2, 3, 4, 6};
    return record;
}

void MG_tapTheColor::MG_initGame() {
    MG_tutorialText("Memorize the box colors. Go.\nPick matching box for each dot!");
    // The button outlives a repeated MG_initGame, so the flag keeps a second handler off it. The
    // boxes are rebuilt each time and get their handlers anew below.
    if (!memorizeListening_ && memorizeItBtn) {
        eng::Ref<MG_tapTheColor> self(this);
        ui::Events::Of(*memorizeItBtn).click.Add([self](eng::Object*) {
            if (self) self->OnMemorizeBtnClicked();
        });
        memorizeListening_ = true;
    }
    counts_ = TapTheColorModel::Clamp(MG_x, MG_z, static_cast<int>(colors.size()), MG_isTutorial());
    // The same clamped count sizes both rows, so there are as many dots as boxes, and the loops
    // here rely on it rather than on MG_x.
    bottomPaletteCount = counts_.boxes;
    // No question exists until prepareQuestion; the handlers and OpenCloseBox test for this null
    // before they use it.
    placing_.reset();
    canClickAnswer = false;
    visuals::SetActive(memorizeItBtn.get(), false);

    if (eng::Object* top = topPaletteParent.get())
        for (const auto& child : top->children()) engine().Destroy(child.get());
    topPallete.clear();
    for (int k = 0; k < bottomPaletteCount; ++k)
        topPallete.emplace_back(BuildColorDot(topPaletteParent.get(), std::to_string(k)));

    eng::Object* grid = bottomGrid.get();
    if (grid)
        for (const auto& child : grid->children()) engine().Destroy(child.get());
    bottomPallete.clear();
    for (int k = 0; k < bottomPaletteCount; ++k) {
        // The index is stored as the object's name, and OnCellClicked turns it back into a number,
        // so the name must stay numeric.
        eng::Object* box = BuildColorBox(grid, std::to_string(k));
        eng::Ref<MG_tapTheColor> self(this);
        ui::Events::Of(*box).press.Add([self](eng::Object* cell, bool down) {
            if (self) self->OnCellClicked(cell, down);
        });
        bottomPallete.emplace_back(box);
    }
    if (auto* g = grid ? grid->GetComponent<ui::Grid>() : nullptr) {
        // Four boxes form a 2 by 2 square; other counts use rows of three, so six make two rows.
        g->maxPerLine = bottomPaletteCount == 4 ? 2 : 3;
        g->Reposition();
    }
    // Starts where the first slide of prepareQuestion ends, so for the first question that slide
    // moves nothing.
    if (grid) grid->SetLocalPosition({-TapTheColorModel::kGridOffX, 0, 0});
}

void MG_tapTheColor::MG_prepareQuestion(int i) {
    questionCounter = i;
    prepareQuestion();
}

// The lid is the box's first child, an order BuildColorBox has to keep. Gives null for an index
// out of range or a box without children.
eng::Object* MG_tapTheColor::Lid(int k) const {
    eng::Object* box =
        k >= 0 && k < static_cast<int>(bottomPallete.size()) ? bottomPallete[k].get() : nullptr;
    return box && !box->children().empty() ? box->children().front().get() : nullptr;
}

// 45 is midway between closed at 0 and open at 90, so a lid still turning counts as the state it
// is nearer to.
bool MG_tapTheColor::BoxOpen(int k) const {
    eng::Object* lid = Lid(k);
    return lid && lid->localEuler().y > 45;
}

// The box takes its colour from the current question every time, before the lid moves, so an
// opening lid cannot uncover the last question's colour. Without a question or a box at that
// index, nothing happens.
void MG_tapTheColor::OpenCloseBox(int cardI, bool open, bool animated) {
    eng::Object* box =
        cardI >= 0 && cardI < static_cast<int>(bottomPallete.size()) ? bottomPallete[cardI].get() : nullptr;
    if (!box || !placing_) return;
    if (auto* share = box->GetComponent<ShareColor>()) {
        const int c = placing_->question.boxes[static_cast<size_t>(cardI)];
        share->defaultColor = colors[static_cast<size_t>(c)];
        share->UpdateObjects();
    }
    box->SetActive(true);
    eng::Object* lid = Lid(cardI);
    if (!lid) return;
    // At 90 degrees about the vertical axis the flat lid is seen edge-on and no longer covers the
    // colour.
    const eng::Vec3 to{0, open ? 90.0f : 0.0f, 0};
    if (animated) {
        if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->shfffSound);
        MG_scope().Keep(tw::Rotate(*lid, to, 0.2f));
    } else {
        // A turn still running would go on overwriting the angle set below, so it is stopped
        // first.
        visuals::KillTweens(lid);
        lid->SetLocalEuler(to);
    }
}

void MG_tapTheColor::SetHint(const char* text) {
    if (auto* label = hintLBL ? hintLBL->GetComponent<ui::Label>() : nullptr) label->SetText(text);
}

void MG_tapTheColor::prepareQuestion() {
    // A time-out can leave the button up; a press on it must not open the next question's boxes.
    visuals::SetActive(memorizeItBtn.get(), false);
    canClickAnswer = false;
    placing_ = std::make_unique<TapTheColorModel::Placing>(TapTheColorModel::Make(
        questionCounter, counts_, static_cast<int>(colors.size()), MG_isTutorial(), engine().random()));
    SetHint(kMemoriseHint);
    for (size_t k = 0; k < topPallete.size(); ++k) {
        eng::Object* dot = topPallete[k].get();
        if (!dot) continue;
        // A dot may still be moving from the last question; that tween would pull it away from the
        // start position set below.
        visuals::KillTweens(dot);
        dot->SetActive(true);
        visuals::SetColor(dot, colors[static_cast<size_t>(placing_->question.dots[k])]);
        dot->SetLocalPosition({TapTheColorModel::kDotStartX, 0, 0});
    }
    // Each box opened in the last question had its touch area switched off, so all are switched on
    // again. Taps still do nothing until canClickAnswer is set.
    for (auto& box : bottomPallete)
        if (box)
            if (auto* touch = box->GetComponent<ui::TouchArea>()) touch->SetEnabled(true);

    eng::Object* grid = bottomGrid.get();
    if (!grid) return;
    if (auto* g = grid->GetComponent<ui::Grid>()) g->Reposition();
    eng::Ref<MG_tapTheColor> self(this);
    eng::Ref<eng::Object> gridRef(grid);
    // After a 0.2 s pause the grid slides out to one side, jumps to the other, and slides back to
    // the middle. The boxes are recoloured and opened at the jump, between the two slides. The
    // button appears when the last slide ends, about 0.6 s after the start.
    MG_scope().Keep(tw::LocalMoveX(*grid, -TapTheColorModel::kGridOffX, 0.2f)
                        .SetDelay(0.2f)
                        .OnComplete(MG_scope().Guard([self, gridRef] {
                            if (!self || !gridRef) return;
                            gridRef->SetLocalPosition({TapTheColorModel::kGridOffX, 0, 0});
                            for (int k = 0; k < self->bottomPaletteCount; ++k)
                                self->OpenCloseBox(k, true, false);
                            self->MG_scope().Keep(
                                tw::LocalMoveX(*gridRef, 0, 0.2f).OnComplete(self->MG_scope().Guard([self] {
                                    // The question may have closed during the slide, for example
                                    // by time-out; the button then stays hidden.
                                    if (self && self->MG_answerOpen())
                                        visuals::SetActive(self->memorizeItBtn.get(), true);
                                })));
                        })));
    if (MG_isTutorial()) MG_showTutorialHand(memorizeItBtn.get(), 2, TutorialHandMode::click);
}

void MG_tapTheColor::OnMemorizeBtnClicked() {
    MG_hideTutorialHand();
    // Once canClickAnswer is set, a second press is ignored, so the boxes are not closed again
    // over a placement under way.
    if (!MG_answerOpen() || canClickAnswer || !placing_) return;
    canClickAnswer = true;
    visuals::SetActive(memorizeItBtn.get(), false);
    SetHint(kPlaceHint);
    for (int k = 0; k < bottomPaletteCount; ++k) OpenCloseBox(k, false, true);
    // Dot k goes to k steps from the origin, which puts dot 0, the first to be placed, at x 0.
    for (size_t k = 0; k < topPallete.size(); ++k)
        if (eng::Object* dot = topPallete[k].get())
            MG_scope().Keep(tw::LocalMoveX(*dot, static_cast<float>(k) * TapTheColorModel::kTopDx, 0.2f));
    ShowTutorialHandOnNextCorrectButton(-1);
}

void MG_tapTheColor::OnCellClicked(eng::Object* cell, bool press) {
    // The press event reports both down and up; only the down half counts, or one tap would be
    // judged twice.
    if (!press || !cell || !MG_answerOpen() || !canClickAnswer || !placing_) return;
    const int k = std::stoi(cell->name());
    // Read before TapBox, which moves totalCorrectColors on when the dot is placed; afterwards it
    // would name the next dot.
    const int dotIndex = placing_->totalCorrectColors;
    const TapTheColorModel::Placing::Tap tap = placing_->TapBox(k);
    if (tap == TapTheColorModel::Placing::Tap::Ignored) return;
    OpenCloseBox(k, true, true);
    // An opened box takes no more taps until prepareQuestion enables it again.
    if (auto* touch = cell->GetComponent<ui::TouchArea>()) touch->SetEnabled(false);
    if (tap == TapTheColorModel::Placing::Tap::Placed) {
        const bool last = placing_->Done();
        // The last dot decides the question; it counts once its move has ended.
        if (last && !MG_takeAnswer()) return;
        eng::Object* dot = topPallete[static_cast<size_t>(dotIndex)].get();
        if (dot) {
            eng::Ref<MG_tapTheColor> self(this);
            // The move ends 0.2 s later, or 0.4 s in the tutorial. If another question has begun
            // by then, the stamps differ and its wait is left alone.
            const uint64_t stamp = MG_questionStamp();
            MG_scope().Keep(tw::Move(*dot, cell->position(), MG_isTutorial() ? 0.4f : 0.2f)
                                .OnComplete(MG_scope().Guard([self, last, stamp] {
                                    if (self && last && self->MG_questionOpen() &&
                                        self->MG_questionStamp() == stamp)
                                        self->MG_waitForAnswer = false;
                                })));
        } else if (last) {
            // With no dot there is no move to wait for, so the answer counts at once.
            MG_waitForAnswer = false;
        }
        // The waiting dots close up by one step: with dot 0 placed out of three, dot 1 moves to x
        // 0 and dot 2 to one step.
        for (size_t n = static_cast<size_t>(placing_->totalCorrectColors); n < topPallete.size(); ++n)
            if (eng::Object* waiting = topPallete[n].get())
                MG_scope().Keep(
                    tw::LocalMoveX(*waiting,
                                   TapTheColorModel::kTopDx *
                                       static_cast<float>(static_cast<int>(n) - placing_->totalCorrectColors),
                                   0.2f));
    } else {
        // A wrong box decides the question immediately, without waiting for the lid to finish
        // opening.
        if (!MG_takeAnswer()) return;
        MG_waitForAnswer = false;
    }
    ShowTutorialHandOnNextCorrectButton(-1);
}

void MG_tapTheColor::ShowTutorialHandOnNextCorrectButton(int except) {
    MG_hideTutorialHand();
    if (!MG_isTutorial() || !placing_ || !MG_answerOpen()) return;
    // A negative result means there is no box to point at, and the hand stays hidden.
    const int k = placing_->NextCorrectBox(except);
    if (k >= 0) MG_showTutorialHand(bottomPallete[static_cast<size_t>(k)].get(), 1, TutorialHandMode::click);
}

// Closes the input first, since a time-out can arrive in either phase. Without a question, or with
// currentCellGoIndex still negative, the grid shakes and the answer counts as wrong; otherwise
// placing_ gives the verdict.
bool MG_tapTheColor::MG_processAnswer() {
    visuals::SetActive(memorizeItBtn.get(), false);
    canClickAnswer = false;
    if (placing_ && placing_->currentCellGoIndex >= 0) return placing_->Right();
    MG_wrongAnswerShake(bottomGrid.get(), 20);
    return false;
}

}  // namespace Mindolo::MiniGamesCollection::TapTheColor

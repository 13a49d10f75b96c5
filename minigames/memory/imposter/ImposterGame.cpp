/*
 * Runs a question of the odd-one-out games from set-up to verdict. The play's start fixes the grid
 * and its scale; each question then clones the template into the grid and remembers which clone is
 * the imposter. A tap stores the clicked item, and the answer step compares the two. Subclasses
 * supply the style, the template and the variants through virtual calls.
 */
#include "minigames/memory/imposter/ImposterGame.h"

#include <functional>

#include "foundation/GUIUtilities.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"

void ImposterGame::MG_initGame() {
    const Style& s = style();
    if (s.setsDelays) {
        MG_correctAnswerDelay = s.correctDelay;
        MG_wrongAnswerDelay = s.wrongDelay;
        MG_defaultAnimationForCorrectAnswer = false;
    }
    MG_tutorialText(s.tutorialText);
    grid_ = Imposter::ClampGrid(MG_key(), MG_x, MG_y);
    MG_x = grid_.x;
    MG_y = grid_.y;
    numberOfItems = grid_.count();
    // Lines break after the clamped column count, so the layout agrees with numberOfItems.
    if (ui::Grid* grid = charsGrid.get()) grid->maxPerLine = grid_.x;
    InitPlay();
    scl = Imposter::GridScale(grid_, s.scaleCap);
    if (ui::Grid* grid = charsGrid.get()) grid->object().SetLocalScale({scl, scl, scl});
}

void ImposterGame::MG_prepareQuestion(int) {
    // The last question's items went with its scope.
    items_.clear();
    imposter_.reset();
    clicked_.reset();
    ui::Grid* grid = charsGrid.get();
    eng::Object* tmpl = itemTemplate();
    if (!grid || !tmpl) return;

    // Both variants must be drawn before the loop, since ShowVariant reads them for each clone.
    DrawVariants(engine().random());
    imposterIndex_ = Imposter::DrawImposterPosition(numberOfItems, engine().random());
    for (int i = 0; i < numberOfItems; ++i) {
        eng::Object* item = MG_scope().Own(tmpl->Clone(&grid->object()));
        item->SetName("item_" + std::to_string(i));
        item->SetActive(true);
        item->SetLocalPosition({});
        const bool isImposter = i == imposterIndex_;
        ShowVariant(*item, isImposter);
        Grow(*item, i);
        if (isImposter) imposter_ = item;
        items_.emplace_back(item);
        ui::Events& events = ui::Events::Of(*item);
        MG_scope().Listen(events, events.click,
                          std::function<void(eng::Object*)>([this](eng::Object* o) { OnItemClicked(o); }));
    }
    // The clones all start at the origin; one pass over the full grid spreads them out.
    grid->Reposition();
    if (MG_isTutorial()) MG_showTutorialHand(imposter_.get(), 2, TutorialHandMode::click);
}

void ImposterGame::Grow(eng::Object& item, int i) {
    if (!style().staggeredGrow) {
        GUIUtilities::RevealElement(item, 0.2f, 0.15f);
        return;
    }
    item.SetLocalScale({0, 0, 0});
    // The starts spread over 0.3 s whatever the grid size: with 12 items, item 0 starts at once
    // and item 11 after 11 * 0.3 / 12 = 0.275 s.
    const float delay = static_cast<float>(i) * 0.3f / static_cast<float>(numberOfItems);
    MG_scope().Keep(tw::Scale(item, 1.0f, 0.2f).SetDelay(delay));
}

void ImposterGame::OnItemClicked(eng::Object* item) {
    if (!item || !MG_answerOpen()) return;
    // Every item is a possible answer, so the first tap decides.
    if (!MG_takeAnswer()) return;
    // Stored before the wait flag drops, so the answer step finds the tapped item.
    clicked_ = item;
    MG_waitForAnswer = false;
}

bool ImposterGame::MG_processAnswer() {
    const Style& s = style();
    eng::Object* tapped = clicked_.get();
    // Without a tap the answer is wrong; the null test keeps two empty references from comparing
    // equal.
    const bool right = tapped && tapped == imposter_.get();
    if (right && s.pulseOnRight) MG_pulseClickedButton(tapped, 0.2f, 0.2f);
    if (tapped && !right) MG_wrongAnswerShake(tapped, 20);
    MG_showAnswerPointers(imposter_.get(), scl * s.pointerSize, right, !right && s.pointerDelayWhenWrong);
    return right;
}

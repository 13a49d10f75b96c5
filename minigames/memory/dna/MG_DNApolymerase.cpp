/*
 * Scrolls a half-built strand through a window while the player supplies the missing partners in
 * order. The string entireDNApairs_ is the truth and the pooled rows are only a view, which Update
 * refills from it as dnaY_ grows. OnClick tries a letter on the row that shows currentPairI_; a
 * right one is written into the string and moves the index on, a wrong one stops Update for a
 * second. The question ends when the index reaches dnaLength_.
 */
#include "minigames/memory/dna/MG_DNApolymerase.h"

#include "core/play/GamesController.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::MG_DNA {

MiniGame MG_DNApolymerase::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(polymerase::kTitle);
    record.powerups = "f";
    record.timer = {-1, 60, 40, 30};
    record.penalty = {-1};
    record.questions = {1};
    record.z = {10, 20, 30, 40};
    return record;
}

int MG_DNApolymerase::AreaHeight() const {
    return scrollAreaWG ? static_cast<int>(scrollAreaWG->height()) : 0;
}

bool MG_DNApolymerase::lockedOut() const {
    return engine().time() < mistakeWaitUntil_;
}

void MG_DNApolymerase::MG_awake() {
    BasePairWG::atgcColors = atcgColors;
    eng::Ref<MG_DNApolymerase> self(this);
    for (auto& button : answerButtons) {
        if (!button) continue;
        eng::Object& o = button->object();
        o.SetActive(true);
        ui::Events::Of(o).click.Add([self](eng::Object* at) {
            if (self) self->OnClick(at);
        });
    }
}

void MG_DNApolymerase::MG_initGame() {
    // The game woken last would otherwise colour both games' rows.
    BasePairWG::atgcColors = atcgColors;
    MG_setStagePopupY(-120);
    MG_tutorialText(polymerase::kTutorialText);
    for (auto& button : answerButtons)
        if (button) button->object().SetActive(false);
    // A value of 3 becomes 6, so at least one pair lies open after the five complete ones.
    MG_z = polymerase::ClampLength(MG_z);
    dnaLength_ = MG_z;
    MG_correctAnswerDelay = 1;
}

void MG_DNApolymerase::MG_prepareQuestion(int) {
    for (auto& button : answerButtons) {
        if (!button) continue;
        button->SetAlpha(0);
        if (auto* area = button->object().GetComponent<ui::TouchArea>()) area->SetEnabled(true);
        MG_scope().Keep(gamekit::FadeIn(button->object(), 0.5f));
    }
    dnaY_ = 0;
    dnaDy_ = polymerase::kSpeed;
    mistakeWaitUntil_ = 0;
    polymeraseX_ = 1000;
    // A window 720 high gives 720 / 80 + 2 = 11 rows, enough for the 10 that fit at offset 0.
    pairPoolSize_ = PoolSize(AreaHeight());
    // The rows are cloned once and reused by later questions; Update gives them new letters and
    // places.
    if (poolPairs_.empty() && basePairTemplate && scrollAreaWG) {
        for (int i = 0; i < pairPoolSize_; ++i) {
            eng::Object* row = basePairTemplate->Clone(&scrollAreaWG->object());
            row->SetLocalScale(eng::Vec3::One());
            row->SetName("basePair" + std::to_string(i));
            row->SetActive(false);
            poolPairs_.emplace_back(row->GetComponent<BasePairWG>());
        }
    }
    currentPoolPair_.reset();
    currentPairI_ = polymerase::kCompletePairs;
    entireDNApairs_ = polymerase::MakePairs(dnaLength_, MG_isTutorial(), engine().random());
    if (polymeraseSPT) polymeraseSPT->object().SetLocalPosition({polymeraseX_, 0, 0});
    if (dnaTF) {
        if (auto* backbone = dnaTF->GetComponentInChildren<ui::Sprite>(true)) {
            // Rows are centred on their positions, so the rail starts half a row higher: for 10
            // pairs it is 800 long and, hung from its top, runs from 40 to -760, the lower edge of
            // the last row.
            backbone->SetHeight(static_cast<float>(kBaseHeight * dnaLength_));
            eng::Vec3 p = backbone->object().localPosition();
            p.y = static_cast<float>(kBaseHeight / 2);
            backbone->object().SetLocalPosition(p);
        }
    }
    ShowTutorialHand(1);
}

void MG_DNApolymerase::ShowTutorialHand(float delay) {
    if (!MG_isTutorial() || currentPairI_ >= dnaLength_) return;
    // Each pair takes two characters: the letter at 2 x index and its partner right after it.
    const int b = polymerase::ButtonFor(entireDNApairs_[static_cast<size_t>(2 * currentPairI_)]);
    if (b < 0 || !answerButtons[static_cast<size_t>(b)]) return;
    MG_showTutorialHand(&answerButtons[static_cast<size_t>(b)]->object(), delay, TutorialHandMode::click);
}

// Finds the row that shows the current pair, or null while it is out of view. The remembered row
// is checked again on each call, because Update may have given it another index or hidden it
// since.
BasePairWG* MG_DNApolymerase::currentPoolPair() {
    if (BasePairWG* c = currentPoolPair_.get())
        if (c->object().activeSelf() && c->dnaIndex == currentPairI_) return c;
    currentPoolPair_.reset();
    for (auto& row : poolPairs_)
        if (row && row->object().activeSelf() && row->dnaIndex == currentPairI_) {
            currentPoolPair_ = row;
            return row.get();
        }
    return nullptr;
}

void MG_DNApolymerase::OnClick(eng::Object* button) {
    // Clicks are dropped while the gate is closed or a mistake is being shown; below, also when
    // the current pair has no row.
    if (!MG_answerOpen() || lockedOut() || !button) return;
    BasePairWG* pair = currentPoolPair();
    if (!pair) return;
    GamesController* gc = MG_gamesController.get();
    if (gc) gc->PlaySound(gc->bubbleSound);
    // Back to full size first, so a quick second click does not pulse from a half-finished scale.
    button->SetLocalScale(eng::Vec3::One());
    MG_pulseClickedButton(button, 0.2f, 0.2f);
    const auto* label = button->GetComponent<ui::Label>();
    const std::string attempt = label ? label->text() : std::string();
    tw::Tween motion;
    const bool right = pair->TryAcidMatch(attempt, &motion);
    MG_scope().Keep(motion);
    if (right) {
        // Without this write the next Update would redraw the row with the missing mark and hide
        // the partner just docked.
        entireDNApairs_[static_cast<size_t>(2 * currentPairI_ + 1)] = attempt[0];
        // Holds only until Update finds the new current pair among the rows and sets the step from
        // its place.
        dnaDy_ = polymerase::kSpeed;
        if (gc) gc->PlaySound(gc->correctSound);
        // The last pair decides the question; the gate takes it once.
        if (currentPairI_ + 1 >= dnaLength_ && !MG_takeAnswer()) return;
        // Earlier pairs never reach MG_takeAnswer, since the length test fails first, so the gate
        // stays open for the next click.
        ++currentPairI_;
        if (currentPairI_ >= dnaLength_)
            MG_waitForAnswer = false;
        else
            ShowTutorialHand(0);
    } else {
        // The pair stays open in the string, and the pause keeps Update from redrawing the row
        // while the wrong letter shakes and slides out.
        mistakeWaitUntil_ = engine().time() + 1;
        if (gc) gc->PlaySound(gc->mistakeSound);
    }
}

void MG_DNApolymerase::Update() {
    // Done before the early return and with the same offset as the rows below, so rail and letters
    // stay aligned.
    if (dnaTF) dnaTF->SetLocalPosition({0, dnaY_, 0});
    if (lockedOut() || !MG_answerOpen()) return;
    // The pool's size caps the list, so the index into poolPairs_ below stays in range.
    const auto rows = RowsShown(dnaY_, AreaHeight(), dnaLength_, static_cast<int>(poolPairs_.size()));
    size_t used = 0;
    for (const ShownRow& r : rows) {
        const size_t place = used;
        BasePairWG* row = poolPairs_[used++].get();
        if (!row) continue;
        row->object().SetLocalPosition({0, -r.e, 0});
        row->SetAcidPairName(entireDNApairs_.substr(static_cast<size_t>(2 * r.index), 2));
        row->dnaIndex = r.index;
        row->object().SetActive(true);
        if (r.index != currentPairI_) continue;
        // The strand slows as the current pair climbs and stops once it is third from the top, so
        // an unanswered pair does not scroll away.
        dnaDy_ = polymerase::StrandStep(static_cast<int>(place), polymerase::kSpeed,
                                        static_cast<int>(poolPairs_.size()));
        // The marker glides in from the right: from 1000 it takes 27 updates to fall below 1 and
        // snap to 0.
        polymeraseX_ /= 1.3f;
        if (polymeraseX_ < 1) polymeraseX_ = 0;
        if (ui::Sprite* marker = polymeraseSPT.get()) {
            const float y = marker->object().localPosition().y;
            // Halves the height difference each time: from y 0 towards a row at e = 400 it goes to
            // -200, then -300.
            marker->object().SetLocalPosition({polymeraseX_, (y - r.e) / 2, 0});
        }
    }
    // Rows left over are hidden, which also keeps currentPoolPair from matching their old index.
    for (; used < poolPairs_.size(); ++used)
        if (BasePairWG* row = poolPairs_[used].get()) row->object().SetActive(false);
    // Advanced last, so the whole update draws with one offset.
    dnaY_ += dnaDy_;
}

}  // namespace Mindolo::MiniGamesCollection::MG_DNA

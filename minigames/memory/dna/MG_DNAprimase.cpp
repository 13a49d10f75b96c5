/*
 * Runs a docking puzzle on a draggable strand. Each question draws a strand and a primer, fills
 * the primer's tiles and lays the strand out through RefreshDNA, which reuses a small pool of rows
 * and records in currentAcid1_ the level row whose segment matches. Drags and the coasting in
 * Update both change dnaY_ and must then call RefreshDNA, or the rows and that match go stale.
 * PrimaseAttempt only reads currentAcid1_: with a match it takes the answer and docks, without one
 * it sets mistakeWaitUntil_, which blocks input until that time has passed.
 */
#include "minigames/memory/dna/MG_DNAprimase.h"

#include <cmath>

#include "core/play/GamesController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::MG_DNA {

MiniGame MG_DNAprimase::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(primase::kTitle);
    record.powerups = "f";
    record.timer = {-1, 60, 40, 20};
    record.penalty = {-1};
    record.questions = {2, 4, 5, 6};
    // x holds the primer lengths and z the strand lengths; MG_initGame reads them back as MG_x and
    // MG_z and clamps them before use.
    record.x = {2, 3, 4, 5};
    record.z = {20, 30, 40, 50};
    return record;
}

int MG_DNAprimase::AreaHeight() const {
    return scrollAreaWG ? static_cast<int>(scrollAreaWG->height()) : 0;
}

bool MG_DNAprimase::lockedOut() const {
    return engine().time() < mistakeWaitUntil_;
}

bool MG_DNAprimase::TakesInput() const {
    return MG_answerOpen() && !lockedOut();
}

void MG_DNAprimase::MG_awake() {
    BasePairWG::atgcColors = atcgColors;
    ui::Widget* area = scrollAreaWG.get();
    if (!area) return;
    ui::Events& events = ui::Events::Of(area->object());
    // The handlers hold a Ref and test it on each call, so an event that comes after the Ref has
    // emptied does nothing.
    eng::Ref<MG_DNAprimase> self(this);
    events.dragStart.Add([self](eng::Object*) {
        if (self) self->isSwiping_ = true;
    });
    events.dragEnd.Add([self](eng::Object*) {
        if (self) self->isSwiping_ = false;
    });
    events.drag.Add([self](eng::Object* go, eng::Vec2 delta) {
        if (self) self->swipe(go, delta);
    });
    events.click.Add([self](eng::Object*) {
        if (self) self->PrimaseAttempt();
    });
}

void MG_DNAprimase::MG_initGame() {
    // The game woken last would otherwise colour both games' rows.
    BasePairWG::atgcColors = atcgColors;
    MG_setStagePopupY(-120);
    MG_defaultAnimationForCorrectAnswer = false;
    MG_tutorialText(primase::kTutorialText);
    int x = MG_x, z = MG_z;
    primase::ClampSizes(x, z);
    MG_x = x;
    MG_z = z;
    dnaLength_ = z;
    primerLength_ = x;
    MG_correctAnswerDelay = 1;
    if (primaseGRP) primaseGRP->SetActive(false);
    if (scrollAreaWG) scrollAreaWG->object().SetActive(false);
    isSwiping_ = false;
}

void MG_DNAprimase::MG_prepareQuestion(int) {
    if (MG_isTutorial()) MG_showTutorialHand(tutorialHandPosition1.get(), 0, TutorialHandMode::swipeV);
    dnaY_ = 0;
    dnaYmomentum_ = 0;
    // A lock left from the previous question would make the RefreshDNA call at the end return
    // early, leaving that question's letters on the rows.
    mistakeWaitUntil_ = 0;
    const int h = AreaHeight();
    pairPoolSize_ = PoolSize(h);
    ui::Widget* area = scrollAreaWG.get();
    if (!area) return;
    eng::Object& areaObj = area->object();
    // The rows are built once and kept for later questions, unlike the primer tiles, which belong
    // to the question's scope. RefreshDNA therefore goes by the size of poolPairs_ and not by
    // pairPoolSize_, which is worked out anew each time.
    if (poolPairs_.empty() && acid1Template) {
        for (int i = 0; i < pairPoolSize_; ++i) {
            eng::Object* row = acid1Template->Clone(&areaObj);
            row->SetLocalScale(eng::Vec3::One());
            row->SetName("basePair" + std::to_string(i));
            row->SetActive(false);
            poolPairs_.emplace_back(row->GetComponent<BasePairWG>());
        }
    }
    areaObj.SetLocalPosition({0, -600, 0});
    MG_scope().Keep(tw::LocalMoveY(areaObj, 0, 0.5f));
    areaObj.SetActive(true);

    // segmentStart_ is only stored here. A dock is judged by SegmentMatches in RefreshDNA, so a
    // chance second match elsewhere in the strand counts as well.
    const primase::Question q = primase::Generate(dnaLength_, primerLength_, engine().random());
    primerAcids_ = q.primerAcids;
    DNAacids_ = q.dnaAcids;
    segmentStart_ = q.segmentStart;
    if (ui::Grid* grid = primaseGrid.get()) {
        // The tiles go with the question's scope; the grid skips those on their way out.
        for (char partner : q.primerTiles) {
            if (!acid2Template) break;
            eng::Object* tile = MG_scope().Own(acid2Template->Clone(&grid->object()));
            tile->SetLocalScale(eng::Vec3::One());
            tile->SetActive(true);
            if (auto* pair = tile->GetComponent<BasePairWG>()) pair->SetAcid1Name(std::string(1, partner));
        }
        grid->SetEnabled(true);
        grid->Reposition();
    }
    if (eng::Object* grp = primaseGRP.get()) {
        grp->SetLocalPosition({300, 0, 0});
        primaseMoveInX_ = 0;
        MG_scope().Keep(tw::LocalMoveX(*grp, 40, 0.5f).SetDelay(0.2f).SetEase(tw::Ease::OutQuad));
        grp->SetActive(true);
    }
    if (ui::Sprite* body = primaseSPT.get()) {
        body->SetHeight(static_cast<float>(kBaseHeight * (primerLength_ + 1)));
        // The body reaches half a row past the first and the last tile.
        eng::Vec3 p = body->object().localPosition();
        // Moves the centre down to the middle of the tiles: a primer of 3 gives -0.5 * 2, one row
        // down, under a body 4 rows high.
        p.y = -0.5f * static_cast<float>(kBaseHeight * (primerLength_ - 1));
        body->object().SetLocalPosition(p);
    }
    if (dnaTF) {
        if (auto* backbone = dnaTF->GetComponentInChildren<ui::Sprite>(true)) {
            backbone->SetHeight(static_cast<float>(kBaseHeight * dnaLength_));
            eng::Vec3 p = backbone->object().localPosition();
            p.y = static_cast<float>(h / 2 + kBaseHeight / 2);
            backbone->object().SetLocalPosition(p);
        }
    }
    RefreshDNA();
}

// Must follow every change of dnaY_. It hands the visible strand letters to pool rows from the
// front and finds the match again from nothing, so a pointer taken from currentAcid1_ before the
// call may no longer be the match after it.
void MG_DNAprimase::RefreshDNA() {
    if (dnaTF) dnaTF->SetLocalPosition({0, dnaY_, 0});
    // During a lock the strand node still moves, but the rows keep their letters and no new match
    // is looked for.
    if (lockedOut()) return;
    currentAcid1_.reset();
    const int h = AreaHeight();
    const auto rows = RowsShown(dnaY_, h, dnaLength_, static_cast<int>(poolPairs_.size()));
    size_t used = 0;
    for (const ShownRow& r : rows) {
        // The index is not checked here: RowsShown must return no more rows than the pool size
        // passed to it.
        BasePairWG* row = poolPairs_[used++].get();
        if (!row) continue;
        row->object().SetLocalPosition({0, static_cast<float>(h / 2) - r.e, 0});
        row->SetAcid1Name(DNAacids_.substr(static_cast<size_t>(r.index), 1));
        row->dnaIndex = r.index;
        row->object().SetActive(true);
        if (primase::IsLevel(r.e, h) && primase::SegmentMatches(DNAacids_, primerAcids_, r.index)) {
            currentAcid1_ = row;
            if (MG_isTutorial())
                MG_showTutorialHand(tutorialHandPosition2.get(), 0, TutorialHandMode::swipeL);
        }
    }
    // Rows left over near the ends of the strand are hidden, or they would go on showing letters
    // from an earlier position.
    for (; used < poolPairs_.size(); ++used)
        if (BasePairWG* row = poolPairs_[used].get()) row->object().SetActive(false);
}

// Judges each drag step by itself, not the whole gesture. A step of (4, 10) is vertical, as 4 is
// under 10 / 2, and moves the strand; (-20, 5) is a left swipe and tries to dock; (-8, 6) is
// neither and is dropped.
void MG_DNAprimase::swipe(eng::Object*, eng::Vec2 delta) {
    if (!TakesInput()) return;
    // Drag steps come in screen pixels; the strand follows the finger in its own units.
    const ui::Root* root = object().GetComponentInParent<ui::Root>();
    const ui::Camera* camera = root && root->camera() ? root->camera() : ui::UI::Of(engine()).camera();
    const float ppu = camera ? camera->PixelsPerUIUnit() : 1.0f;
    const eng::Vec2 d{delta.x / ppu, delta.y / ppu};
    if (std::fabs(d.x) < std::fabs(d.y) / 2) {
        BasePairWG* level = currentAcid1_.get();
        if (!MG_isTutorial() || !level) {
            // The last step's size is kept as speed, which Update spends once the finger lifts.
            dnaYmomentum_ = d.y;
            dnaY_ += d.y;
            RefreshDNA();
        } else {
            const float y = level->object().localPosition().y;
            // The drag that brought it level must not coast it away again.
            dnaYmomentum_ = 0;
            // Snaps the matching row to the middle: at y = 12 the strand goes back by 12. Offsets
            // up to 3 are left alone, so small finger movements don't make it jitter.
            if (std::fabs(y) > 3) {
                dnaY_ -= y;
                RefreshDNA();
            }
        }
    } else if (d.x < -10 && std::fabs(d.y) < std::fabs(d.x) / 2) {
        // One flick can bring several such steps; after a miss the lock makes TakesInput refuse
        // the rest.
        PrimaseAttempt();
    }
}

void MG_DNAprimase::PrimaseAttempt() {
    // A tap reaches here directly: it gets the same checks as a swipe.
    if (!TakesInput()) return;
    GamesController* gc = MG_gamesController.get();
    BasePairWG* level = currentAcid1_.get();
    if (!level) {
        if (gc) gc->PlaySound(gc->mistakeSound);
        mistakeWaitUntil_ = engine().time() + 1;
        MG_wrongAnswerShake(primaseGRP.get(), 40);
        return;
    }
    // The answer is claimed before any sound or movement, so a refused claim leaves the screen as
    // it was.
    if (!MG_takeAnswer()) return;
    if (gc) gc->PlaySound(gc->bubbleSound);
    if (primaseGRP) MG_scope().Keep(tw::Move(*primaseGRP, level->object().position(), 0.2f));
    // Also ends the floating motion in Update, which from then on eases the holder back to its
    // origin.
    MG_waitForAnswer = false;
}

void MG_DNAprimase::Update() {
    // In the tutorial a level segment holds the strand, so the hand's swipe stays right.
    if (MG_isTutorial() && currentAcid1_) dnaYmomentum_ = 0;
    // Coasts by halves per frame, not per second: a last step of 40 adds 40, 20, 10, 5, 2.5 and
    // 1.25, then stops below 1, 78.75 in all.
    if (!isSwiping_ && std::fabs(dnaYmomentum_) >= 1) {
        dnaY_ += dnaYmomentum_;
        dnaYmomentum_ /= 2;
        RefreshDNA();
    }
    ui::Sprite* body = primaseSPT.get();
    eng::Object* holder = body ? body->object().parent() : nullptr;
    if (!holder) return;
    if (MG_questionOpen() && MG_waitForAnswer) {
        const float t = engine().time();
        // The sideways noise runs on t / 2.34 and so drifts more slowly than the vertical one; the
        // -5 centres a vertical swing of 10 on zero.
        holder->SetLocalPosition({20 * eng::Random::PerlinNoise(t / 2.34f, 0) + primaseMoveInX_,
                                  10 * eng::Random::PerlinNoise(t, 1.234f) - 5, 0});
        primaseMoveInX_ /= 2;
    } else {
        holder->SetLocalPosition(holder->localPosition() * 0.5f);
    }
}

}  // namespace Mindolo::MiniGamesCollection::MG_DNA

/*
 * Runs a swipe game in which a figure hops along platforms laid out in a ring of rows. path[i]
 * holds the direction from row i to the row after it, and MG_prepareQuestion makes the entry at
 * currentIndex the right answer and shows it by an arrow. Swipe records the player's direction,
 * and MG_processAnswer either moves the rows down under the figure or plays the failure. Rows that
 * drop low enough are put back on top with a new step. The running tweens are kept in hop_, and
 * FinishHop settles them before positions are measured again.
 */
#include "minigames/speed/quantum/MG_quantum.h"

#include <algorithm>
#include <cmath>

#include "core/play/GamesController.h"
#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"
#include "platform/ui/UITweens.h"
#include "platform/ui/Widget.h"

namespace {

eng::Vec3 Unit(eng::Vec3 v) {
    const float m = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector is returned as it is, which avoids a division by zero.
    return m > 0 ? v / m : v;
}

void SetSprite(eng::Object* o, const char* name) {
    if (auto* s = o ? o->GetComponent<ui::Sprite>() : nullptr) s->SetSpriteName(name);
}

}  // namespace

MiniGame MG_quantum::MG_basicConfig() {
    MiniGame record;
    record.title = "Quantum";
    record.powerups = "f";
    record.timer = {-1, 3, 2, 1};
    record.penalty = {-1};
    record.questions = {5, 15, 20, 25};
    record.y = {3, 3, 5, 7};
    record.z = {0, 0, 1, 1};
    return record;
}

eng::Object* MG_quantum::Row(int i) const {
    eng::Object* rows = rowsContainer.get();
    // Gives null for a missing container or an index out of range, so callers can loop up to
    // numberOfRows and test the result.
    return rows && i >= 0 && i < static_cast<int>(rows->childCount()) ? rows->child(i) : nullptr;
}

eng::Object* MG_quantum::PathPlatform(int i) const {
    eng::Object* row = Row(i);
    // The first child of a row is the platform on the path; the children after it are the side
    // platforms.
    return row && row->childCount() > 0 ? row->child(0) : nullptr;
}

eng::Vec3 MG_quantum::PlatformPosition(int i) const {
    eng::Object* row = Row(i);
    eng::Object* p = PathPlatform(i);
    // Adds the row's and the platform's local positions, giving a place in the space of the rows'
    // container. A missing row or platform yields the zero vector.
    return row && p ? row->localPosition() + p->localPosition() : eng::Vec3{};
}

std::vector<eng::Object*> MG_quantum::ShownArrows() const {
    std::vector<eng::Object*> out;
    for (int k = arrowMin; k <= arrowMax && k < static_cast<int>(arrows_.size()); ++k)
        if (eng::Object* a = arrows_[k].get()) out.push_back(a);
    return out;
}

void MG_quantum::MG_initGame() {
    MG_tutorialText("Swipe as directed\nby the light green arrow!");
    MG_correctAnswerDelay = 0.1f;
    // Tweens left from an earlier play are settled first; finishing them later would overwrite the
    // pose that is restored below.
    FinishHop();
    ui::Sprite* player = playerSPT.get();
    if (!m_initialized) {
        if (eng::Object* area = swipeListener.get()) {
            eng::Ref<MG_quantum> self(this);
            auto& events = ui::Events::Of(*area);
            events.dragStart.Add([self](eng::Object*) {
                if (self) self->DragStarted();
            });
            events.drag.Add([self](eng::Object*, eng::Vec2 d) {
                if (self) self->Swipe(d);
            });
            events.dragEnd.Add([self](eng::Object*) {
                if (self) self->DragEnded();
            });
        }
        if (player) {
            // The resting pose is taken on the first run, before any hop has changed it, and every
            // later start returns to it.
            origPlayerScale = player->object().localScale();
            origPlayerPosition = player->object().localPosition();
            origPlayerRotation = player->object().localEuler();
        }
        InitPlatforms(true);
        m_initialized = true;
    }
    if (player) {
        player->object().SetLocalPosition(origPlayerPosition);
        player->object().SetLocalEuler(origPlayerRotation);
        // A play left during a failure would otherwise keep its squashed figure.
        player->object().SetLocalScale(origPlayerScale);
        player->SetSpriteName(playerNormal);
    }
    currentIndex = 0;
    std::tie(arrowMin, arrowMax) = quantum::ArrowRange(MG_y);
    // Lays the rows out again for this play. The call with true above additionally records the
    // target position and the arrows, which stay valid between plays.
    InitPlatforms(false);
}

void MG_quantum::InitPlatforms(bool isFirstRun) {
    eng::Random& random = engine().random();
    for (int i = 0; i < numberOfRows; ++i) {
        eng::Object* row = Row(i);
        if (!row) continue;
        row->SetLocalPosition({0, quantum::kBottomRowY + quantum::kRowGap * i, row->localPosition().z});
        if (eng::Object* p = PathPlatform(i)) p->SetLocalPosition({0, 0, 0});
        // A starting value; GenerateNextStep replaces the entry of a row when the row after it is
        // placed.
        path[i] = random.Range(-1, 2);
    }
    if (isFirstRun) {
        // The resting place of row 0's platform is where the figure stands, and MoveRows later
        // brings each next platform to this point.
        targetPosition = PlatformPosition(0);
        arrows_.clear();
        if (eng::Object* box = arrowsContainer.get()) {
            std::vector<eng::Object*> sorted;
            for (int k = 0; k < box->childCount(); ++k) sorted.push_back(box->child(k));
            // The arrows are ordered from left to right because arrowMin and arrowMax select a run
            // of them by index.
            std::stable_sort(sorted.begin(), sorted.end(), [](eng::Object* a, eng::Object* b) {
                return a->localPosition().x < b->localPosition().x;
            });
            for (eng::Object* a : sorted) {
                if (auto* w = a->GetComponent<ui::Widget>()) w->SetAlpha(0);
                arrows_.emplace_back(a);
            }
        }
    }
    // Must go upwards, since each row is placed relative to the platform of the row before it. Row
    // 0 is left out and keeps its platform at the centre as the start.
    for (int c = 1; c < numberOfRows; ++c) GenerateNextStep(c);
}

void MG_quantum::GenerateNextStep(int c) {
    eng::Random& random = engine().random();
    // The rows form a ring, so the one before row 0 is the last one.
    const int p = c == 0 ? numberOfRows - 1 : c - 1;
    eng::Object* row = Row(c);
    eng::Object* platform = PathPlatform(c);
    if (!row || !platform) return;
    // The direction belongs to the row below, because it tells how to get from there to row c. The
    // platform is then offset to match it.
    path[p] = random.Range(-1, 2);
    // In the row's own space, the platform below sits at its place minus the rows' offset.
    const eng::Vec3 below = PlatformPosition(p) - row->localPosition();
    const quantum::StepOffset step = quantum::NextPathOffset(path[p], random);
    const eng::Vec3 at{below.x + step.x, step.y, platform->localPosition().z};
    platform->SetLocalPosition(at);
    SetSprite(platform, platformWater);

    // Slots to the left and right, counted in platform widths from the path platform. There is no
    // 0, which is the path's own place, and a drawn slot is erased so that no two side platforms
    // share it.
    std::vector<int> sides{-1, 1, -2, 2, -3, 3, -4, 4};
    for (int k = 1; k < row->childCount() && !sides.empty(); ++k) {
        eng::Object* side = row->child(k);
        const int pick = random.Range(0, static_cast<int>(sides.size()));
        const int a = sides[pick];
        sides.erase(sides.begin() + pick);
        const float s = random.Range(-0.25f, 0.25f);
        // The upper bound is exclusive, so 4 draws out of 11 shift the platform by -20 to 20; the
        // others stay level.
        const int jy = random.Range(0, 11) <= 3 ? random.Range(-20, 21) : 0;
        side->SetLocalPosition({at.x + quantum::PlatformWidth * (a + s), static_cast<float>(jy), at.z});
        // Six draws out of ten show land, the rest water.
        SetSprite(side, random.Range(0, 10) <= 5 ? platformLand : platformWater);
    }
}

void MG_quantum::MG_prepareQuestion(int) {
    if (currentIndex < 0 || currentIndex >= numberOfRows) currentIndex = 0;
    correctDirection = path[currentIndex];
    // Clears the last swipe, so an old direction cannot be taken as the answer to this question.
    swipeDir = quantum::kNoSwipe;
    DisplayArrows(1);
}

void MG_quantum::DisplayArrows(float alpha) {
    eng::Random& random = engine().random();
    // The arrow that tells the truth is picked anew when the arrows appear. With alpha 0 the
    // arrows fade out with the colours and angles they had.
    if (alpha > 0) pathArrowKey_ = quantum::PathArrowKey(MG_z, arrowMin, arrowMax, random);
    for (int k = arrowMin; k <= arrowMax && k < static_cast<int>(arrows_.size()); ++k) {
        eng::Object* arrow = arrows_[k].get();
        auto* sprite = arrow ? arrow->GetComponent<ui::Sprite>() : nullptr;
        if (!sprite) continue;
        if (alpha > 0) {
            // A distracting arrow may happen to point the right way too; the colour is what marks
            // the one to follow.
            const int d = random.Range(-1, 2);
            const bool onPath = k == pathArrowKey_;
            sprite->SetColor(onPath ? pathArrowColor : distractionArrowColor);
            arrow->SetLocalEuler({0, 0, quantum::ArrowAngle(onPath ? path[currentIndex] : d)});
        }
        MG_scope().Keep(gamekit::FadeTo(*sprite, alpha, 0.3f));
    }
}

void MG_quantum::DragStarted() {
    // Begin runs at both ends of a drag, so movement from one drag does not carry over into the
    // next.
    reader_.Begin();
    if (MG_answerOpen()) swipeDir = quantum::kDown;
}

void MG_quantum::DragEnded() {
    reader_.Begin();
}

void MG_quantum::Swipe(eng::Vec2 delta) {
    // Once the reader has been used, the rest of the same drag is ignored.
    if (!MG_answerOpen() || reader_.used() || !object().activeInHierarchy()) return;
    // Compares the squared length of the movement, so kSwipeThreshold is a squared distance as
    // well.
    if (delta.x * delta.x + delta.y * delta.y < kSwipeThreshold) return;
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->shfffSound);
    const auto swipe = reader_.Step(delta.x, delta.y);
    // The answer is taken only after the reader has recognised a swipe, so an unclear movement
    // leaves the question open.
    if (!swipe || !MG_takeAnswer()) return;
    swipeDir = quantum::DirectionOf(*swipe);
    MG_waitForAnswer = false;
}

bool MG_quantum::MG_processAnswer() {
    // Must come first: the moves below measure rows and figure, and a hop still running would give
    // them halfway values.
    FinishHop();
    const bool right = correctDirection == swipeDir;
    DisplayArrows(0);
    if (right) {
        MovePlayer();
        MoveRows();
        // Advanced last, because MovePlayer and MoveRows both work out the next row from the old
        // index. After a failure it stays, so the same step is asked again.
        currentIndex = (currentIndex + 1) % numberOfRows;
    } else {
        Fail();
    }
    return right;
}

void MG_quantum::MoveRows() {
    const int next = (currentIndex + 1) % numberOfRows;
    // One shift for all rows keeps the path's shape while the next platform arrives at the target.
    // With the target at (0, 0) and that platform at (60, 100), every row moves by (-60, -100).
    const eng::Vec3 delta = targetPosition - PlatformPosition(next);
    for (int i = 0; i < numberOfRows; ++i)
        if (eng::Object* row = Row(i))
            hop_.push_back(tw::LocalMove(*row, row->localPosition() + delta, gridTransitionTime));
}

void MG_quantum::MovePlayer() {
    ui::Sprite* player = playerSPT.get();
    if (!player) return;
    eng::Object& o = player->object();
    const int next = (currentIndex + 1) % numberOfRows;
    // The lean is the change in sideways direction between the two platforms, with distance taken
    // out. From (0, 5) to (3, 4) it is 0.6 - 0 = 0.6, and Update turns the figure by it.
    turnLean_ = Unit(PlatformPosition(next)).x - Unit(PlatformPosition(currentIndex)).x;
    turnLeft_ = playerTransitionTime;

    eng::Ref<MG_quantum> self(this);
    const eng::Vec3 home = origPlayerPosition;
    eng::Ref<eng::Object> figure(&o);
    hop_.push_back(
        tw::MakeSequence(engine())
            .Append(tw::LocalMove(o, home + eng::Vec3{0, 15, 0}, 0.35f).SetEase(tw::Ease::OutBounce))
            .Append(tw::LocalMove(o, home, 0.15f).SetEase(tw::Ease::Linear))
            .AppendCallback([figure, home] {
                // Sets the exact resting place at the end, so that repeated hops do not let the
                // figure drift.
                if (figure) figure->SetLocalPosition(home);
            }));
    const eng::Vec3 s = origPlayerScale;
    // Starts the hop narrow and tall, at half the width and one and a half times the height; the
    // tween below springs back to the original scale.
    o.SetLocalScale({s.x * 0.5f, s.y * 1.5f, s.z});
    // Raised before the tween starts, as CheckRows does nothing without it.
    checkRowsPending_ = true;
    hop_.push_back(tw::Scale(o, s, playerTransitionTime).SetEase(tw::Ease::InOutElastic).OnComplete([self] {
        if (self) self->CheckRows();
    }));
}

void MG_quantum::CheckRows() {
    // The flag makes the check run once per hop, whichever comes first, the end of the scale tween
    // or FinishHop.
    if (!checkRowsPending_) return;
    checkRowsPending_ = false;
    for (int i = 0; i < numberOfRows; ++i) {
        eng::Object* row = Row(i);
        if (!row || row->localPosition().y >= quantum::kRecycleBelowY) continue;
        row->SetLocalPosition({0, quantum::kTopRowY, 0});
        // The row is moved to the top beforehand because the new step is measured against the
        // row's own position.
        GenerateNextStep(i);
    }
}

void MG_quantum::Fail() {
    ui::Sprite* player = playerSPT.get();
    if (!player) return;
    eng::Object& o = player->object();
    player->SetSpriteName(playerError);
    // The scale, the camera size and the colour are read before they are changed and are the
    // values the tweens return to. That relies on FinishHop having settled an earlier failure;
    // otherwise a squashed or tinted state would be kept as the normal one.
    const eng::Vec3 scale = o.localScale();
    o.SetLocalScale({scale.x, scale.y * 0.5f, scale.z});
    hop_.push_back(tw::Scale(o, scale, playerTransitionTime));
    if (ui::Camera* cam = ui::UI::Of(engine()).camera()) {
        hop_.push_back(tw::VibrateRotation(cam->object(), {0, 0, 2}, 0.1f, 0.3f));
        const float size = cam->size();
        // Zooms by 5 percent at once and eases back, so a size of 100 jumps to 95 and returns in
        // 0.3 s.
        cam->SetSize(size * 0.95f);
        hop_.push_back(ui::TweenCameraSize(*cam, size, 0.3f));
    }
    const eng::Color color = player->color();
    player->SetColor(incorrectSwipeColor);
    eng::Ref<ui::Sprite> figure(player);
    hop_.push_back(gamekit::ColorTo(*player, color, playerTransitionTime).OnComplete([figure] {
        // The error sprite stays until the colour has returned, then the normal one comes back.
        if (figure) figure->SetSpriteName(playerNormal);
    }));
}

void MG_quantum::FinishHop() {
    // The list is moved out before the loop, so that a callback run by Complete cannot change the
    // list being walked.
    auto hop = std::move(hop_);
    hop_.clear();
    for (auto& t : hop) t.Complete();
    CheckRows();
    if (turnLeft_ > 0) {
        // Ends the turn here as well and sets the same final angle as Update, so a cut-off turn
        // leaves no tilt behind.
        turnLeft_ = 0;
        if (playerSPT) playerSPT->object().SetLocalEuler({0, 0, 1});
    }
}

void MG_quantum::Update() {
    MiniGameController::Update();
    if (turnLeft_ <= 0 || !playerSPT) return;
    eng::Object& o = playerSPT->object();
    // Counts down the turn started by MovePlayer. While time is left the lean is added to the
    // angle frame by frame; the last frame sets a fixed angle, so the added steps do not build up
    // over many hops.
    turnLeft_ -= engine().deltaTime();
    if (turnLeft_ > 0)
        o.SetLocalEuler(o.localEuler() + eng::Vec3{0, 0, -(turnLean_ * rotationSpeed)});
    else
        o.SetLocalEuler({0, 0, 1});
}

void MG_quantum::OnDisable() {
    // The camera is the whole screen's: it never stays shaken or zoomed.
    FinishHop();
    // The base class follows after the tweens are settled, so the figure and camera are already at
    // rest when it runs.
    MiniGameController::OnDisable();
}

/*
 * Shows a few symbol tiles, drops them into a funnel, brings some back and asks for the ones left
 * out. Set-up makes one piece per model tile, and a tile number indexes both lists. A question
 * runs as a coroutine: a memory wait that a press can cut short, the funnel, the returning row,
 * then the choices. Taps go to the model, which says when the answer is decided. Separate flags
 * mark the memory wait, whether presses count yet, and whether the choices are open.
 */
#include "minigames/memory/missingpieces/MG_MissingPieces.h"

#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

// Null for a piece without a label, which SetActive and SetColliderActive treat as nothing to do.
eng::Object* MG_MissingPieces::PieceHelper::gameObject() const {
    return label ? &label->object() : nullptr;
}

void MG_MissingPieces::PieceHelper::SetActive(bool active) const {
    if (eng::Object* o = gameObject()) o->SetActive(active);
}

// Turns off touch alone, so a piece can stay visible without taking presses.
void MG_MissingPieces::PieceHelper::SetColliderActive(bool active) const {
    if (eng::Object* o = gameObject())
        if (auto* area = o->GetComponent<ui::TouchArea>()) area->SetEnabled(active);
}

void MG_MissingPieces::PieceHelper::SetAlpha(float alpha) const {
    if (label) label->SetAlpha(alpha);
    if (bgSPT) bgSPT->SetAlpha(alpha);
}

void MG_MissingPieces::PieceHelper::SetColor(eng::Color color) const {
    if (!bgSPT) return;
    // The current alpha is kept, so tinting a hidden piece does not make it appear.
    color.a = bgSPT->alpha();
    bgSPT->SetColor(color);
}

void MG_MissingPieces::PieceHelper::SetSymbol(char symbol) const {
    if (label) label->SetText(std::string(1, symbol));
}

MiniGame MG_MissingPieces::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(MissingPiecesModel::kTitle);
    record.powerups = "f";
    record.timer = {-1, 20, 15, 10};
    record.penalty = {-1};
    record.questions = {3, 10, 10, 10};
    record.x = {3, 3, 4, 5};
    record.y = {1, 1, 1, 2};
    record.z = {0, 0, 1, 1};
    return record;
}

// Null for a number outside the list, which includes any number before the pieces are made.
eng::Object* MG_MissingPieces::TileObject(int t) const {
    if (t < 0 || t >= static_cast<int>(pieces_.size())) return nullptr;
    return pieces_[static_cast<size_t>(t)].gameObject();
}

void MG_MissingPieces::MG_initGame() {
    MG_tutorialText(MissingPiecesModel::kTutorialText);
    ui::Root* root = object().GetComponentInParent<ui::Root>();
    // Without a root above there is no camera, and the shake and its reset are skipped.
    cam_ = root ? root->camera() : nullptr;

    int x = MG_x, y = MG_y;
    // The clamp changes its arguments; the results go back into the fields because later steps
    // read MG_x and MG_y.
    MissingPiecesModel::ClampCounts(x, y);
    MG_x = x;
    MG_y = y;
    model_.InitRun(x, y, MG_isTutorial(), static_cast<int>(colorPalette.size()));

    pieces_.clear();
    ui::Label* proto = prototypePieceLBL.get();
    if (!proto) return;
    const int count = static_cast<int>(model_.tiles.size());
    for (int t = 0; t < count; ++t) {
        eng::Object* o = &proto->object();
        // Tile 0 is the prototype itself. The others are clones owned by the play's scope, so they
        // go when the play ends and the prototype remains.
        if (t > 0)
            o = MG_playScope().Own(proto->object().Clone(pieceContainer ? pieceContainer.get() : nullptr));
        // The numbering runs on from pieces to choices: with three question pieces the first
        // choice is "choice3".
        o->SetName(t < model_.questionPieceCount ? "piece" + std::to_string(t)
                                                 : "choice" + std::to_string(t));
        PieceHelper piece{o->GetComponent<ui::Label>(), nullptr};
        // The first child with a sprite is taken as the background; without one bgSPT stays null
        // and the helpers skip it.
        for (auto& child : o->children())
            if (auto* s = child->GetComponent<ui::Sprite>()) {
                piece.bgSPT = s;
                break;
            }
        piece.SetActive(false);
        piece.SetColliderActive(false);
        ui::Events& events = ui::Events::Of(*o);
        // The tile number is captured by value, so each listener reports its own tile. Only the
        // press down counts, not the release.
        MG_playScope().Listen(events, events.press,
                              std::function<void(eng::Object*, bool)>([this, t](eng::Object*, bool down) {
                                  if (down) ProcessClick(t);
                              }));
        pieces_.push_back(piece);
    }
    if (eng::Object* advance = clickToAdvanceObj.get()) {
        ui::Events& events = ui::Events::Of(*advance);
        MG_playScope().Listen(events, events.press,
                              std::function<void(eng::Object*, bool)>([this](eng::Object*, bool down) {
                                  if (down) OnAdvancePress();
                              }));
    }
}

// Switches the hint's label and first sprite child, not the object that takes the press, so
// tapping to advance still works while the hint is hidden.
void MG_MissingPieces::DisplayClickToAdvanceHelper(bool active) {
    eng::Object* advance = clickToAdvanceObj.get();
    if (!advance) return;
    if (auto* hint = advance->GetComponentInChildren<ui::Label>(true)) hint->object().SetActive(active);
    for (auto& child : advance->children())
        if (child->GetComponent<ui::Sprite>()) {
            child->SetActive(active);
            break;
        }
}

void MG_MissingPieces::MG_prepareQuestion(int questionIdx) {
    RestoreCamera();
    // The hint shows in the tutorial and, with MG_x at 3, on questions 0 to 2.
    DisplayClickToAdvanceHelper(MG_isTutorial() || (MG_x == 3 && questionIdx < 3));
    if (clickToAdvanceObj) clickToAdvanceObj->SetActive(true);
    waitForTimeoutOrClick_ = true;
    // Stays false until a tile has landed, so a press during the fall cannot end the memory wait.
    canClick_ = false;
    answering_ = false;
    if (choicesLBL) choicesLBL->object().SetActive(false);

    const int count = model_.Prepare(questionIdx, MG_numberOfQuestions, engine().time(), engine().random());
    // All pieces are blanked, not just this question's, because the last question may have left
    // others visible.
    for (const PieceHelper& p : pieces_) {
        p.SetAlpha(0);
        p.SetColliderActive(false);
    }
    DisplayQuestion(count);
}

void MG_MissingPieces::DisplayQuestion(int pieceCount) {
    for (int t : model_.questionPieces) pieces_[static_cast<size_t>(t)].SetActive(false);
    const auto slots = MissingPiecesModel::QuestionSlots(pieceCount);
    // The callbacks test this reference first, since the component may be gone when a tween ends.
    eng::Ref<MG_MissingPieces> self(this);
    for (int j = 0; j < pieceCount && j < static_cast<int>(model_.questionPieces.size()); ++j) {
        const int t = model_.questionPieces[static_cast<size_t>(j)];
        const PieceHelper& p = pieces_[static_cast<size_t>(t)];
        const MissingPiecesModel::Tile& tile = model_.tiles[static_cast<size_t>(t)];
        eng::Object* o = p.gameObject();
        const eng::Vec3 slot{slots[static_cast<size_t>(j)].x, slots[static_cast<size_t>(j)].y, 0};
        // The tile starts kFallHeight above its slot and falls straight down into it.
        o->SetLocalPosition(slot + eng::Vec3{0, MissingPiecesModel::kFallHeight, 0});
        o->SetLocalScale(eng::Vec3::One());
        p.SetActive(true);
        p.SetColliderActive(false);
        // The colour number wraps round the palette: number 7 with five colours takes entry 2. An
        // empty palette would make the remainder a division by zero.
        if (!colorPalette.empty())
            p.SetColor(colorPalette[static_cast<size_t>(tile.color) % colorPalette.size()]);
        // The piece was at alpha 0 and SetColor kept it there, so it becomes visible here.
        p.SetAlpha(1);
        p.SetSymbol(tile.symbol);
        MG_scope().Keep(tw::LocalMove(*o, slot, MissingPiecesModel::kFallSeconds)
                            .SetEase(tw::Ease::OutQuad)
                            .OnComplete([self] {
                                if (self) self->canClick_ = true;
                            }));
    }
    // The handle is kept so that MG_processAnswer can stop the phases midway.
    phases_ = MG_scope().Start(WaitThenMoveToFunnelPosition());
}

// Counts only during the memory wait, after a tile has landed and while the answer is open. It
// just drops the flag; the coroutine notices on its next frame and moves on.
void MG_MissingPieces::OnAdvancePress() {
    if (!waitForTimeoutOrClick_ || !canClick_ || !MG_answerOpen()) return;
    waitForTimeoutOrClick_ = false;
    if (clickToAdvanceObj) clickToAdvanceObj->SetActive(false);
}

eng::Routine MG_MissingPieces::WaitThenMoveToFunnelPosition() {
    float left = MissingPiecesModel::kMemorySeconds;
    // Time is counted frame by frame so that a press can end the wait early.
    while (waitForTimeoutOrClick_ && left > 0) {
        co_await eng::wait::NextFrame{};
        left -= engine().deltaTime();
    }
    // After a time-out the flag is still set, so it is cleared here for both ways out. Presses
    // stay blocked until the returning row has landed.
    waitForTimeoutOrClick_ = false;
    canClick_ = false;
    MoveToFunnelPosition();
    // Counted from the start of the funnel move, which runs on meanwhile.
    co_await eng::wait::Seconds{MissingPiecesModel::kAnswersAfter};
    DisplayRemainingPieces();
    DisplayAnswerChoices();
}

void MG_MissingPieces::MoveToFunnelPosition() {
    const float funnelY = funnelObject ? funnelObject->localPosition().y : 0;
    for (int t : model_.questionPieces) {
        const PieceHelper& p = pieces_[static_cast<size_t>(t)];
        eng::Object* o = p.gameObject();
        const eng::Vec3 at = o->localPosition();
        // Halving x draws the row together towards the funnel: a tile at 200 heads for 100. The
        // callback holds its own copy of the piece and hides it on arrival.
        MG_scope().Keep(tw::LocalMove(*o, {at.x / 2, funnelY, at.z}, MissingPiecesModel::kFunnelSeconds)
                            .SetEase(tw::Ease::InQuad)
                            .OnComplete([p] { p.SetAlpha(0); }));
    }
    if (clickToAdvanceObj) clickToAdvanceObj->SetActive(false);
}

void MG_MissingPieces::DisplayRemainingPieces() {
    const float funnelY = funnelObject ? funnelObject->localPosition().y : 0;
    const float funnelZ = funnelObject ? funnelObject->localPosition().z : 0;
    const auto back = model_.ReturningTiles(engine().time(), engine().random());
    const auto xs = MissingPiecesModel::RowXs(static_cast<int>(back.size()));
    eng::Ref<MG_MissingPieces> self(this);
    for (size_t k = 0; k < back.size(); ++k) {
        const PieceHelper& p = pieces_[static_cast<size_t>(back[k])];
        eng::Object* o = p.gameObject();
        // A funnel move still running would pull the tile away and set its alpha to 0 at the end,
        // so it is stopped before the tile is placed.
        tw::Kill(engine(), tw::Target(*o));
        // The way out mirrors the way in: a tile bound for x = 150 starts at 75, at the funnel's
        // height.
        o->SetLocalPosition({xs[k] / 2, funnelY, funnelZ});
        p.SetAlpha(1);
        p.SetActive(true);
        MG_scope().Keep(
            tw::LocalMove(*o, {xs[k], MissingPiecesModel::kReturnRowY, 0}, MissingPiecesModel::kReturnSeconds)
                .SetEase(tw::Ease::OutQuad)
                .OnComplete([self] {
                    if (self) self->canClick_ = true;
                }));
    }
    // With no returning tile there is no tween to open the taps, so it is done here.
    if (back.empty()) canClick_ = true;
}

void MG_MissingPieces::DisplayAnswerChoices() {
    const auto choices = model_.PlaceChoices(engine().time(), engine().random());
    const auto xs = MissingPiecesModel::RowXs(static_cast<int>(choices.size()));
    for (size_t s = 0; s < choices.size(); ++s) {
        const PieceHelper& p = pieces_[static_cast<size_t>(choices[s])];
        const MissingPiecesModel::Tile& tile = model_.tiles[static_cast<size_t>(choices[s])];
        eng::Object* o = p.gameObject();
        // A choice may still carry an earlier tween that would move or hide it.
        tw::Kill(engine(), tw::Target(*o));
        o->SetLocalPosition({xs[s], MissingPiecesModel::kChoiceRowY, 0});
        o->SetLocalScale(eng::Vec3::One());
        p.SetActive(true);
        // Choices alone become touchable; the question's tiles had their touch areas switched off.
        p.SetColliderActive(true);
        if (!colorPalette.empty())
            p.SetColor(colorPalette[static_cast<size_t>(tile.color) % colorPalette.size()]);
        p.SetSymbol(tile.symbol);
        p.SetAlpha(1);
    }
    // Taps also need canClick_, which is set when a returning tile lands, so choices may be
    // visible shortly before they respond.
    answering_ = true;
    if (ui::Label* say = choicesLBL.get()) {
        say->SetText(MG_y > 1 ? "Tap the 2 missing symbols" : "Tap the missing symbol");
        say->object().SetActive(true);
    }
}

void MG_MissingPieces::ProcessClick(int tile) {
    // A time-out leaves the choices touchable; only the open question's taps count.
    if (!canClick_ || !answering_ || !MG_answerOpen()) return;
    const MissingPiecesModel::Tap tap = model_.Choose(tile);
    if (tap == MissingPiecesModel::Tap::Ignored) return;
    const bool fail = tap == MissingPiecesModel::Tap::Wrong;
    if (fail) {
        // A wrong tap shuts out further taps at once, before its shake has played.
        canClick_ = false;
    } else {
        const PieceHelper& p = pieces_[static_cast<size_t>(tile)];
        eng::Object* o = p.gameObject();
        // A symbol already found cannot be tapped again.
        p.SetColliderActive(false);
        // After 0.3 s the background fades from its current alpha to 0 in 0.5 s, while the whole
        // piece springs to 1.5 times its size. Both accessors test the reference in case the
        // sprite is gone.
        if (p.bgSPT)
            MG_scope().Keep(tw::To(
                                engine(), tw::Target(*p.bgSPT),
                                [s = p.bgSPT] { return s ? s->alpha() : 0.0f; },
                                [s = p.bgSPT](float a) {
                                    if (s) s->SetAlpha(a);
                                },
                                0.0f, 0.5f)
                                .SetDelay(0.3f));
        MG_scope().Keep(
            tw::Scale(*o, o->localScale() * 1.5f, 1.0f).SetEase(tw::Ease::OutElastic).OnComplete([p] {
                // The size is reset once the piece has sprung, so its next use does not start
                // enlarged.
                if (eng::Object* g = p.gameObject()) g->SetLocalScale(eng::Vec3::One());
                p.SetAlpha(0);
                p.SetColliderActive(false);
            }));
        // With two symbols missing, the first right tap leaves one in the list and taps stay open;
        // the second empties it and closes them.
        if (model_.correctAnswers.empty()) canClick_ = false;
    }
    // The answer is claimed at the deciding tap, while the wait flag drops only after the result
    // has been shown.
    if (model_.Decided()) MG_takeAnswer();
    // A second tap replaces the running routine, so the result time counts from the latest tap.
    if (clickResult_) StopRoutine(clickResult_);
    clickResult_ = MG_scope().Start(VisualizeClickResult(fail));
}

eng::Routine MG_MissingPieces::VisualizeClickResult(bool fail) {
    if (fail)
        if (ui::Camera* cam = cam_.get()) {
            // Starting from size 1 makes the shake swing around the normal view, even if an
            // earlier shake was cut short.
            cam->SetSize(1);
            eng::Ref<ui::Camera> ref(cam);
            MG_scope().Keep(tw::Vibrate(
                engine(), tw::Target(*cam), [ref] { return ref ? ref->size() : 1.0f; },
                [ref](float s) {
                    if (ref) ref->SetSize(s);
                },
                0.1f, 0.12f, 1.0f));
        }
    float left = MissingPiecesModel::kResultSeconds;
    while (left > 0) {
        co_await eng::wait::NextFrame{};
        left -= engine().deltaTime();
    }
    // After the first of two right taps nothing is decided yet, so the question goes on.
    if (model_.Decided()) MG_waitForAnswer = false;
}

bool MG_MissingPieces::MG_processAnswer() {
    // The funnel must not bring tiles back into the lists once they are reset.
    if (phases_) StopRoutine(phases_);
    phases_ = {};
    model_.Reset();
    // Covers the choices too, which a time-out leaves visible and touchable.
    for (const PieceHelper& p : pieces_) {
        p.SetAlpha(0);
        p.SetColliderActive(false);
    }
    answering_ = false;
    canClick_ = false;
    if (choicesLBL) choicesLBL->object().SetActive(false);
    return model_.Result();
}

void MG_MissingPieces::RestoreCamera() {
    if (ui::Camera* cam = cam_.get()) {
        // The shake is stopped before the size is set; otherwise its next step would overwrite the
        // 1.
        tw::Kill(engine(), tw::Target(*cam));
        cam->SetSize(1);
    }
}

void MG_MissingPieces::OnDisable() {
    MiniGameController::OnDisable();
    RestoreCamera();
    pieces_.clear();
    // The prototype served as tile 0 and is no clone, so it outlives the play and has to be hidden
    // and made untouchable by hand.
    if (prototypePieceLBL) {
        prototypePieceLBL->object().SetActive(false);
        if (auto* area = prototypePieceLBL->object().GetComponent<ui::TouchArea>()) area->SetEnabled(false);
    }
}

/*
 * Runs a game in which the player picks, from a ring of tiles, the one whose pattern index the
 * model holds as correct. For each question the old ring gathers at the centre, the tiles get new
 * patterns there and fly out again, and the end of that flight lets presses in. A press records
 * the pattern, shows the marks and ends the wait for an answer; MG_processAnswer then compares the
 * recorded index. When MG_z is not negative, a routine held in swap_ keeps exchanging tiles until
 * an answer or a new question stops it.
 */
#include "minigames/maze/rotator/MG_rotator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"

namespace {
constexpr float kPi = 3.14159265f;

eng::Vec3 Unit(eng::Vec3 v) {
    const float n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector comes back as zero instead of being divided by its length.
    return n > 0 ? v * (1 / n) : eng::Vec3{};
}
}  // namespace

MG_rotator::TileHelper::TileHelper(eng::Object* obj, eng::Color on_, eng::Color off_)
    : on(on_), off(off_), transform_(obj) {
    if (!obj) return;
    bgSPT = obj->GetComponent<ui::Sprite>();
    std::vector<ui::Sprite*> sprites;
    obj->GetComponentsInChildren(sprites, true);
    std::vector<ui::Sprite*> cells;
    // The background sprite can be among the sprites found, but it is not a cell and would shift
    // the pattern by one.
    for (ui::Sprite* s : sprites)
        if (s != bgSPT.get()) cells.push_back(s);
    // Reading order: top row first, left to right.
    std::stable_sort(cells.begin(), cells.end(), [](ui::Sprite* a, ui::Sprite* b) {
        const eng::Vec3 pa = a->object().localPosition(), pb = b->object().localPosition();
        // Rows are told apart by exact height, so the cells of a row must share the same y. The
        // resulting order has to match the pattern's, since SetTiles pairs them by index.
        if (pa.y != pb.y) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    for (ui::Sprite* s : cells) tilesSPT.emplace_back(s);
}

void MG_rotator::TileHelper::SetTiles(const RotatorModel::Cells& pattern, int q) {
    if (bgSPT) bgSPT->SetColor(bg);
    for (size_t c = 0; c < tilesSPT.size() && c < pattern.size(); ++c)
        if (tilesSPT[c]) tilesSPT[c]->SetColor(pattern[c] ? on : off);
    if (eng::Object* o = transform()) {
        // A turn still running from the last animation would overwrite the angle set below.
        tw::Kill(o->engine(), tw::Target(*o));
        // Taking off the parent's turn makes q count from upright: under a parent at 30 degrees, q
        // = 1 gives a local 60 and so 90 in all.
        const float parentTurn = o->parent() ? o->parent()->euler().z : 0;
        o->SetLocalEuler({0, 0, q * 90.0f - parentTurn});
    }
}

void MG_rotator::TileHelper::SetActive(bool activate) {
    if (eng::Object* o = transform()) o->SetActive(activate);
}

MiniGame MG_rotator::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(RotatorModel::kTitle);
    record.powerups = "f";
    record.timer = {-1, 20, 15, 10};
    record.penalty = {-1};
    record.questions = {3, 6, 7, 8};
    record.y = {3, 3, 4, 5};
    record.z = {-1, 3, 2, 0};
    return record;
}

float MG_rotator::tileSwapCurve(float s) {
    // Zero at both ends and 1 halfway, so the sideways bend of a swap is gone when the tiles
    // arrive. The clamp holds a late frame at the end value.
    return std::sin(kPi * std::clamp(s, 0.0f, 1.0f));
}

eng::Vec3 MG_rotator::Place(int p, int count) {
    // Places run clockwise from the top: with four tiles, p = 0 is straight up and p = 1 to the
    // right. The lower bound of 1 keeps an empty ring from dividing by zero.
    const float a = static_cast<float>(p) / static_cast<float>(std::max(1, count)) * 2 * kPi;
    return {kRadius * std::sin(a), kRadius * std::cos(a), 0};
}

void MG_rotator::Init() {
    questionTile_ = TileHelper(questionTileContainer.get(), tileColorOn, tileColorOff);
    answerTiles_.clear();
    if (correctSPT && answerTilesContainer)
        corrSPTOffset = correctSPT->object().position() - answerTilesContainer->position();
    eng::Object* container = answerTilesContainer.get();
    if (!container) return;
    // The handler tests this reference before calling back, as a press may come when the
    // controller is gone.
    eng::Ref<MG_rotator> self(this);
    for (int k = 0; k < container->childCount(); ++k) {
        eng::Object* child = container->child(k);
        answerTiles_.emplace_back(child, tileColorOn, tileColorOff);
        ui::Events::Of(*child).press.Add([self, k](eng::Object*, bool down) {
            if (down && self) self->OnAnswerPress(k);
        });
    }
}

void MG_rotator::MG_initGame() {
    MG_tutorialText(RotatorModel::kTutorialText);
    // Done once only: another pass would add a second press handler to each tile and measure the
    // offset from marks that have already moved.
    if (answerTiles_.empty()) Init();
    answerCount_ = RotatorModel::ClampAnswerCount(MG_y, static_cast<int>(answerTiles_.size()));
    for (int k = 0; k < static_cast<int>(answerTiles_.size()); ++k)
        answerTiles_[k].SetActive(k < answerCount_);
}

void MG_rotator::MG_prepareQuestion(int i) {
    MG_waitForQuestion = true;
    clickedPatternIdx_ = -1;
    // Handed along the animations and run when the first tile's flight ends; until then
    // OnAnswerPress ignores presses.
    auto open = MG_scope().Guard([this] { MG_waitForQuestion = false; });
    if (i == 0) {
        SetupTiles();
        PreQuestionAnimation(open);
        return;
    }
    // Later questions gather the old ring first, so the patterns change while the tiles lie
    // together at the centre.
    PostQuestionAnimation(MG_scope().Guard([this, open] {
        SetupTiles();
        PreQuestionAnimation(open);
    }));
}

void MG_rotator::SetupTiles() {
    clickedPatternIdx_ = -1;
    // The shortest list sets the count, so one theme index fits all three. With no themes the
    // tiles keep the colours they have.
    const int themes =
        static_cast<int>(std::min({tileColorsOn.size(), tileColorsOff.size(), tileBgColors.size()}));
    const RotatorModel::Question q = model_.Next(answerCount_, themes, engine().random());
    auto theme = [&](TileHelper& t) {
        if (themes <= 0) return;
        t.on = tileColorsOn[q.theme];
        t.off = tileColorsOff[q.theme];
        t.bg = tileBgColors[q.theme];
    };
    // Colours must be set before SetTiles, which paints with them.
    theme(questionTile_);
    for (auto& t : answerTiles_) theme(t);
    const auto& patterns = RotatorModel::Patterns();
    questionTile_.patternIndex = q.centre.patternIndex;
    questionTile_.tileRotation = q.centre.turns;
    questionTile_.SetTiles(patterns[q.centre.patternIndex].pattern, q.centre.turns);
    for (size_t k = 0; k < q.answers.size() && k < answerTiles_.size(); ++k) {
        answerTiles_[k].patternIndex = q.answers[k].patternIndex;
        answerTiles_[k].tileRotation = q.answers[k].turns;
        answerTiles_[k].SetTiles(patterns[q.answers[k].patternIndex].pattern, q.answers[k].turns);
    }
}

void MG_rotator::PreQuestionAnimation(std::function<void()> complete) {
    if (!object().activeInHierarchy()) return;
    for (ui::Sprite* m : {correctSPT.get(), incorrectSPT.get()})
        if (m) m->SetAlpha(0);
    StopSwaps();
    if (MG_z >= 0) swap_ = MG_scope().Start(SwapTilePositions());
    // Shuffles by sorting random keys: keys 90, 10, 50 for tiles 0, 1, 2 give the order 1, 2, 0.
    // This hides the correct answer, which is tile 0 in the list.
    std::vector<std::pair<uint32_t, int>> order;
    for (int k = 0; k < answerCount_; ++k) order.emplace_back(engine().random().NextU32(), k);
    std::sort(order.begin(), order.end());
    const eng::Vec3 centre = questionTileContainer ? questionTileContainer->position() : eng::Vec3{};
    for (int p = 0; p < answerCount_; ++p) {
        eng::Object* tile = answerTiles_[order[p].second].transform();
        if (!tile) continue;
        tile->SetPosition(centre);
        // A full relative turn ends at the angle SetTiles gave, so the pattern's rotation is kept.
        MG_scope().Keep(tw::RotateZ(*tile, 360, animationDuration).SetRelative());
        tw::Tween move = MG_scope().Keep(
            tw::LocalMove(*tile, Place(p, answerCount_), animationDuration).SetEase(tw::Ease::InOutSine));
        // Only one tile carries the callback, so it runs once; the flights all last equally long.
        if (p == 0 && complete) move.OnComplete(complete);
    }
}

void MG_rotator::PostQuestionAnimation(std::function<void()> complete) {
    // Leaves the marks readable for a second. They then move with the same delay, duration and
    // easing as the tiles and so stay on them.
    const float delay = 1;
    const eng::Vec3 centre = answerTilesContainer ? answerTilesContainer->position() : eng::Vec3{};
    for (ui::Sprite* m : {correctSPT.get(), incorrectSPT.get()})
        if (m)
            MG_scope().Keep(tw::Move(m->object(), centre + corrSPTOffset, animationDuration)
                                .SetDelay(delay)
                                .SetEase(tw::Ease::InOutSine));
    bool completes = false;
    for (int k = 0; k < answerCount_; ++k) {
        eng::Object* tile = answerTiles_[k].transform();
        if (!tile) continue;
        MG_scope().Keep(tw::RotateZ(*tile, -360, animationDuration).SetRelative().SetDelay(delay));
        tw::Tween move = MG_scope().Keep(
            tw::Move(*tile, centre, animationDuration).SetDelay(delay).SetEase(tw::Ease::InOutSine));
        if (k == 0 && complete) {
            move.OnComplete(complete);
            completes = true;
        }
    }
    // Without a first tile to carry the callback, a timer of the same total length keeps the
    // question going.
    if (!completes && complete) MG_scope().After(delay + animationDuration, complete);
}

void MG_rotator::DisplayAnswers(bool correct, eng::Vec3 clickedTilePosition) {
    // The tiles must stand still, because the marks are placed once and do not follow them.
    StopSwaps();
    for (ui::Sprite* m : {correctSPT.get(), incorrectSPT.get()}) {
        if (!m) continue;
        m->object().SetLocalScale(eng::Vec3{});
        MG_scope().Keep(tw::Scale(m->object(), 1.0f, 0.5f).SetEase(tw::Ease::OutBounce));
    }
    // Both marks are scaled up above, but only those given alpha here can be seen. A wrong pick
    // shows both, a right one just the correct mark.
    if (!correct && incorrectSPT) {
        incorrectSPT->object().SetPosition(clickedTilePosition + corrSPTOffset);
        incorrectSPT->SetAlpha(0.8f);
    }
    // Relies on the model putting the correct answer first in its list, wherever the shuffle
    // placed that tile on the ring.
    if (correctSPT && !answerTiles_.empty() && answerTiles_[0].transform()) {
        correctSPT->object().SetPosition(answerTiles_[0].transform()->position() + corrSPTOffset);
        correctSPT->SetAlpha(0.8f);
    }
}

void MG_rotator::OnAnswerPress(int k) {
    // MG_takeAnswer comes last, so it is called only for a press on a tile in play while the
    // question is open.
    if (MG_waitForQuestion || k >= answerCount_ || !MG_takeAnswer()) return;
    clickedPatternIdx_ = answerTiles_[k].patternIndex;
    eng::Object* tile = answerTiles_[k].transform();
    DisplayAnswers(model_.correctPatternIdx() == clickedPatternIdx_, tile ? tile->position() : eng::Vec3{});
    MG_waitForAnswer = false;
}

bool MG_rotator::swapping() const {
    return engine().IsRunning(swap_);
}

void MG_rotator::StopSwaps() {
    if (swap_) StopRoutine(swap_);
    swap_ = {};
}

eng::Routine MG_rotator::SwapTilePositions() {
    const int y = answerCount_;
    // The first swap waits half a second longer than MG_z: 3.5 seconds for 3.
    float swapTime = static_cast<float>(MG_z) + 0.5f;
    while (swapTime > 0) {
        co_await eng::wait::NextFrame{};
        swapTime -= engine().deltaTime();
    }
    int idxA = 0;
    for (;;) {
        ++swapsStarted_;
        swapTime = 0;
        // Both indices wrap round the ring: with three tiles, idxA 2 and a draw of 1 make idxB 0.
        idxA = (idxA + engine().random().Range(1, y)) % y;
        const int idxB = (idxA + engine().random().Range(1, 3)) % y;
        eng::Object* a = answerTiles_[idxA].transform();
        eng::Object* b = answerTiles_[idxB].transform();
        if (!a || !b) co_return;
        // Both targets are read before either tile moves, since each is the other's starting
        // place.
        const eng::Vec3 aTarg = b->localPosition(), bTarg = a->localPosition();
        const eng::Vec3 d = Unit(aTarg) - Unit(bTarg);
        // At right angles to the line between the tiles. One adds the bend and the other subtracts
        // it, so they pass on opposite sides. For a at the top and b at the right, a curves
        // inwards and b outwards.
        const eng::Vec3 cross{d.y, -d.x, 0};
        auto place = [&](float s) {
            const eng::Vec3 eval = cross * (tileSwapCurve(s) * 0.08f * kWorldUnit);
            a->SetLocalPosition(eng::Vec3::Lerp(bTarg + eval, aTarg + eval, s));
            b->SetLocalPosition(eng::Vec3::Lerp(aTarg - eval, bTarg - eval, s));
        };
        while (swapTime <= 2) {
            place(swapTime * 0.5f);
            // Time counts double up to 2, so a swap lasts one second: after a quarter of a second
            // swapTime is 0.5 and s is 0.25.
            swapTime += 2 * engine().deltaTime();
            co_await eng::wait::NextFrame{};
        }
        // Both land exactly on their new places, so no drift builds up over many swaps.
        place(1);
        // The pause is a third of MG_z: one second for 3, none for 0.
        co_await eng::wait::Seconds{static_cast<float>(MG_z) / 3.0f};
    }
}

bool MG_rotator::MG_processAnswer() {
    // Needed here too, because a question that ends without a press has not been through
    // DisplayAnswers. In that case the clicked index is still -1.
    StopSwaps();
    return model_.correctPatternIdx() == clickedPatternIdx_;
}

void MG_rotator::OnDisable() {
    StopSwaps();
    MiniGameController::OnDisable();
}

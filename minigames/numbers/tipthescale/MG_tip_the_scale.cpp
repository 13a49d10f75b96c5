/*
 * Puts the model's question on screen and feeds taps back to it. MG_initGame hooks up the answer
 * symbols and makes the scale objects once per run; MG_prepareQuestion then refills them for each
 * question and starts one drop-and-tilt routine per scale in use. A routine flagged for it tells
 * the model when its tilt is over, and an accepted tap leads to the closing animation. One index
 * serves as the container's child, the entry in answerSymbols and the model's symbol, so that
 * order must not change. Cleanup undoes the setup, both before a new run and on disable.
 */
#include "minigames/numbers/tipthescale/MG_tip_the_scale.h"

#include "foundation/Collections.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Numbers {

eng::Color MG_tip_the_scale::SymbolHelper::color() const {
    // A helper may have no sprite, for example when a lever has fewer than four children. The
    // getters then return neutral values and the setters do nothing.
    return symbol ? symbol->color() : eng::Color::White();
}

void MG_tip_the_scale::SymbolHelper::SetColor(eng::Color c) {
    if (symbol) symbol->SetColor(c);
}

eng::Vec3 MG_tip_the_scale::SymbolHelper::localScale() const {
    return symbol ? symbol->object().localScale() : eng::Vec3::One();
}

void MG_tip_the_scale::SymbolHelper::SetLocalScale(eng::Vec3 s) {
    if (symbol) symbol->object().SetLocalScale(s);
}

// Looks the component up once and remembers even a miss, so a touch area added after the first
// call is not noticed. The lookup waits until there is a sprite.
ui::TouchArea* MG_tip_the_scale::SymbolHelper::touchArea() {
    if (!looked_ && symbol) {
        looked_ = true;
        area_ = symbol->object().GetComponent<ui::TouchArea>();
    }
    return area_.get();
}

void MG_tip_the_scale::SymbolHelper::SetActive(bool on) {
    if (!symbol) return;
    symbol->object().SetActive(on);
    if (ui::TouchArea* area = touchArea()) area->SetEnabled(on);
}

MiniGame MG_tip_the_scale::MG_basicConfig() {
    MiniGame record;
    record.title = "Zad uzo Redir";
    record.key = std::string(TipTheScaleModel::kKey);
    record.category = MiniGameCategory::Numbers;
    record.powerups = "f";
    record.timer = {-1, 20, 15, 10};
    record.penalty = {-1};
    record.questions = {3, 6, 7, 8};
    record.x = {3, 4, 6, 6};
    record.y = {3, 3, 4, 4};
    record.a = {"-73,-330", "0,-330", "-18,-393", "-18,-393"};
    return record;
}

int32_t MG_tip_the_scale::NextShuffleSeed() {
    // The counter the shared array shuffle advances, times whole seconds of game time.
    auto& counter = Utilities::ArrayUtilities::seed;
    // The sum and the product are done unsigned because they may overflow, which is undefined for
    // signed integers. A counter going from 0 to 12123 at 7.9 seconds gives 12123 * 7 = 84861.
    counter = static_cast<int>(static_cast<uint32_t>(counter) + 12123u);
    const int seconds = static_cast<int>(engine().time());
    return static_cast<int32_t>(static_cast<uint32_t>(counter) * static_cast<uint32_t>(seconds));
}

void MG_tip_the_scale::MG_initGame() {
    MG_tutorialText(TipTheScaleModel::kTutorialText);
    MG_correctAnswerDelay = TipTheScaleModel::kCorrectAnswerDelay;
    MG_wrongAnswerDelay = TipTheScaleModel::kWrongAnswerDelay;
    // Runs before anything is built, so a repeated init neither doubles the press handlers nor
    // leaves old clones behind.
    Cleanup();

    const auto settings = TipTheScaleModel::FromCatalogue(MG_x, MG_y, MG_numberOfQuestions, MG_isTutorial());
    model_ = TipTheScaleModel(static_cast<int>(spriteColors.size()));
    model_.StartRun(settings);

    if (eng::Object* container = answerSymbolsContainer.get()) {
        for (int i = 0; i < container->childCount(); ++i) {
            eng::Object* child = container->child(i);
            SymbolHelper helper;
            helper.symbol = child->GetComponent<ui::Sprite>();
            // Added even when the child has no sprite, so that the list index stays equal to the
            // child index the handler captures.
            answerSymbols.push_back(helper);
            // The handler lives on the child, not on this controller, so it holds a Ref and tests
            // it before the call.
            eng::Ref<MG_tip_the_scale> self(this);
            const int token = ui::Events::Of(*child).press.Add([self, i](eng::Object*, bool down) {
                if (down && self) self->SymbolPressed(i);
            });
            pressTokens_.emplace_back(child, token);
        }
    }

    if (eng::Object* prototype = scalePrototype.get()) {
        for (int index = 0; index < settings.scales; ++index) {
            // The prototype itself serves as scale 0, so three scales need two clones.
            eng::Object* o = index == 0 ? prototype : prototype->Clone(prototype->parent());
            if (index > 0) o->SetName(prototype->name() + std::to_string(index));
            ScaleHelper s;
            s.scale = o;
            s.lever = o->childCount() > 0 ? o->child(0) : nullptr;
            for (int slot = 0; slot < 4; ++slot) {
                // The lever's children 0 and 1 are the left pan's symbols, 2 and 3 the right
                // pan's, as ScaleHelper::slot maps them.
                eng::Object* part = s.lever && s.lever->childCount() > slot ? s.lever->child(slot) : nullptr;
                s.slot(slot).symbol = part ? part->GetComponent<ui::Sprite>() : nullptr;
            }
            s.currentIdx = index;
            scales.push_back(s);
            SetPosition(scales.back(), index, settings.scales);
            o->SetActive(false);
        }
    }
    if (eng::Object* container = scaleContainer.get())
        container->SetLocalPosition({0, TipTheScaleModel::ContainerY(MG_difficulty), 0});
}

void MG_tip_the_scale::SetPosition(ScaleHelper& s, int k, int n) {
    eng::Object* o = s.scale.get();
    if (!o) return;
    const auto p = TipTheScaleModel::ScalePlacement(k, n);
    // Without setsScale the object keeps the size it had from an earlier placement.
    if (p.setsScale) o->SetLocalScale({p.scale, p.scale, p.scale});
    o->SetLocalPosition({p.x, p.y, 0});
    // The tilt is added to the lever's current angle, so it has to start level again for each
    // question.
    if (eng::Object* lever = s.lever.get()) lever->SetLocalEuler({0, 0, 0});
}

void MG_tip_the_scale::MG_prepareQuestion(int q) {
    const auto& question = model_.Prepare(q, engine().random(), [this] { return NextShuffleSeed(); });
    scaleCount = question.scaleCount;
    symbolCount = question.symbolCount;

    for (size_t index = 0; index < scales.size(); ++index) {
        ScaleHelper& s = scales[index];
        // Everything is hidden and reset first, because a question may use fewer scales and slots
        // than the one before. A weight of -1 marks an unused slot.
        for (int slot = 0; slot < 4; ++slot) {
            s.slot(slot).SetActive(false);
            s.slot(slot).weight = -1;
        }
        if (s.scale) s.scale->SetActive(false);
        s.currentIdx = static_cast<int>(index);
    }

    for (size_t i = 0; i < answerSymbols.size(); ++i) {
        SymbolHelper& symbol = answerSymbols[i];
        symbol.SetActive(false);
        symbol.weight = -1;
        symbol.isHeaviest = false;
        symbol.SetLocalScale(eng::Vec3::One());
        if (i >= question.symbols.size()) continue;
        const auto& m = question.symbols[i];
        // The colour is set before the shown test because the pan copies below read it from here,
        // even for a symbol that is not shown as an answer. The index wraps: with 6 colours, 8
        // picks entry 2.
        if (!spriteColors.empty()) symbol.SetColor(spriteColors[m.color % spriteColors.size()]);
        if (!m.shown) continue;
        symbol.SetActive(true);
        symbol.weight = m.weight;
        symbol.isHeaviest = m.isHeaviest;
        if (symbol.symbol) symbol.symbol->object().SetLocalPosition({m.x, 0, 0});
    }

    scaleOrder.clear();
    for (int k = 0; k < question.scaleCount; ++k) {
        // k is the place in drop order, while m.object says which scale object fills it; the two
        // can differ.
        const auto& m = question.scales[k];
        if (m.object < 0 || m.object >= static_cast<int>(scales.size())) continue;
        ScaleHelper& s = scales[m.object];
        for (int slot = 0; slot < 4; ++slot) {
            const int from = m.slotSymbol[slot];
            if (from < 0 || from >= static_cast<int>(answerSymbols.size())) continue;
            SymbolHelper& target = s.slot(slot);
            if (target.symbol && answerSymbols[from].symbol)
                target.symbol->SetSpriteName(answerSymbols[from].symbol->spriteName());
            target.weight = m.slotWeight[slot];
            target.SetColor(answerSymbols[from].color());
            // The pan copies take no taps.
            if (target.symbol) target.symbol->object().SetActive(true);
        }
        scaleOrder.push_back(m.object);
        if (!s.scale) continue;
        s.scale->SetActive(true);
        // Must come before the routine starts, because MoveToPosition takes the position it finds
        // as the resting place to drop to.
        SetPosition(s, k, question.scaleCount);
        s.tiltRoutine =
            MG_scope().Start(MoveToPosition(s.scale, s.lever, m.RightPanHeavier(), m.dropDelay, m.opensTaps));
    }
}

eng::Routine MG_tip_the_scale::MoveToPosition(eng::Ref<eng::Object> scale, eng::Ref<eng::Object> lever,
                                              bool rightHeavier, float delay, bool opensTaps) {
    // The Refs are tested again after waits, since the objects can be destroyed while the routine
    // is suspended.
    if (!scale) co_return;
    const eng::Vec3 rest = scale->localPosition();
    // Holds the scale 1000 above its place during the delay, then lets it fall.
    scale->SetLocalPosition(rest + eng::Vec3{0, 1000, 0});
    co_await eng::wait::Seconds{delay};
    if (!scale) co_return;
    tw::Tween drop = MG_scope().Keep(tw::LocalMove(*scale, rest, 0.6f).SetEase(tw::Ease::OutQuad));
    co_await tw::WaitFor(drop);
    // r runs down from 0.6 to 0 by frame time, so the curve's input 0.6 / r starts at 1 and climbs
    // ever faster: 2 at half time, 10 when r is 0.06. A curve value of 10 turns the lever by 0.7
    // degrees in that frame.
    for (float r = 0.6f; r > 0; r -= engine().deltaTime()) {
        if (!lever) co_return;
        eng::Vec3 e = lever->localEuler();
        const float turn = tiltCurve.Evaluate(0.6f / r) * 0.07f;
        e.z += rightHeavier ? -turn : turn;
        lever->SetLocalEuler(e);
        co_await eng::wait::NextFrame{};
    }
    // Reached only after the full tilt; an early return above leaves the model untold.
    if (opensTaps) model_.OnTiltFinished();
}

// The conditions run left to right, so MG_takeAnswer is called only after the model has accepted
// the tap.
void MG_tip_the_scale::SymbolPressed(int i) {
    // A tap before the last tilt has finished is no answer and leaves the gate open.
    if (!MG_answerOpen() || !model_.Tap(i) || !MG_takeAnswer()) return;
    CheckAnswer(i);
}

void MG_tip_the_scale::CheckAnswer(int) {
    // Passes the heaviest symbol, not the tapped one, so a wrong tap also shows the right answer.
    cleanupRoutine = MG_scope().Start(EndOfQuestion(model_.question().heaviest));
}

eng::Routine MG_tip_the_scale::EndOfQuestion(int heaviest) {
    MG_waitForAnswer = false;
    eng::Ref<ui::Sprite> symbol = heaviest >= 0 && heaviest < static_cast<int>(answerSymbols.size())
                                      ? answerSymbols[heaviest].symbol
                                      : nullptr;
    if (symbol) {
        tw::Tween grow =
            MG_scope().Keep(tw::Scale(symbol->object(), 1.5f, 0.5f).SetEase(tw::Ease::OutElastic));
        // The scales leave only after the symbol has finished growing; shrinking back then
        // overlaps their exit.
        co_await tw::WaitFor(grow);
        if (symbol) MG_scope().Keep(tw::Scale(symbol->object(), 1.0f, 0.3f));
    }
    for (size_t place = 0; place < scaleOrder.size(); ++place) {
        const int index = scaleOrder[place];
        if (index < 0 || index >= static_cast<int>(scales.size())) continue;
        eng::Object* o = scales[index].scale.get();
        if (!o) continue;
        // Scales leave in the order they dropped, a tenth of a second apart: the third starts
        // after 0.2 seconds and is gone at 0.8. The routine does not wait for these tweens.
        MG_scope().Keep(tw::LocalMoveY(*o, o->localPosition().y - 1000, 0.6f)
                            .SetEase(tw::Ease::InBack)
                            .SetDelay(0.1f * static_cast<float>(place)));
    }
}

bool MG_tip_the_scale::MG_processAnswer() {
    model_.Close();
    return model_.IsCorrect();
}

void MG_tip_the_scale::Cleanup() {
    // The answer symbols are not destroyed here, so their handlers must be removed by token or
    // they would still fire after the run.
    for (auto& [object, token] : pressTokens_)
        if (object)
            if (auto* events = object->GetComponent<ui::Events>()) events->press.Remove(token);
    pressTokens_.clear();
    const bool leaving = object().destroyed();
    // Starts at 1 because entry 0 is the prototype, which the next MG_initGame clones from. When
    // the controller's own object is already destroyed, the clones are only forgotten.
    for (size_t i = 1; i < scales.size(); ++i)
        if (scales[i].scale && !leaving) engine().Destroy(scales[i].scale.get());
    scales.clear();
    answerSymbols.clear();
    scaleOrder.clear();
    scaleCount = -1;
    symbolCount = -1;
}

void MG_tip_the_scale::OnDisable() {
    MiniGameController::OnDisable();
    // Drops the handlers and lists as well, so after being enabled again the game needs
    // MG_initGame before it can take taps.
    Cleanup();
}

}  // namespace Mindolo::MiniGamesCollection::Numbers

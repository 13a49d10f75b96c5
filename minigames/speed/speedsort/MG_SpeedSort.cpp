/*
 * Runs a question in which a stack of cards is sorted onto two piles. MG_initGame clones a fixed
 * pool of cards, then MG_prepareQuestion deals the Stack model and dresses the pool to match it. A
 * button tap goes through clickHandler to Stack::Sort, and the result decides whether a card flies
 * to its pile or the answer ends as wrong. Card i on screen stands for entry i of the model's
 * list, so both are indexed alike. MG_processAnswer reports completedStack and, when it is false,
 * lets the unsorted cards fall.
 */
#include "minigames/speed/speedsort/MG_SpeedSort.h"

#include "core/play/GamesController.h"
#include "minigames/kit/Catalogue.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::SpeedSort {

namespace {
constexpr float kPulse = 0.2f, kShake = 20;
// A stack of up to 12 cards uses layers 11 to 22, so a sorted card, on layer 40 or more, passes in
// front of the whole stack.
constexpr int kStackLayer = 10, kPileLayer = 40;
constexpr float kFallSeconds = 0.5f, kSpreadSeconds = 0.3f, kSpreadDelay = 0.2f;
void SetLayer(eng::Object& card, int depth) {
    if (auto* panel = card.GetComponent<ui::UIPanel>()) panel->SetDepth(depth);
}

}  // namespace

MiniGame MG_SpeedSort::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(kTitle);
    record.key = std::string(kKey);
    record.category = MiniGameCategory::Speed;
    record.timer = {-1, 10};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.x = {6, 6, 9, 12};
    return record;
}

void MG_SpeedSort::MG_awake() {
    for (int side = 0; side < 2; ++side) {
        eng::Object* button = answerButtons[side].get();
        if (!button) continue;
        eng::Ref<MG_SpeedSort> self(this);
        // The handler tests self first, so a click that outlives the game object does nothing.
        ui::Events::Of(*button).click.Add([self, side](eng::Object*) {
            if (self && self->isActiveAndEnabled() && self->MG_answerOpen()) self->clickHandler(side);
        });
    }
}

void MG_SpeedSort::MG_initGame() {
    MG_tutorialText(kTutorialText);
    MG_defaultAnimationForCorrectAnswer = false;
    // The upper bound is the size of the card pool, so a question cannot ask for more cards than
    // createSprites makes.
    numCards = gamekit::ClampValue(kKey, "x", MG_x, 1, maxNumCards);
    createSprites();
    // Equals the flight time of a sorted card, which gives the last one time to land.
    MG_correctAnswerDelay = animationDelay;
}

void MG_SpeedSort::createSprites() {
    // Without this a second MG_initGame would leave the earlier clones in the group.
    for (auto& card : cards)
        if (card) engine().Destroy(card.get());
    cards.clear();
    eng::Object* group = cardsGRP.get();
    eng::Object* source = cardTemplate.get();
    if (!group || !source) return;
    // Makes the full pool once; each question then switches on the first numCards of it instead of
    // cloning again.
    for (int i = 0; i < maxNumCards; ++i) {
        eng::Object* card = source->Clone(group);
        card->SetName("card" + std::to_string(i));
        card->SetLocalScale(eng::Vec3::One());
        card->SetActive(false);
        cards.emplace_back(card);
    }
    group->SetActive(false);
    const auto* sprite = source->GetComponent<ui::Widget>();
    // The step between neighbouring cards is less than their height, so they overlap: a card 100
    // high gives a step of 65.
    offset_y = 0.65f * (sprite ? sprite->height() : 100.0f);
}

void MG_SpeedSort::MG_prepareQuestion(int) {
    completedStack = false;
    for (auto& button : answerButtons)
        if (button) button->SetLocalScale(eng::Vec3::One());
    stack_.Deal(engine().random(), numCards);
    const int fruits = static_cast<int>(spriteList.size());
    if (fruits > 0) {
        const auto [e, f] = Stack::DrawPair(engine().random(), fruits);
        currentPair = {spriteList[e], spriteList[f]};
    }
    if (leftSprite) leftSprite->SetSpriteName(currentPair[0]);
    if (rightSprite) rightSprite->SetSpriteName(currentPair[1]);

    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        eng::Object* card = cards[i].get();
        if (!card) continue;
        // A fall or flight left from the last question would go on moving the card after it is put
        // back below.
        tw::Kill(engine(), tw::Target(*card));
        card->SetActive(i < numCards);
        if (i >= numCards) continue;
        if (card->childCount() > 0)
            if (auto* fruit = card->child(0)->GetComponent<ui::Sprite>())
                fruit->SetSpriteName(currentPair[stack_.list()[i]]);
        if (auto* face = card->GetComponent<ui::Widget>()) face->SetColor(eng::Color::White());
        // Undoes the random turn that MG_processAnswer gives to scattered cards.
        card->SetLocalEuler({0, 0, 0});
        card->SetLocalPosition({0, stack_.RestY(i, offset_y), 0});
        // Lower cards are drawn over the ones above them, as a stack seen from the front.
        SetLayer(*card, kStackLayer + numCards - i);
    }
    if (cardsGRP) cardsGRP->SetActive(true);
    PointHand();
}

// A list entry is 0 or 1 and is used directly as the button index. The completed test also keeps
// currentIndex from reading past the end of the list.
void MG_SpeedSort::PointHand() {
    if (!MG_isTutorial() || stack_.completed()) return;
    MG_showTutorialHand(answerButtons[stack_.list()[stack_.currentIndex()]].get(), 0,
                        TutorialHandMode::click);
}

void MG_SpeedSort::clickHandler(int answer) {
    if (stack_.completed()) return;
    // Read before Sort, which moves currentIndex on to the next card after a right tap.
    const int index = stack_.currentIndex();
    const Stack::Tap tap = stack_.Sort(answer);
    eng::Object* button = answerButtons[answer].get();
    if (tap == Stack::Tap::Wrong) {
        if (!MG_takeAnswer()) return;
        MG_wrongAnswerShake(button, kShake);
        MG_waitForAnswer = false;
    } else {
        // A right tap in mid-stack does not take the answer, so the question stays open for the
        // next card.
        if (tap == Stack::Tap::Completed && !MG_takeAnswer()) return;
        MG_pulseClickedButton(button, kPulse, kPulse);
        ui::Sprite* marker = answer == 0 ? leftSprite.get() : rightSprite.get();
        if (eng::Object* card = cards[index].get(); card && marker) {
            eng::Vec3 to = marker->object().localPosition();
            // Sort has already counted this card, so with a step of 65 the first card of a pile
            // lands 65 above its marker and the second 130.
            to.y += static_cast<float>(stack_.pile(answer)) * offset_y;
            SetLayer(*card, kPileLayer + index);
            MG_scope().Keep(tw::LocalMove(*card, to, animationDelay));
        }
        // Each card heads for its own rest place, so quick taps never leave the stack too high.
        for (int i = stack_.currentIndex(); i < numCards; ++i)
            if (eng::Object* card = cards[i].get())
                MG_scope().Keep(tw::LocalMoveY(*card, stack_.RestY(i, offset_y), animationDelay)
                                    .SetEase(tw::Ease::OutBounce)
                                    .SetOverwrite());
        if (tap == Stack::Tap::Completed) {
            completedStack = true;
            MG_waitForAnswer = false;
        } else {
            PointHand();
        }
    }
    if (GamesController* gc = MG_gamesController.get()) gc->PlaySound(gc->shfffSound);
}

bool MG_SpeedSort::MG_processAnswer() {
    if (completedStack) return true;
    const float crashY = crashPositionTF ? crashPositionTF->localPosition().y : -900.0f;
    // Starts at the first unsorted card, which after a wrong tap is the card just misjudged; cards
    // already on the piles stay there.
    for (int i = stack_.currentIndex(); i < numCards; ++i) {
        eng::Object* card = cards[i].get();
        if (!card) continue;
        // One number serves as both sideways target and turn, so a card that lands further out is
        // also turned further. The spread starts at 0.2 s and lasts 0.3 s, ending together with
        // the 0.5 s fall.
        const float x = static_cast<float>(engine().random().Range(-300, 300));
        MG_scope().Keep(tw::LocalMoveY(*card, crashY, kFallSeconds).SetEase(tw::Ease::OutBounce));
        MG_scope().Keep(
            tw::LocalMoveX(*card, x, kSpreadSeconds).SetDelay(kSpreadDelay).SetEase(tw::Ease::OutQuart));
        MG_scope().Keep(
            tw::Rotate(*card, {0, 0, x}, kSpreadSeconds).SetDelay(kSpreadDelay).SetEase(tw::Ease::OutQuart));
    }
    return false;
}

}  // namespace Mindolo::MiniGamesCollection::SpeedSort

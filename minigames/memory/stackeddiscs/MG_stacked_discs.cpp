/*
 * Runs a round in which discs fall into a stack and the player taps the matching top view.
 * MG_initGame collects the disc sprites, clamps the counts and makes the views; MG_prepareQuestion
 * then has the model draw a question and copies its widths, diameters and colours onto those
 * sprites. canClick_ gates the taps: it opens when the lowest disc lands and closes on an accepted
 * tap. SetAnswer stores the verdict that MG_processAnswer later returns. OnDisable drops the
 * views, so MG_initGame must run again before the next round.
 */
#include "minigames/memory/stackeddiscs/MG_stacked_discs.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

MG_stacked_discs::DiscHelper::DiscHelper(eng::Object* t) : discContainer(t) {
    if (!t) return;
    // Disc sprites are named disc0, disc1 ... from the narrowest.
    for (int j = 0;; ++j) {
        eng::Object* d = t->FindChild("disc" + std::to_string(j));
        // The search ends at the first missing number, so a gap in the names hides the discs after
        // it.
        if (!d) break;
        discs.push_back(d->GetComponent<ui::Sprite>());
    }
}

MiniGame MG_stacked_discs::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(StackedDiscsModel::kTitle);
    record.powerups = "f";
    record.timer = {-1, 20, 15, 10};
    record.penalty = {-1};
    record.questions = {3, 6, 7, 8};
    record.y = {3, 3, 4, 5};
    record.z = {2, 2, 3, 4};
    return record;
}

eng::Object* MG_stacked_discs::View(int k) const {
    if (k < 0 || k >= static_cast<int>(answers.size())) return nullptr;
    return answers[static_cast<size_t>(k)].discContainer.get();
}

void MG_stacked_discs::MG_initGame() {
    MG_correctAnswerDelay = 0.1f;
    MG_defaultAnimationForCorrectAnswer = false;
    question_ = DiscHelper(questionContainer.get());
    MG_tutorialText(StackedDiscsModel::kTutorialText);
    const int sideDiscs = static_cast<int>(question_.discs.size());
    // The rest positions are read once, before any question moves the discs. Reading them again on
    // a later run could pick up a disc stopped in mid-fall and shift the whole stack.
    if (!isInitialized) {
        isInitialized = true;
        for (auto& d : question_.discs)
            questionDiscOrigins.push_back(d ? d->object().localPosition() : eng::Vec3{});
    }
    // Colour indices from the model run over all side discs, so the palette must have exactly one
    // entry per disc. A list of another length is replaced by the colours the sprites have now.
    if (static_cast<int>(discColors.size()) != sideDiscs) {
        discColors.clear();
        for (auto& d : question_.discs) discColors.push_back(d ? d->color() : eng::Color::White());
    }
    int y = MG_y, z = MG_z;
    // y stays below the number of side discs because a question can draw discs 0 to y, which is y
    // + 1 sprites.
    StackedDiscsModel::ClampCounts(y, z, sideDiscs);
    MG_y = y;
    MG_z = z;
    if (!answerPrototype) return;

    if (answers.empty()) {
        for (int k = 0; k < z; ++k) {
            eng::Object* o = answerPrototype.get();
            // View 0 is the prototype itself and only the others are clones: z = 3 gives the
            // prototype, answer1 and answer2. The play scope owns the clones.
            if (k > 0) {
                o = MG_playScope().Own(answerPrototype->Clone(&object()));
                o->SetName("answer" + std::to_string(k));
                o->SetLocalScale(eng::Vec3::One());
            }
            answers.emplace_back(o);
            ui::Events& events = ui::Events::Of(*o);
            // One handler per view and run: the play scope removes it.
            MG_playScope().Listen(events, events.press,
                                  std::function<void(eng::Object*, bool)>([this](eng::Object* at, bool down) {
                                      // The order matters: a release or a tap during the fall
                                      // returns before MG_takeAnswer is asked, so it cannot use up
                                      // the answer.
                                      if (!down || !canClick_ || !MG_takeAnswer()) return;
                                      MG_waitForAnswer = false;
                                      SetAnswer(at);
                                      canClick_ = false;
                                      MG_hideTutorialHand();
                                  }));
        }
    }
    struct Slot {
        float x, y;
    };
    static constexpr Slot kTwo[] = {{150, -200}, {-150, -200}};
    static constexpr Slot kThree[] = {{150, -300}, {-150, -300}, {0, -145}};
    static constexpr Slot kFour[] = {{130, -330}, {-130, -330}, {190, -95}, {-190, -95}};
    // Two views have room to be drawn at 1.7 times their size; three or four stay at 1. The clamp
    // of z to 2 to 4 keeps k inside the chosen table.
    const Slot* slots = z < 3 ? kTwo : z == 3 ? kThree : kFour;
    const float scale = z < 3 ? 1.7f : 1.0f;
    for (int k = 0; k < z; ++k) {
        eng::Object* o = View(k);
        o->SetLocalPosition({slots[k].x, slots[k].y, 0});
        o->SetLocalScale(eng::Vec3::One() * scale);
    }
}

void MG_stacked_discs::MG_prepareQuestion(int i) {
    // A timed-out question must not leave taps open before this stack lands.
    canClick_ = false;
    hasCorrectAnswer = false;
    if (correctSPT) correctSPT->SetAlpha(0);
    if (incorrectSPT) incorrectSPT->SetAlpha(0);
    const int sideDiscs = static_cast<int>(question_.discs.size());
    model_.Draw(i, MG_y, MG_z, sideDiscs, engine().random());
    const int n = model_.n;
    // Raises the container with the disc count so that the lowest disc always rests at the same
    // height: for n = 3 it is at 194, and disc 3 hangs 84 below, at 110.
    if (questionContainer) questionContainer->SetLocalPosition({0, model_.StackHeight(), 0});

    // The tween's callback can outlive this object, so it holds a checked reference and not a bare
    // this.
    eng::Ref<MG_stacked_discs> self(this);
    for (int j = 0; j < sideDiscs; ++j) {
        ui::Sprite* d = question_.discs[static_cast<size_t>(j)].get();
        if (!d) continue;
        d->object().SetActive(j <= n);
        if (j > n) continue;
        d->SetWidth(model_.widths[static_cast<size_t>(j)]);
        d->SetColor(discColors[static_cast<size_t>(model_.colorOrder[static_cast<size_t>(j)])]);
        const eng::Vec3 rest = questionDiscOrigins[static_cast<size_t>(j)];
        d->object().SetLocalPosition(rest + eng::Vec3{0, StackedDiscsModel::kFallHeight, 0});
        // The stack builds from the bottom: with n = 3 the lowest disc starts at once and disc 0
        // waits 0.3 s. Taps therefore open while the upper discs are still falling.
        auto fall = tw::LocalMove(d->object(), rest, StackedDiscsModel::kFallSeconds)
                        .SetEase(tw::Ease::OutSine)
                        .SetDelay(static_cast<float>(n - j) * 0.1f);
        if (j == n)
            fall.OnComplete([self] {
                if (self) self->canClick_ = true;
            });
        MG_scope().Keep(fall);
    }
    for (int k = 0; k < static_cast<int>(answers.size()); ++k) {
        const StackedDiscsModel::View& v = model_.views[static_cast<size_t>(k)];
        const DiscHelper& view = answers[static_cast<size_t>(k)];
        for (int j = 0; j < static_cast<int>(view.discs.size()); ++j) {
            ui::Sprite* d = view.discs[static_cast<size_t>(j)].get();
            if (!d) continue;
            // Discs beyond n are switched off, and their entries must not be read: the model fills
            // only 0 to n.
            d->object().SetActive(j <= n);
            if (j > n) continue;
            const auto s = static_cast<float>(v.diameters[static_cast<size_t>(j)]);
            d->SetSize(s, s);
            d->SetColor(discColors[static_cast<size_t>(v.colors[static_cast<size_t>(j)])]);
        }
    }
    if (MG_isTutorial()) MG_showTutorialHand(RightView(), 0, TutorialHandMode::click);
}

void MG_stacked_discs::SetAnswer(eng::Object* t) {
    eng::Object* rightView = RightView();
    hasCorrectAnswer = t && t == rightView;
    // The pointer is sized by the widest disc shown in the right view, found from the last disc
    // inwards, with the view's scale applied. A diameter of 120 at scale 1.7 gives 204, or 244.8
    // after a correct answer. The 100 stands when no disc is found.
    float d = 100;
    if (rightView) {
        const DiscHelper& view = answers[static_cast<size_t>(model_.right())];
        for (int j = static_cast<int>(view.discs.size()) - 1; j >= 0; --j) {
            ui::Sprite* s = view.discs[static_cast<size_t>(j)].get();
            if (s && s->object().activeSelf()) {
                d = s->width() * rightView->localScale().x;
                break;
            }
        }
    }
    MG_showAnswerPointers(rightView, hasCorrectAnswer ? d * 1.2f : d, hasCorrectAnswer, false);
    if (hasCorrectAnswer)
        MG_pulseClickedButton(t, 0.2f, 0.2f);
    else if (t)
        MG_wrongAnswerShake(t, 20);
}

bool MG_stacked_discs::MG_processAnswer() {
    // Cleared at the start of each question, so a question without a tap reads as false.
    return hasCorrectAnswer;
}

void MG_stacked_discs::OnDisable() {
    MiniGameController::OnDisable();
    // The copies go with the play scope; the next run makes them with its own count.
    answers.clear();
    question_ = DiscHelper();
}

/*
 * Fills a grid with copies of one template sprite, one of them showing a different piece, and
 * judges a single tap. MG_initGame fixes the grid's size and scale, and MG_prepareQuestion makes
 * the copies, which belong to the question's scope along with their listeners. PictureClicked only
 * stores the tapped picture and ends the wait; MG_processAnswer compares it with the odd one and
 * shows the result.
 */
#include "minigames/speed/silverwares/MG_silverwares.h"

#include "foundation/GUIUtilities.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"

namespace S = Silverwares;

MiniGame MG_silverwares::MG_basicConfig() {
    MiniGame record;
    record.title = "Silverwares";
    record.key = std::string(S::kKey);
    record.category = MiniGameCategory::Speed;
    record.powerups = "f";
    record.timer = {-1, 10};
    record.penalty = {-1};
    record.questions = {1, 10};
    record.x = {4, 5, 7, 8};
    record.y = {2, 3, 4, 5};
    record.z = {1};
    return record;
}

void MG_silverwares::MG_awake() {
    // The template is only a source for copies, so it stays hidden; each copy is switched on after
    // cloning.
    if (ui::Sprite* t = silverwareTemplateSPT.get()) t->object().SetActive(false);
}

void MG_silverwares::MG_initGame() {
    MG_wrongAnswerDelay = S::kWrongAnswerDelay;
    MG_correctAnswerDelay = S::kCorrectAnswerDelay;
    MG_defaultAnimationForCorrectAnswer = false;
    MG_tutorialText("So many spoons!\nFind the knife!");
    grid_ = S::ClampGrid(MG_x, MG_y);
    if (eng::Object* g = charsGrid.get())
        if (auto* layout = g->GetComponent<ui::Grid>()) layout->maxPerLine = grid_.cols;
    numberOfChars = grid_.count();
    // Uses the clamped grid, not MG_x and MG_y: 4 x 2 gives scale 2, 8 x 5 gives 0.8.
    scl = S::GridScale(grid_.cols, grid_.rows);
    if (eng::Object* g = charsGrid.get()) g->SetLocalScale(eng::Vec3::One() * scl);
}

void MG_silverwares::MG_prepareQuestion(int) {
    // The previous question's pictures went with its scope.
    clickedLBL = nullptr;
    // Cleared first, so an early return below leaves no odd picture from the last question to
    // compare with.
    imposterLBL = nullptr;
    pictures_.clear();
    eng::Object* grid = charsGrid.get();
    const ui::Sprite* templ = silverwareTemplateSPT.get();
    question_ = S::Make(engine().random(), numberOfChars, MG_isTutorial());
    if (!grid || !templ) return;
    for (int i = 0; i < numberOfChars; ++i) {
        eng::Object* copy = templ->object().Clone(grid);
        MG_scope().Own(copy);
        copy->SetName("silverware" + std::to_string(i));
        copy->SetActive(true);
        copy->SetLocalScale(eng::Vec3::One());
        copy->SetLocalPosition({0, 0, 0});
        // question_.angles holds one entry per picture because Make got the same numberOfChars
        // that bounds this loop.
        copy->SetLocalEuler({0, 0, question_.angles[static_cast<size_t>(i)]});
        auto* sprite = copy->GetComponent<ui::Sprite>();
        if (!sprite) continue;
        sprite->SetSpriteName(silverwareNames[static_cast<size_t>(question_.PieceAt(i))]);
        GUIUtilities::RevealElement(*copy, S::kRevealSeconds, S::kRevealMaxDelay);
        if (i == question_.oddPosition) imposterLBL = sprite;
        pictures_.emplace_back(sprite);
        ui::Events& events = ui::Events::Of(*copy);
        eng::Ref<ui::Sprite> ref(sprite);
        MG_scope().Listen(events, events.click, std::function<void(eng::Object*)>([this, ref](eng::Object*) {
                              if (ref) PictureClicked(ref.get());
                          }));
    }
    // The copies all start at the origin, so the layout runs once they are all in the grid.
    if (auto* layout = grid->GetComponent<ui::Grid>()) layout->Reposition();
    if (MG_isTutorial() && imposterLBL)
        MG_showTutorialHand(&imposterLBL->object(), S::kHandDelay, TutorialHandMode::click);
}

void MG_silverwares::PictureClicked(ui::Sprite* picture) {
    // The null check comes first, so a missing picture does not use up the answer.
    if (!picture || !MG_takeAnswer()) return;
    clickedLBL = picture;
    MG_waitForAnswer = false;
}

bool MG_silverwares::MG_processAnswer() {
    ui::Sprite* clicked = clickedLBL.get();
    ui::Sprite* imposter = imposterLBL.get();
    // The test for null matters: with no tap and no odd picture, two null pointers would compare
    // equal and count as right.
    const bool right = clicked && clicked == imposter;
    if (right) MG_pulseClickedButton(&clicked->object(), S::kPulse, S::kPulseSeconds);
    // Pointers mark the odd picture after a right answer, a wrong one or none. Their size follows
    // the grid's scale: 0.8 x 90 = 72.
    if (imposter) MG_showAnswerPointers(&imposter->object(), scl * S::kPointerSize, right, false);
    if (clicked && !right) MG_wrongAnswerShake(&clicked->object(), S::kShake);
    return right;
}

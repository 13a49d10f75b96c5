/*
 * Connects the suitcase question to its views and judges the player's tap. MG_initGame subscribes
 * to cell clicks and clamps the settings; each MG_prepareQuestion builds a config, has the
 * controller create the question and fills the plain basket, the turned basket and the asked cell
 * from it. A click stores the tapped item, and the verdict compares it with the asked one. Items
 * are shared pointers, so the views and the verdict refer to the same objects.
 */
#include "minigames/memory/suitcase/MG_Suitcase.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Sprite.h"

namespace Mindolo::MiniGamesCollection::MG_Suitcase {

MiniGame MG_Suitcase::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(kTitle);
    record.powerups = "f";
    record.timer = {-1, 10};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.x = {3, 3, 4, 4};
    record.y = {3, 3, 4, 4};
    record.z = {5, 5, 6, 6};
    record.a = {RotateAction, RotateAction, RotateAndMirrorAction, RotateAndMirrorAction};
    return record;
}

void MG_Suitcase::MG_initGame() {
    MG_tutorialText(kTutorialText);
    eng::Ref<MG_Suitcase> self(this);
    // The click source is static and shared, so the callback checks that this game still exists.
    subscription_.Subscribe(SuitcaseCellUI::OnClickHandler, [self](const ItemPtr& item, SuitcaseCellUI* ui) {
        if (self) self->OnSuitcaseCellUIClick(item, ui);
    });
    MG_waitForQuestion = false;
    MG_correctAnswerDelay = 0.5f;
    // The palette sizes count too, because they limit how many different items can be made.
    limits_ = SuitcaseLimits::Clamp(MG_x, MG_y, MG_z, static_cast<int>(Colors.size()),
                                    static_cast<int>(ItemSpriteNames.size()));
}

void MG_Suitcase::MG_prepareQuestion(int) {
    if (!MG_isTutorial() && Tutorial) Tutorial->StopTutorial();
    _currentItemAnswer.reset();
    config_ = SuitcaseConfig::CreateConfig(limits_.width, limits_.height, limits_.items, MG_a == RotateAction,
                                           static_cast<int>(Colors.size()),
                                           static_cast<int>(ItemSpriteNames.size()));
    // Above difficulty 1 the config's default of two missing items becomes two or three.
    if (MG_difficulty > 1) config_.QuestionItemsCount = engine().random().Range(2, 4);
    question_ = _controller.CreateQuestion(config_, engine().random());

    if (SuitcaseUI) SuitcaseUI->Init(config_, question_, false, Colors, ItemSpriteNames);
    if (RotatedSuitcaseUI) RotatedSuitcaseUI->Init(config_, question_, true, Colors, ItemSpriteNames);

    // Several items may be missing, but only the first one picked is asked for.
    _currentItemQuestion = question_.QuestionItems.empty() ? nullptr : question_.QuestionItems.front();
    if (SuitcaseCellUI* cell = QuestionCell.get()) {
        cell->Init(Colors, ItemSpriteNames, true, 88, _currentItemQuestion);
        if (cell->cellSPT && SuitcaseUI) cell->cellSPT->SetColor(SuitcaseUI->OriginalColor);
    }
    // The tutorial looks up a cell by its item, so this must follow the turned basket's Init.
    if (MG_isTutorial() && Tutorial && RotatedSuitcaseUI)
        Tutorial->StartTutorial(QuestionCell.get(),
                                RotatedSuitcaseUI->GetSuitcaseCellUIWithItem(_currentItemQuestion));
}

void MG_Suitcase::OnSuitcaseCellUIClick(const ItemPtr& item, SuitcaseCellUI* ui) {
    // Every adapter hears every cell; only this game's cells answer its question.
    if (!ui || !ui->object().IsDescendantOf(&object())) return;
    if (!MG_takeAnswer()) return;
    if (MG_isTutorial() && Tutorial) Tutorial->StopTutorial();
    // Must be stored before MG_processAnswer is called below, which reads it to choose the
    // animation.
    _currentItemAnswer = item;
    MG_waitForAnswer = false;
    if (!RotatedSuitcaseUI) return;
    if (MG_processAnswer())
        RotatedSuitcaseUI->AnimateCellsAsTrueAnswer(_currentItemQuestion, ANSWER_ANIMATION_TIME);
    else
        RotatedSuitcaseUI->AnimateCellsAsFalseAnswer(_currentItemQuestion, ANSWER_ANIMATION_TIME);
}

bool MG_Suitcase::MG_processAnswer() {
    // Compares identity, not looks. With nothing asked the result is false, even if both pointers
    // are null.
    return _currentItemQuestion && _currentItemAnswer == _currentItemQuestion;
}

}  // namespace Mindolo::MiniGamesCollection::MG_Suitcase

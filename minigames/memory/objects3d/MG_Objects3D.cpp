/*
 * Runs a question in which the player matches an unfolded net to one of several 3D drawings.
 * MG_prepareQuestion creates the solids, takes the first as the right one, colours the net from it
 * and fills the grid with a drawing per solid. A tapped drawing announces itself through
 * Object3DUI::OnClickHandler; OnObject3DUIClick stores its solid in _currentAnswer and ends the
 * wait, and MG_processAnswer reads it. MG_initGame has to come before the first question, since it
 * subscribes to that handler and sets differentCount_.
 */
#include "minigames/memory/objects3d/MG_Objects3D.h"

#include "core/play/TutorialHand.h"
#include "minigames/kit/Catalogue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"

namespace Mindolo::MiniGamesCollection::Objects3D {

void Object3DUI::Init(const SolidPtr& object3D, const std::vector<eng::Color>& colors) {
    Object3D = object3D;
    if (!Object3D) return;
    auto color = [&colors](int index) {
        return index >= 0 && index < static_cast<int>(colors.size()) ? colors[index] : eng::Color::White();
    };
    if (!Is3D) {
        for (size_t i = 0; i < Sides.size() && i < Object3D->SideColors.size(); ++i)
            if (Sides[i]) Sides[i]->SetColor(color(Object3D->SideColors[i]));
    } else {
        // A solid drawing shows three faces, and VisibleSidesIn3D says which: if it starts with 4,
        // Sides[0] takes the colour of face 4. The net above uses side numbers directly, and Init
        // attaches no click to it.
        for (size_t k = 0; k < 3 && k < Sides.size() && k < Object3D->VisibleSidesIn3D.size(); ++k) {
            const int face = Object3D->VisibleSidesIn3D[k];
            if (Sides[k] && face < static_cast<int>(Object3D->SideColors.size()))
                Sides[k]->SetColor(color(Object3D->SideColors[face]));
        }
        eng::Ref<Object3DUI> self(this);
        forwarding_.Attach(object(), [self] {
            if (self) self->OnItemClick();
        });
    }
    if (answerRingSPT) answerRingSPT->object().SetActive(false);
}

void Object3DUI::OnItemClick() {
    // Detaching before the call limits a drawing to one announced click for each time Init
    // attaches it.
    forwarding_.Detach();
    OnClickHandler(Object3D, this);
}

void Object3DUI::AnimateAfterStart(float time) {
    object().SetLocalScale({0, 0, 1});
    tw::Scale(object(), eng::Vec3{0.8f, 0.8f, 1}, time);
}

void Object3DTutorial::StopTutorial() {
    if (TutorialHand* hand = Hand.get()) hand->Hide();
    object().SetActive(false);
}

MiniGame MG_Objects3D::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(kTitle);
    record.powerups = "f";
    record.timer = {-1, 10};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.x = {1, 1, 2, 3};
    // Each pair repeats the grid and net heights MG_initGame sets for the x in the same place:
    // -238 and 153 for 1, -186 and 222 for 2 or 3. Change them together.
    record.a = {"-238,153", "-238,153", "-186,222", "-186,222"};
    return record;
}

void MG_Objects3D::MG_initGame() {
    MG_tutorialText(kTutorialText);
    eng::Ref<MG_Objects3D> self(this);
    subscription_.Subscribe(Object3DUI::OnClickHandler, [self](const SolidPtr& solid, Object3DUI* ui) {
        if (self) self->OnObject3DUIClick(solid, ui);
    });
    MG_waitForQuestion = false;
    MG_correctAnswerDelay = 0.5f;
    MG_defaultAnimationForCorrectAnswer = false;
    // Up to three wrong drawings fit the screen under the net.
    differentCount_ = gamekit::ClampValue(kKey, "x", MG_x, 1, 3);
    // One wrong drawing makes two in all, a single line in a grid two wide. Two or three wrong
    // ones need a second line, so the grid and the net both sit higher.
    const bool few = differentCount_ <= 1;
    if (ui::Grid* grid = Grid.get()) grid->object().SetLocalPosition({0, few ? -238.0f : -186.0f, 0});
    if (eng::Object* net = unAssembled.get()) net->SetLocalPosition({0, few ? 153.0f : 222.0f, 0});
    ClearGrid();
}

Objects3DConfig MG_Objects3D::CreateConfig(int differentCount) const {
    Objects3DConfig config;
    config.DifferentCount = differentCount;
    config.ColorCount = static_cast<int>(Colors.size());
    config.Types = {Object3DType::PYRAMID, Object3DType::CUBE};
    return config;
}

void MG_Objects3D::MG_prepareQuestion(int qi) {
    // Cleared here so that a question that ends without a tap is not judged by the previous one's
    // answer.
    _currentAnswer.reset();
    if (!MG_isTutorial() && Tutorial) Tutorial->StopTutorial();
    solids_ = _controller.CreateObjects3D(CreateConfig(differentCount_), engine().random());
    eng::Log::Info(std::string("[VESK] objects3d: ") +
                   (solids_.front()->Type == Object3DType::CUBE ? "CUBE" : "PYRAMID"));
    // The right solid is kept aside before the order changes, as the net is coloured from it
    // below.
    const SolidPtr truth = solids_.front();
    if (!MG_isTutorial()) {
        for (size_t i = solids_.size(); i > 1; --i)
            std::swap(solids_[i - 1], solids_[engine().random().Range(0, static_cast<int>(i))]);
    } else if (qi % 2 == 1 && solids_.size() > 1) {
        // A tutorial's order is fixed rather than drawn: the right drawing comes first on question
        // 0 and second on question 1.
        std::swap(solids_[0], solids_[1]);
    }
    ClearGrid();
    InitGrid(solids_);
    const bool cube = truth->Type == Object3DType::CUBE;
    Object3DUI* net = cube ? Cube.get() : Pyramid.get();
    if (net) net->Init(truth, Colors);
    if (Cube) Cube->object().SetActive(cube);
    if (Pyramid) Pyramid->object().SetActive(!cube);
    if (MG_isTutorial())
        if (Object3DUI* right = GetTrueAnswerUI())
            MG_showTutorialHand(&right->object(), 0, TutorialHandMode::click);
}

void MG_Objects3D::ClearGrid() {
    if (ui::Grid* grid = Grid.get()) gamekit::layered::DestroyChildren(engine(), grid->object());
    _itemUIList.clear();
}

void MG_Objects3D::InitGrid(const std::vector<SolidPtr>& items) {
    ui::Grid* grid = Grid.get();
    if (!grid) return;
    grid->maxPerLine = 2;
    for (const SolidPtr& solid : items) {
        DrawingFactory make = solid->Type == Object3DType::CUBE ? Cube3DTemplate : Pyramid3DTemplate;
        Object3DUI* drawing = make ? make(&grid->object()) : nullptr;
        if (!drawing) continue;
        drawing->object().SetName("drawing" + std::to_string(_itemUIList.size()));
        drawing->Init(solid, Colors);
        drawing->AnimateAfterStart(START_ANIMATION_TIME);
        _itemUIList.emplace_back(drawing);
    }
    grid->Reposition();
}

std::vector<Object3DUI*> MG_Objects3D::drawings() const {
    std::vector<Object3DUI*> out;
    for (const auto& d : _itemUIList)
        if (d) out.push_back(d.get());
    return out;
}

Object3DUI* MG_Objects3D::GetTrueAnswerUI() const {
    // Null comes back when no live drawing shows the right solid, for instance without a grid, so
    // callers test the result.
    for (Object3DUI* d : drawings())
        if (d->Object3D && d->Object3D->IsTrueAnswer) return d;
    return nullptr;
}

void MG_Objects3D::OnObject3DUIClick(const SolidPtr& object3d, Object3DUI* ui) {
    // Every adapter hears every drawing; only this game's drawings answer its question.
    if (!ui || !ui->object().IsDescendantOf(&object())) return;
    if (!MG_takeAnswer()) return;
    if (MG_isTutorial() && Tutorial) Tutorial->StopTutorial();
    // The choice is stored before MG_waitForAnswer drops at the end, so it is in place when the
    // answer is processed.
    _currentAnswer = object3d;
    const bool right = object3d && object3d->IsTrueAnswer;
    Object3DUI* truth = GetTrueAnswerUI();
    MG_showAnswerPointers(truth ? &truth->object() : nullptr, right ? 240.0f : 200.0f, right, false);
    if (right)
        MG_pulseClickedButton(&ui->object(), 0.2f, 0.2f);
    else
        MG_wrongAnswerShake(&ui->object(), 20);
    MG_waitForAnswer = false;
}

bool MG_Objects3D::MG_processAnswer() {
    if (_currentAnswer) return _currentAnswer->IsTrueAnswer;
    // Without a tap the question counts as wrong, and the pointers to the right drawing are shown
    // here because no click has done it.
    Object3DUI* truth = GetTrueAnswerUI();
    MG_showAnswerPointers(truth ? &truth->object() : nullptr, 200, false, false);
    return false;
}

}  // namespace Mindolo::MiniGamesCollection::Objects3D

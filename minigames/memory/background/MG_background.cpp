/*
 * Runs a question in two phases switched by MG_waitForQuestion. MG_initGame sizes the grid and
 * builds a reusable pool of circles; MG_prepareQuestion places and grows the coloured discs and
 * starts a timer. The timer or a tap on the background leads to CompleteQuestion, which shows
 * outlines on the tinted background and lets OnImageClicked accept a tap. MG_processAnswer then
 * judges the model's choice and marks the right circle. An index means the same circle in the
 * pool, in the model and in the click handlers.
 */
#include "minigames/memory/background/MG_background.h"

#include <cmath>

#include "core/play/GamesController.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Mindolo::MiniGamesCollection::Background {

eng::Object* ImageItem::object() const {
    return m_object.get();
}

void ImageItem::SetSize(int itemSize) const {
    const auto s = static_cast<float>(itemSize);
    if (auto* box = m_object ? m_object->GetComponent<ui::TouchArea>() : nullptr)
        box->SetBox({-s / 2, -s / 2, s, s});
    if (m_originalSprite) m_originalSprite->SetSize(s, s);
    if (m_borderSprite) m_borderSprite->SetSize(s, s);
}

void ImageItem::SetView(bool original) const {
    eng::Object* o = object();
    if (!o) return;
    // A grow or hint tween still running would go on writing the scale, so it is killed before the
    // scale is reset to one.
    tw::Kill(o->engine(), tw::Target(*o));
    o->SetLocalScale(eng::Vec3::One());
    o->SetActive(true);
    if (m_originalSprite) m_originalSprite->object().SetActive(original);
    if (m_borderSprite) m_borderSprite->object().SetActive(!original);
}

MiniGame MG_background::MG_basicConfig() {
    MiniGame record;
    record.title = std::string(BackgroundModel::kTitle);
    record.powerups = "f";
    record.timer = {-1, 5};
    record.penalty = {-1};
    record.questions = {4, 10};
    record.x = {3, 3, 4, 5};
    record.y = {1};
    record.z = {4, 5, 6, 7};
    record.a = {"2", "2", "1.5", "1"};
    return record;
}

void MG_background::MG_awake() {
    if (ui::Sprite* bg = m_backgroundSprite.get()) {
        eng::Ref<MG_background> self(this);
        // The handler keeps a Ref and tests it, so a click that outlives the controller does
        // nothing.
        ui::Events::Of(bg->object()).click.Add([self](eng::Object*) {
            if (self) self->OnBackgroundClicked();
        });
    }
}

void MG_background::MG_initGame() {
    MG_tutorialText(BackgroundModel::kTutorialText);
    int x = MG_x, z = MG_z;
    BackgroundModel::ClampCounts(x, z);
    MG_x = x;
    MG_z = z;
    ui::Grid* grid = m_playGrid.get();
    if (!grid || !m_cellPlacerTemplate || !m_imageItemTemplate) return;

    grid->maxPerLine = z;
    m_maxGridItems = z * z;
    const auto cell = static_cast<float>(BackgroundModel::CellSize(m_rootPanelWidth, z));
    grid->cellWidth = grid->cellHeight = cell;
    m_itemWidth = BackgroundModel::ItemWidth(m_rootPanelWidth, z);
    if (ui::Sprite* bg = m_backgroundSprite.get()) bg->SetWidth(std::ceil(m_rootPanelWidth * 0.9f));

    // Placers are added but not removed: after a round with z = 5 there are 25, and a later z = 4
    // leaves 16 of them active.
    while (static_cast<int>(m_cellPlacers.size()) < m_maxGridItems) {
        eng::Object* placer = m_cellPlacerTemplate->Clone(&grid->object());
        placer->SetName("placer_" + std::to_string(m_cellPlacers.size() + 1));
        m_cellPlacers.push_back(placer);
    }
    for (size_t s = 0; s < m_cellPlacers.size(); ++s)
        m_cellPlacers[s]->SetActive(static_cast<int>(s) < m_maxGridItems);

    // The pool and its click handlers are made once, so a later init does not add them twice. The
    // default colour is read here because CompleteQuestion repaints the same sprite later.
    if (!m_isInitialized) {
        m_isInitialized = true;
        if (m_backgroundSprite) m_defaultBackgroundColor = m_backgroundSprite->color();
        eng::Object* layer = m_circleLayer ? m_circleLayer.get() : &grid->object();
        for (int k = 0; k < BackgroundModel::kCircles; ++k) {
            eng::Object* o = m_imageItemTemplate->object().Clone(layer);
            o->SetName("ImageItem_" + std::to_string(k + 1));
            o->SetLocalScale(eng::Vec3::One());
            ImageItem item;
            item.m_object = o;
            if (eng::Object* disc = o->FindChild("disc"))
                item.m_originalSprite = disc->GetComponent<ui::Sprite>();
            if (eng::Object* border = o->FindChild("border"))
                item.m_borderSprite = border->GetComponent<ui::Sprite>();
            eng::Ref<MG_background> self(this);
            ui::Events::Of(*o).click.Add([self, k](eng::Object*) {
                if (self) self->OnImageClicked(k);
            });
            m_imageItemsPool.push_back(item);
        }
    }
    for (const ImageItem& item : m_imageItemsPool) {
        item.SetSize(m_itemWidth);
        item.object()->SetActive(false);
    }
    // The placers need their final positions before MG_prepareQuestion copies them to the circles.
    grid->Reposition();

    MG_waitForInit = true;
    MG_defaultAnimationForCorrectAnswer = false;
    MG_correctAnswerDelay = 0.3f;
    MG_playScope().Start(Prepare());
}

// Clears the wait flag set by MG_initGame, at once in normal play or after 3 seconds in a
// tutorial.
eng::Routine MG_background::Prepare() {
    if (MG_isTutorial()) co_await eng::wait::Seconds{BackgroundModel::kTutorialWait};
    MG_waitForInit = false;
}

void MG_background::MG_prepareQuestion(int) {
    if (ui::Sprite* bg = m_backgroundSprite.get()) bg->SetColor(m_defaultBackgroundColor);
    model_.Draw(MG_x, MG_z, static_cast<int>(m_colors.size()), engine().random());
    for (int k = 0; k < static_cast<int>(m_imageItemsPool.size()); ++k) {
        ImageItem& item = m_imageItemsPool[static_cast<size_t>(k)];
        eng::Object* o = item.object();
        item.isSelected = false;
        item.isActive = false;
        // A slot is below z * z, and MG_initGame has made at least that many placers, so the index
        // is valid.
        if (k < static_cast<int>(model_.slots.size()))
            o->SetPosition(
                m_cellPlacers[static_cast<size_t>(model_.slots[static_cast<size_t>(k)])]->position());
        // The model's colors has entries for shown circles alone, so hidden ones leave the loop
        // before it is indexed.
        if (!model_.Shown(k)) {
            o->SetActive(false);
            continue;
        }
        item.m_originalSprite->SetColor(m_colors[static_cast<size_t>(model_.colors[static_cast<size_t>(k)])]);
        item.SetView(true);
        item.isActive = true;
        // SetView has set the scale to one, so the zero start of the growth must come after it.
        o->SetLocalScale(eng::Vec3{0, 0, 0});
        MG_scope().Keep(tw::Scale(*o, 1.0f, BackgroundModel::kGrowSeconds).SetEase(tw::Ease::OutQuad));
    }
    if (m_hintRoutine) StopRoutine(m_hintRoutine);
    m_hintRoutine = {};
    if (GamesController* gc = MG_gamesController.get()) gc->SetTimerProgressBar(0);
    MG_waitForQuestion = true;
    eng::Ref<MG_background> self(this);
    // 0.5 s of growth plus 2 s of display; the handle is kept so that an early tap can cancel the
    // call.
    pending_ = MG_scope().Keep(
        tw::DelayedCall(engine(), BackgroundModel::kGrowSeconds + BackgroundModel::kDisplaySeconds, [self] {
            if (self) self->CompleteQuestion();
        }).SetTarget(tw::Target(*this)));
}

void MG_background::CompleteQuestion() {
    // After an early tap the delayed call would complete the question a second time and could
    // start another hint routine.
    pending_.Kill();
    if (ui::Sprite* bg = m_backgroundSprite.get())
        bg->SetColor(m_colors[static_cast<size_t>(model_.currentColor)]);
    for (const ImageItem& item : m_imageItemsPool)
        if (item.isActive) item.SetView(false);
    if (MG_isTutorial() && object().activeInHierarchy())
        m_hintRoutine = MG_scope().Start(TutorialHintRoutine());
    MG_waitForQuestion = false;
}

void MG_background::OnBackgroundClicked() {
    if (!MG_waitForQuestion || !MG_questionOpen()) return;
    CompleteQuestion();
}

void MG_background::OnImageClicked(int k) {
    if (MG_waitForQuestion || !MG_answerOpen()) return;
    if (!model_.Select(k)) return;
    m_imageItemsPool[static_cast<size_t>(k)].isSelected = true;
    // A tap counts as activity and puts off the next hint.
    m_lastHintTime = engine().time();
    // One circle has the background's colour, so the first tap decides.
    if (!MG_takeAnswer()) return;
    MG_waitForAnswer = false;
}

bool MG_background::MG_processAnswer() {
    const bool right = model_.Right();
    if (m_hintRoutine) StopRoutine(m_hintRoutine);
    m_hintRoutine = {};
    const float size = static_cast<float>(m_itemWidth) * 1.1f;
    if (right) {
        MG_showAnswerPointers(Circle(model_.selected), size, true, false);
        return true;
    }
    if (ui::Sprite* bg = m_backgroundSprite.get()) bg->SetColor(m_defaultBackgroundColor);
    // Draw gives circle 0 the background's colour, so on a wrong answer its disc is the one to
    // uncover and point at.
    m_imageItemsPool[0].SetView(true);
    // selected is still -1 when no circle was tapped; there is then nothing to shake.
    if (model_.selected >= 0) MG_wrongAnswerShake(Circle(model_.selected), 20);
    MG_showAnswerPointers(Circle(0), size, false, true);
    return false;
}

// Loops without an end of its own; MG_processAnswer or the next MG_prepareQuestion stops it
// through m_hintRoutine.
eng::Routine MG_background::TutorialHintRoutine() {
    m_lastHintTime = engine().time();
    for (;;) {
        if (engine().time() - m_lastHintTime > BackgroundModel::kHintEvery) {
            m_lastHintTime = engine().time();
            for (int k = 0; k < model_.used; ++k)
                if (model_.colors[static_cast<size_t>(k)] == model_.currentColor &&
                    !m_imageItemsPool[static_cast<size_t>(k)].isSelected)
                    PlayHint(k);
        }
        co_await eng::wait::NextFrame{};
    }
}

void MG_background::PlayHint(int k) {
    eng::Object* o = Circle(k);
    if (!o) return;
    eng::Ref<eng::Object> ref(o);
    // Half a second up, half a second of rest and half a second down take 1.5 s, well within the 3
    // s between hints, so pulses do not overlap.
    MG_scope().Keep(tw::Scale(*o, 1.2f, 0.5f).SetEase(tw::Ease::InQuad).OnComplete([this, ref] {
        if (ref) MG_scope().Keep(tw::Scale(*ref, 1.0f, 0.5f).SetDelay(0.5f).SetEase(tw::Ease::OutQuad));
    }));
}

}  // namespace Mindolo::MiniGamesCollection::Background

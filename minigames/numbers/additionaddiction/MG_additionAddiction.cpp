/*
 * Plays the number game on screen: the model holds the rules, and the controller turns its state
 * into labels, tile tweens and hints. MG_initGame resets the pad and starts a run,
 * MG_prepareQuestion shows or slides the queue, and OnCellClicked passes taps on until the sum can
 * be judged. The slide, the tile returns and the flash are routines with their own handles, so
 * each can be stopped alone. Tweens write to the same labels and sprites as the direct setters, so
 * a reset has to kill them first.
 */
#include "minigames/numbers/additionaddiction/MG_additionAddiction.h"

#include <charconv>

#include "minigames/kit/Fades.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Mindolo::MiniGamesCollection::AdditionAddiction {

namespace {

constexpr const char* kFlashId = "additionaddiction.flash";
constexpr int kHeadFont = 120;
constexpr int kQueueFont = 70;

}  // namespace

MiniGame MG_additionAddiction::MG_basicConfig() {
    MiniGame record;
    record.title = "Zuzodevu Duzuvedar";
    record.key = std::string(AdditionAddictionModel::kKey);
    record.category = MiniGameCategory::Numbers;
    record.powerups = "f";
    record.timer = {-1, 10};
    record.penalty = {-1};
    record.questions = {4, 10};
    // x, y and z are read by column: 15, 7 and 12 become targets from 7 to 15 and a return after
    // 1.2 s.
    record.x = {12, 15, 18, 25};
    record.y = {18, 7, 7, 7};
    record.z = {10, 12, 14, 16};
    return record;
}

// The background is found by position: it must stay child 0 of the tile, or flashing and fading
// miss it.
ui::Sprite* MG_additionAddiction::Background(const eng::Object& tile) const {
    return tile.childCount() > 0 ? tile.child(0)->GetComponent<ui::Sprite>() : nullptr;
}

// The whole name must parse, so "7" gives 7 while "7b" falls back to the tile's place in numPad. A
// tile found by neither gives 0, which OnCellClicked rejects.
int MG_additionAddiction::TileNumber(const eng::Object& tile) const {
    int n = 0;
    const std::string& name = tile.name();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (error == std::errc() && end == name.data() + name.size()) return n;
    for (int k = 0; k < kTiles; ++k)
        if (numPad[k].get() == &tile) return k + 1;
    return 0;
}

// Gives an empty tween for a null widget, so callers need no check of their own. The flash tags
// its tweens with an id, so that one Kill ends them without touching the vanish tweens.
tw::Tween MG_additionAddiction::TweenColor(ui::Widget* widget, eng::Color to, float duration,
                                           const char* id) {
    if (!widget) return {};
    tw::Tween tween = gamekit::ColorTo(*widget, to, duration);
    if (id) tween.SetId(id);
    return tween;
}

void MG_additionAddiction::MG_initGame() {
    MG_tutorialText(AdditionAddictionModel::kTutorialText);
    // A further play runs this method again, and a second handler on a tile would add its number
    // twice for one tap.
    if (!m_isInitialized) {
        m_isInitialized = true;
        eng::Ref<MG_additionAddiction> self(this);
        for (auto& tile : numPad)
            if (tile)
                ui::Events::Of(*tile).click.Add([self](eng::Object* cell) {
                    if (self) self->OnCellClicked(cell);
                });
    }

    // A play that ended mid-vanish left tiles grown and clear; they all start whole.
    StopFlash();
    StopRoutine(slide_);
    for (int k = 0; k < kTiles; ++k) {
        StopRoutine(reappear_[k]);
        reappear_[k] = {};
        eng::Object* tile = numPad[k].get();
        if (!tile) continue;
        tw::Kill(engine(), tw::Target(*tile));
        tile->SetLocalScale(eng::Vec3::One());
        tile->SetActive(true);
        if (auto* label = tile->GetComponent<ui::Label>()) label->SetColor(eng::Color::Black());
        if (ui::Sprite* bg = Background(*tile)) {
            tw::Kill(engine(), tw::Target(bg->object()));
            bg->SetColor(buttonColor);
        }
    }

    model_.StartRun(AdditionAddictionModel::FromCatalogue(MG_x, MG_y, MG_z), engine().random());
    PlaceLabelsAtRest(model_.numbers());
    MG_waitForQuestion = false;
}

void MG_additionAddiction::PlaceLabelsAtRest(const std::array<int, 3>& shown) {
    for (int j = 0; j < 4; ++j) {
        ui::Label* label = topNumbers[j].get();
        if (!label) continue;
        tw::Kill(engine(), tw::Target(label->object()));
        // Label j rests at slot j + 1; slot 0 is just where the old head leaves to. Label 3 waits
        // in slot 4 and gets its text when a slide begins.
        label->object().SetLocalPosition(labelPositions[j + 1]);
        if (j < 3) label->SetText(std::to_string(shown[j]));
        label->SetFontSize(j == 0 ? kHeadFont : kQueueFont);
        label->SetColor(eng::Color::Black());
    }
}

void MG_additionAddiction::MG_prepareQuestion(int) {
    const std::array<int, 3> before = model_.numbers();
    const auto start = model_.Prepare(engine().random());
    if (!start.slides) {
        PlaceLabelsAtRest(start.shown);
    } else {
        // A slide cut short by the last question's end is completed first.
        PlaceLabelsAtRest(before);
        slide_ = MG_scope().Start(positionTheLabels(start.incoming));
    }
    if (MG_difficulty == 0) StartFlash();
}

eng::Routine MG_additionAddiction::positionTheLabels(int incoming) {
    if (ui::Label* label = topNumbers[3].get()) label->SetText(std::to_string(incoming));
    co_await eng::wait::NextFrame{};
    const float seconds = AdditionAddictionModel::kSlideSeconds;
    // Each label moves one slot to the left: label 1 goes from x 80 to -120 to become the head,
    // and grows from font 70 to 120 on the way.
    for (int j = 0; j < 4; ++j)
        if (ui::Label* label = topNumbers[j].get())
            MG_scope().Keep(
                tw::LocalMove(label->object(), labelPositions[j], seconds).SetEase(tw::Ease::Linear));
    if (ui::Label* head = topNumbers[1].get()) {
        eng::Ref<ui::Label> l(head);
        MG_scope().Keep(tw::To(
                            engine(), tw::Target(*head), [l] { return l ? l->fontSize() : kQueueFont; },
                            [l](int size) {
                                if (l) l->SetFontSize(size);
                            },
                            kHeadFont, seconds)
                            .SetEase(tw::Ease::Linear));
    }
    MG_scope().Keep(TweenColor(topNumbers[0].get(), eng::Color::Clear(), seconds));
    co_await eng::wait::Seconds{seconds};
    // The model moves on first, since numbers() holds the old queue until then. The labels then
    // jump back to their resting slots with the texts shifted by one, which matches the picture
    // the slide ended on.
    model_.FinishSlide();
    PlaceLabelsAtRest(model_.numbers());
    if (ui::Label* label = topNumbers[3].get()) label->object().SetLocalPosition(labelPositions[4]);
}

void MG_additionAddiction::SetAllBtnsColorToWhite() {
    for (auto& tile : numPad)
        if (tile)
            if (ui::Sprite* bg = Background(*tile)) bg->SetColor(buttonColor);
}

void MG_additionAddiction::OnCellClicked(eng::Object* cellGo) {
    if (!cellGo || !MG_answerOpen() || !model_.AcceptsTaps()) return;
    const int number = TileNumber(*cellGo);
    if (number < 1 || number > kTiles) return;
    // The flash tweens end before the reset, or they would go on tinting the tiles over it.
    tw::Kill(engine(), kFlashId);
    SetAllBtnsColorToWhite();
    const auto result = model_.Tap(number);
    if (MG_isTutorial()) StopFlash();
    if (result == AdditionAddictionModel::TapResult::Continue) {
        if (MG_isTutorial()) StartFlash();
    } else if (result == AdditionAddictionModel::TapResult::Answered && MG_takeAnswer()) {
        MG_waitForAnswer = false;
    }
    // A tile tapped again before it vanishes would otherwise have two routines hiding and showing
    // it.
    StopRoutine(reappear_[number - 1]);
    reappear_[number - 1] = StartRoutine(delayReappearNumPad(cellGo, model_.settings().returnSeconds));
}

eng::Routine MG_additionAddiction::delayReappearNumPad(eng::Ref<eng::Object> tile, float returnSeconds) {
    ui::Label* label = tile->GetComponent<ui::Label>();
    ui::Sprite* bg = Background(*tile);
    tw::Scale(*tile, 1.15f, 0.2f).SetEase(tw::Ease::Linear);
    TweenColor(label, eng::Color::Clear(), 0.2f);
    TweenColor(bg, eng::Color::Clear(), 0.2f);
    // The tile is switched off halfway through the 0.2 s tweens, so whatever is left of them is
    // killed before it comes back.
    co_await eng::wait::Seconds{0.1};
    if (!tile) co_return;
    tile->SetActive(false);
    co_await eng::wait::Seconds{returnSeconds};
    if (!tile) co_return;
    tw::Kill(engine(), tw::Target(*tile));
    if (ui::Sprite* back = Background(*tile)) tw::Kill(engine(), tw::Target(back->object()));
    tile->SetLocalScale(eng::Vec3::One());
    tile->SetActive(true);
    TweenColor(tile->GetComponent<ui::Label>(), eng::Color::Black(), 0.2f);
    TweenColor(Background(*tile), buttonColor, 0.2f);
}

void MG_additionAddiction::StartFlash() {
    StopFlash();
    flash_ = MG_scope().Start(flashBtn());
}

void MG_additionAddiction::StopFlash() {
    // The routine stops first, so that it cannot start another tween. Colours stay as they are;
    // SetAllBtnsColorToWhite is the one that restores them.
    StopRoutine(flash_);
    flash_ = {};
    tw::Kill(engine(), kFlashId);
}

bool MG_additionAddiction::flashing() const {
    return engine().IsRunning(flash_);
}

eng::Routine MG_additionAddiction::flashBtn() {
    co_await eng::wait::Seconds{0.5};
    SetAllBtnsColorToWhite();
    // Together the two waits last 2 s and outlast the 0.3 s slide; before its end Missing still
    // counts from the old target.
    co_await eng::wait::Seconds{1.5};
    for (;;) {
        const std::vector<int> tiles = AdditionAddictionModel::FlashTiles(model_.Missing());
        // Without this wait an empty list would spin the loop without ever giving control back.
        if (tiles.empty()) co_await eng::wait::Seconds{0.25};
        for (int k : tiles) {
            eng::Object* tile = numPad[k - 1].get();
            eng::Ref<ui::Sprite> bg = tile ? Background(*tile) : nullptr;
            MG_scope().Keep(TweenColor(bg.get(), {0, 1, 0, 1}, 0.25f, kFlashId));
            co_await eng::wait::Seconds{0.25};
            MG_scope().Keep(TweenColor(bg.get(), eng::Color::White(), 0.25f, kFlashId));
            co_await eng::wait::Seconds{0.25};
        }
    }
}

bool MG_additionAddiction::MG_processAnswer() {
    // Closed first, so that later taps no longer change the sum. The match must be exact: a sum
    // still short when the question ends is as wrong as one that went past.
    model_.Close();
    return model_.IsCorrect();
}

}  // namespace Mindolo::MiniGamesCollection::AdditionAddiction

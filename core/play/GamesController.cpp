/*
 * Takes one mini game at a time from its start on the play screen to the result. The public Run
 * methods meet in RunMiniGame, which ends the former play, takes a cached or new controller and
 * starts it a frame later. The completion methods count the play, send its events and hand over to
 * ScreenHooks for the next screen; practice and tavolin also compare the best time. current_ names
 * the controller that the clock, surrender and replay act on, and closeQuery_ holds the way to
 * dismiss an open surrender query.
 */
#include "core/play/GamesController.h"

#include "core/play/CoundDownPanel.h"
#include "core/play/GridTimer.h"
#include "core/play/MiniGames.h"
#include "core/play/ScreenHooks.h"
#include "core/widgets/PlayScreenVisuals.h"
#include "foundation/Analytics.h"
#include "foundation/PLGUIHelper.h"
#include "foundation/QuorvelPrefs.h"
#include "foundation/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/Audio.h"
#include "platform/services/Device.h"
#include "platform/ui/Events.h"
#include "platform/ui/Widget.h"

using Quorvel::Cloud::Analytics;

namespace {

// A dialog without a UIPanel cannot be faded, so it is shown or hidden at once.
void FadeDialog(eng::Object& dialog, bool in) {
    if (!dialog.GetComponent<ui::UIPanel>()) {
        dialog.SetActive(in);
        return;
    }
    if (in)
        Pellum::PLGUIHelper::FadeInPanel(dialog);
    else
        Pellum::PLGUIHelper::FadeOutPanel(dialog);
}

std::string DifficultyText() {
    return MiniGames::DifficultyName(static_cast<int>(MiniGames::currentDifficulty()));
}

}  // namespace

void GamesController::Awake() {
    if (auto* pointer = correctAnswerPointer.get()) {
        pointer->SetActive(false);
        // The copy goes under the same parent, so positions given to either pointer are in the
        // same space.
        correctAnswerPointer2 = pointer->Clone(pointer->parent());
        correctAnswerPointer2->SetName(pointer->name() + "2");
    }
    if (auto* highlight = correctAnswerHighlight.get()) {
        highlight->SetActive(false);
        correctAnswerHighlight2 = highlight->Clone(highlight->parent());
        correctAnswerHighlight2->SetName(highlight->name() + "2");
    }
    // Kept because RunTutorial overwrites the title; practice and tavolin plays put this one back.
    surrenderTitle_ = visuals::Text(surrenderPopup.titleLBL.get());
    eng::Ref<GamesController> self(this);
    if (auto* back = backBT.get())
        ui::Events::Of(*back).click.Add([self](eng::Object*) {
            if (self) self->Surrender();
        });
    if (auto* surrender = surrenderBT.get())
        ui::Events::Of(*surrender).click.Add([self](eng::Object*) {
            if (self) self->SurrenderRequest();
        });
}

void GamesController::Start() {
    eng::Ref<GamesController> self(this);
    if (auto* confirm = surrenderPopup.surrenderConfirmBT.get())
        ui::Events::Of(*confirm).click.Add([self](eng::Object*) {
            if (self) self->SurrenderConfirm_onClick();
        });
    if (auto* replay = surrenderPopup.replayBT.get())
        ui::Events::Of(*replay).click.Add([self](eng::Object*) {
            if (self) self->Replay_onClick();
        });
    if (auto* parent = miniGamesParent.get())
        for (auto& child : parent->children())
            if (child->GetComponent<MiniGameController>()) child->SetActive(false);
}

void GamesController::OnEnable() {
    if (auto* music = soundManager.get()) music->FadeOut();
    if (auto* advert = engine().Service<svc::Advert>()) advert->HideBanner();
}

void GamesController::OnDisable() {
    // Leaving the screen ends the play; nothing of it is judged or filed afterwards.
    CloseQuery();
    // current_ stays set after the play ends; the next RunMiniGame replaces it.
    if (MiniGameController* c = current_.get()) c->EndPlay();
    if (auto* music = soundManager.get()) music->FadeIn();
}

void GamesController::Update() {
    HandTapMotion();
    // Updating just while the timer runs leaves the last value standing once it stops.
    if (gridTimer && gridTimer->running) UpdateMsTaken(false);
}

void GamesController::HandTapMotion() {
    eng::Object* hand = tutorialHand.get();
    if (!hand || !hand->activeInHierarchy()) return;
    visuals::SetAlpha(tutorialHandClicking.get(), 1);
    // A negative start time means a hand shown without the tapping motion.
    if (tutorialHandAnimationStartTime < 0) return;
    // Time is doubled, so a cycle of 2 in t lasts one second. a sweeps from -1 to 1, and the
    // parabola moves the hand between 0 and -70: t = 0 gives -70, t = 0.5 gives -52.5 and t = 1
    // gives 0.
    const float t = 2 * (engine().time() - tutorialHandAnimationStartTime);
    const float a = std::fmod(t + 1, 2.0f) - 1;
    if (auto* clicking = tutorialHandClicking.get()) clicking->SetLocalPosition({0, -70 * (1 - a * a), 0});
    // The circle stays hidden until t = 1, then f runs from 0 to 2 in each cycle. At t = 2, f is
    // 1, which gives alpha 0.25 and double size.
    const float f = std::fmod(t - 1, 2.0f);
    if (auto* circle = tutorialClickCircleSPT.get()) {
        visuals::SetAlpha(circle, t < 1 ? 0 : 1 - 0.75f * f);
        circle->SetLocalScale(eng::Vec3::One() * (1 + f));
    }
}

void GamesController::PlaySound(std::string_view clip) {
    if (clip.empty()) return;
    if (auto* audio = engine().Service<svc::Audio>()) audio->PlayOneShot(clip);
}

void GamesController::RunTutorial(std::string_view miniGameKey, std::function<void()> afterTutorialAction) {
    visuals::SetText(surrenderPopup.titleLBL.get(), "QUIT TUTORIAL?");
    afterTutorialAction_ = std::move(afterTutorialAction);
    RunMiniGame(miniGameKey, MiniGameModes::Tutorial, MiniGames::currentDifficulty());
}

void GamesController::RunPractice(std::string_view miniGameKey, MiniGameDifficulty difficulty) {
    visuals::SetText(surrenderPopup.titleLBL.get(), surrenderTitle_);
    RunMiniGame(miniGameKey, MiniGameModes::Practice, difficulty);
}

void GamesController::RunTavolin(std::string_view miniGameKey, MiniGameDifficulty difficulty) {
    visuals::SetText(surrenderPopup.titleLBL.get(), surrenderTitle_);
    RunMiniGame(miniGameKey, MiniGameModes::Tavolin, difficulty);
}

// An empty key means the current game. The order matters: old plays end and all children are
// hidden before the new controller is shown, and the screen itself becomes active after the
// controller is in place. The play proper starts in RunNextFrame.
void GamesController::RunMiniGame(std::string_view miniGameKey, MiniGameModes mgMode,
                                  MiniGameDifficulty difficulty, int) {
    const std::string key = miniGameKey.empty() ? MiniGames::currentMgKey : std::string(miniGameKey);
    Vesk::Log("RunMiniGame " + key + ", mode = " + MiniGameModeName(mgMode));
    auto record = MiniGames::MiniGameForKey(key);

    EndCurrentPlay();
    current_.reset();
    // Covers every cached controller, so the one EndCurrentPlay has just ended is ended again;
    // EndPlay has to bear being called twice.
    for (auto& [k, cached] : _controllerInstances)
        if (cached) cached->EndPlay();
    if (auto* parent = miniGamesParent.get())
        for (auto& child : parent->children()) child->SetActive(false);

    MiniGameController* controller = GetControllerInstanceForKey(key);
    current_ = controller;
    if (controller) {
        eng::Object& o = controller->object();
        o.SetActive(true);
        // The controller is active from here on but stays invisible while it waits for Run.
        controller->SetWidgetAlpha(0);
        if (miniGamesParent && o.parent() != miniGamesParent.get()) o.SetParent(miniGamesParent.get());
        // Set after the change of parent, because local position and scale are relative to the new
        // one.
        o.SetLocalPosition({0, 0, 0});
        o.SetLocalScale(eng::Vec3::One());
    }
    if (auto* countdown = countDownPanel.get())
        visuals::SetText(countdown->modeLBL.get(), mgMode == MiniGameModes::Tavolin ? "TAVOLIN" : "PRACTICE");
    object().SetActive(true);
    visuals::SetActive(footerTutorialTextLBL.get(), false);

    if (!controller || !record) {
        // Nothing can be played: go back rather than leave an empty play screen.
        eng::Log::Error("[VESK] RunMiniGame " + key + ": no play can start");
        ScreenHooks::Of(engine()).Pop();
        return;
    }
    StartRoutine(RunNextFrame(controller, mgMode, static_cast<int>(difficulty)));
}

eng::Routine GamesController::RunNextFrame(eng::Ref<MiniGameController> controller, MiniGameModes mode,
                                           int difficulty) {
    co_await eng::wait::NextFrame{};
    // The controller may have been destroyed, or another game may have become current during the
    // wait; either way this start is dropped.
    if (controller && controller == current_) controller->Run(nullptr, mode, difficulty);
}

MiniGameController* GamesController::GetControllerInstanceForKey(const std::string& key) {
    auto it = _controllerInstances.find(key);
    // An entry whose controller has been destroyed tests false, so a new one is made and replaces
    // it. A failed creation is not cached, and the next call tries again.
    if (it != _controllerInstances.end() && it->second) return it->second.get();
    MiniGameController* made = MiniGames::GetControllerTemplateForKey(key, miniGamesParent.get());
    if (!made) return nullptr;
    made->MG_gamesController = this;
    made->object().SetActive(false);
    _controllerInstances[key] = made;
    return made;
}

void GamesController::SetTimerProgressBar(float k) {
    // Clamping keeps the bar within its full width: k = 1.2 draws as 1.
    if (auto* bar = timerSPT.get()) bar->SetLocalScale({eng::Clamp01(k), 1, 1});
}

// The timer bar follows mgMode, while the buttons, banner and footer text follow isTutorial, so
// callers must pass values that agree.
void GamesController::SetChromeForMode(MiniGameModes mgMode, bool isTutorial) {
    _penaltyCount = 0;
    visuals::SetActive(goodAnswerSPT.get(), false);
    visuals::SetActive(backBT.get(), isTutorial);
    visuals::SetActive(surrenderBT.get(), !isTutorial);
    visuals::SetActive(timerSPT.get(), mgMode != MiniGameModes::Tutorial);
    // A penalty flash of the last play may still be running.
    visuals::KillTweens(topBannerLBL.get());
    visuals::SetColor(topBannerLBL.get(), ClockInk());
    if (auto* banner = topBannerLBL.get()) banner->SetLocalScale(eng::Vec3::One());
    visuals::SetText(topBannerLBL.get(), isTutorial ? "Tutorial" : "0:00.000");
    ShowTutorialText(isTutorial);
}

void GamesController::ShowTutorialText(bool show) {
    eng::Object* label = footerTutorialTextLBL.get();
    visuals::SetActive(label, show);
    visuals::SetText(label, tutorialText);
}

void GamesController::UpdateMsTaken(bool penalized) {
    MiniGameController* c = current_.get();
    if (!c) return;
    // Recomputed from the timer and the penalty total each time, so repeated calls do not add a
    // penalty twice: 12.5 seconds plus 5 of penalty give 17,500. A tutorial keeps its banner text,
    // though msTaken is still updated.
    const float seconds = (gridTimer ? gridTimer->timer : 0.0f) + static_cast<float>(c->totalPenaltySeconds);
    c->msTaken = MiniGameController::SaturatedInt(seconds * 1000.0f);
    if (!c->MG_isTutorial())
        visuals::SetText(topBannerLBL.get(), QuorvelPrefs::FormattedMiliSeconds(c->msTaken));
    if (penalized) {
        visuals::TweenColor(topBannerLBL.get(), QuorvelPrefs::colorRed(), ClockInk(), 1);
        visuals::PunchScale(topBannerLBL.get(), eng::Vec3::One() * 0.3f, 0.6f, 2, 0.5f);
    }
}

void GamesController::Buzz() {
    PlaySound(mistakeSound);
    // Vibration counts as enabled until a setting is stored.
    if (QuorvelPrefs::GetInt("EnableVibrations", 1) == 1)
        if (auto* vibration = engine().Service<svc::Vibration>()) vibration->Vibrate();
}

void GamesController::GoodAnswerAnimation() {
    eng::Object* sprite = goodAnswerSPT.get();
    if (!sprite) return;
    // A second good answer may come before the first animation ends; without this the old tweens
    // would fight the new ones.
    visuals::KillTweens(sprite);
    sprite->SetLocalScale(eng::Vec3::One() * 0.1f);
    sprite->SetActive(true);
    visuals::TweenScale(sprite, eng::Vec3::One(), 0.8f);
    visuals::SetAlpha(sprite, 1);
    // Starts 0.4 seconds late and lasts 0.4, so the sprite becomes transparent just as its
    // 0.8-second growth ends. It stays active until SetChromeForMode hides it.
    visuals::TweenAlpha(sprite, 0, 0.4f, 0.4f);
}

// Counts and announces the penalty but adds no time; UpdateMsTaken takes that from the
// controller's totalPenaltySeconds. The count rises even when there is no label.
int GamesController::AddPenalty(float penaltySeconds, bool, float, float animDelay) {
    ++_penaltyCount;
    eng::Object* label = penaltyWarningLBL.get();
    if (!label) return _penaltyCount;
    label->SetActive(true);
    visuals::SetText(
        label, "Penalty: +" + std::to_string(MiniGameController::SaturatedInt(penaltySeconds)) + " seconds");
    visuals::KillTweens(label);
    label->SetLocalScale(eng::Vec3::One() * 0.1f);
    visuals::TweenScale(label, eng::Vec3::One(), 1.3f, animDelay, tw::Ease::OutExpo);
    visuals::SetAlpha(label, 1);
    visuals::TweenAlpha(label, 0, 1.3f, animDelay, tw::Ease::InExpo);
    return _penaltyCount;
}

// Returns a copy. A game absent from the catalogue gets a record with just its key, so callers can
// still count the play.
MiniGame GamesController::CurrentRecordOrKey() const {
    if (auto record = MiniGames::allMiniGames.Find(MiniGames::currentMgKey)) return *record;
    MiniGame keyOnly;
    keyOnly.key = MiniGames::currentMgKey;
    return keyOnly;
}

// A negative best means no time yet: the first time is stored but does not count as a record. With
// 41,000 stored, 39,500 is stored and returns true, while an equal 41,000 changes nothing and
// returns false.
bool GamesController::ApplyBestTime(int msTaken) {
    const int best = MiniGames::BestTimeForCurrentGameDiff();
    const bool beaten = best > 0 && msTaken < best;
    if (best < 0 || beaten) MiniGames::SetBestTimeForCurrentGameDiff(msTaken);
    return beaten;
}

void GamesController::PracticeCompleted(int msTaken) {
    CloseSurrenderDialog();
    CloseQuery();
    const std::string k = MiniGames::currentMgKey;
    const std::string d = DifficultyText();
    MiniGame record = CurrentRecordOrKey();
    record.SetSoloCount(record.soloCount() + 1);
    const int solo = record.soloCount();
    // The count already includes this play, so the replay event starts with the second one.
    if (solo > 1) Analytics::TrackEvent("Solo:replay:" + k + ":" + d, static_cast<float>(solo));
    Analytics::TrackEvent("Solo:msTaken:" + k + ":" + d, static_cast<float>(msTaken));
    Analytics::TrackEventOnceDaily("PlayedToday:" + k + ":" + d, 1);
    const bool beaten = ApplyBestTime(msTaken);
    ScreenHooks::Of(engine()).SwapToResult(beaten ? ResultMode::NewRecordSolo : ResultMode::Practice, false);
}

void GamesController::TutorialModeCompleted() {
    CloseSurrenderDialog();
    CloseQuery();
    const std::string k = MiniGames::currentMgKey;
    MiniGame record = CurrentRecordOrKey();
    record.SetTutCount(record.tutCount() + 1);
    Analytics::TrackEvent("Tutorial:" + k, static_cast<float>(record.tutCount()));
    // Surrender looks in this list, so quitting the tutorial after having finished it once is not
    // counted as a rejection.
    ArrayUtilities::AddToPrefsStringArray("recentMinigames", k);
    ScreenHooks::Of(engine()).SwapToResult(ResultMode::Tutorial, false);
}

// Reports the turn through the hooks before changing screens. A beaten best time leads to the
// result screen; otherwise the play screen is popped.
void GamesController::TavolinTurnCompleted(int msTaken) {
    CloseSurrenderDialog();
    CloseQuery();
    const std::string k = MiniGames::currentMgKey;
    const std::string d = DifficultyText();
    PlaySound(completedTurnSound);
    ScreenHooks& hooks = ScreenHooks::Of(engine());
    hooks.TavolinTurnCompleted(msTaken);
    const bool beaten = ApplyBestTime(msTaken);
    MiniGame record = CurrentRecordOrKey();
    record.SetVokCount(record.vokCount() + 1);
    Analytics::TrackEventOnceDaily("PlayedToday:" + k + ":" + d, 2);
    Analytics::TrackEvent("Vok:msTaken:" + k + ":" + d, static_cast<float>(msTaken));
    if (beaten)
        hooks.SwapToResult(ResultMode::NewRecordVOK, true);
    else
        hooks.Pop();
}

void GamesController::ShowTutorialCompleted(std::function<void()> onPlay) {
    CloseSurrenderDialog();
    CloseQuery();
    // The answer's index is ignored, so any answer that reaches the callback runs onPlay.
    ScreenHooks::Of(engine()).QueryOne("Tutorial Completed", "PLAY", false, [onPlay](int) {
        if (onPlay) onPlay();
    });
}

// dialogOpen_ drops as soon as closing begins, while the object can stay active during its fade,
// so a click in that time finds the dialog closed.
bool GamesController::surrenderDialogOpen() const {
    eng::Object* dialog = surrenderPopup.root.get();
    return dialogOpen_ && dialog && dialog->activeSelf();
}

void GamesController::CloseSurrenderDialog() {
    eng::Object* dialog = surrenderPopup.root.get();
    const bool open = dialogOpen_;
    dialogOpen_ = false;
    // Fades only a dialog that was open, so the completion and surrender paths can call this
    // freely.
    if (dialog && open) FadeDialog(*dialog, false);
}

void GamesController::CloseQuery() {
    auto close = std::move(closeQuery_);
    // Emptied before the call, so a close that leads back here finds nothing to do. The explicit
    // null is needed because a moved-from std::function has no specified content.
    closeQuery_ = nullptr;
    if (close) close();
}

// A tavolin play asks through a ScreenHooks query; other modes, or no play at all, open the popup.
void GamesController::SurrenderRequest() {
    MiniGameController* c = current_.get();
    if (!c || c->MG_mode != MiniGameModes::Tavolin) {
        if (eng::Object* dialog = surrenderPopup.root.get()) {
            dialogOpen_ = true;
            FadeDialog(*dialog, true);
        }
        return;
    }
    eng::Ref<GamesController> self(this);
    eng::Ref<MiniGameController> controller(c);
    // A controller is reused between plays, so the Ref alone cannot tell an old query from a
    // current one; the id can.
    const uint64_t playId = c->playId();
    CloseQuery();
    closeQuery_ =
        ScreenHooks::Of(engine()).QueryOne("Surrender?", "Ok", true, [self, controller, playId](int i) {
            // A query left over from a play that has ended does nothing.
            if (i < 0 || !self || !controller || controller->playId() != playId) return;
            // The query has been answered, so its close function is dropped before Surrender
            // reaches CloseQuery.
            self->closeQuery_ = nullptr;
            self->Surrender();
            // Reports -1 where a finished turn reports its time.
            ScreenHooks::Of(self->engine()).TavolinTurnCompleted(-1);
        });
}

void GamesController::Surrender() {
    MiniGameController* c = current_.get();
    if (c && c->MG_isTutorial()) {
        // Rejections are counted under the controller's own key, which is why the record's key is
        // overwritten below: the record itself is looked up by the current key.
        const std::string key = c->MG_key();
        if (!ArrayUtilities::PrefsStringArrayContains("recentMinigames", key)) {
            MiniGame record = CurrentRecordOrKey();
            record.key = key;
            record.SetRejections(record.rejections() + 1);
            Analytics::TrackEvent("Rejected:" + key, static_cast<float>(record.rejections()));
        }
    }
    CloseSurrenderDialog();
    PlaySound(defeatSound);
    if (gridTimer) gridTimer->StopTimer();
    EndCurrentPlay();
    ScreenHooks::Of(engine()).Pop();
}

void GamesController::Replay_onClick() {
    // Ignores a click that arrives while the popup is already fading out.
    if (!surrenderDialogOpen()) return;
    CloseSurrenderDialog();
    MiniGameController* c = current_.get();
    if (!c) return;
    // Read now because RunMiniGame resets current_. Calling that directly, not RunPractice or
    // RunTutorial, leaves the popup title as it is, which suits the unchanged mode.
    const MiniGameModes mode = c->MG_mode;
    if (gridTimer) gridTimer->StopTimer();
    auto record = MiniGames::allMiniGames.Find(MiniGames::currentMgKey);
    RunMiniGame(record ? record->key : MiniGames::currentMgKey, mode, MiniGames::currentDifficulty());
}

// Stopping the countdown does not call its completion, so an unfinished count cannot go on into
// the play being ended. current_ is left set, and RunMiniGame clears it itself.
void GamesController::EndCurrentPlay() {
    CloseQuery();
    if (auto* countdown = countDownPanel.get()) countdown->Stop();
    if (MiniGameController* c = current_.get()) {
        c->EndPlay();
        c->object().SetActive(false);
    }
}

/*
 * Runs a minigame in a headless engine and gives tests the means to start it, wait on it, touch it
 * and see what it reported. Construction builds the root, templates, record and games controller,
 * then wires screen hooks that record results, popups and turns in place of real screens. Time
 * advances only through Step, and the Until functions, taps and drags are all built on it. Game
 * settings live in static state, which is reset at both ends of a fixture's life, so two fixtures
 * must not overlap.
 */
#include "tests/minigames/support/PlayFixture.h"

#include <algorithm>
#include <utility>

namespace minigame_test {

// Wraps the single build function as a registration callback under the controller path for this
// key, then delegates.
PlayFixture::PlayFixture(std::string key, BuildTemplate build, MiniGame record,
                         testing_support::HeadlessOptions options)
    : PlayFixture(
          key, std::move(record),
          [key, build](eng::Engine& e) {
              e.templates().Register(MiniGames::ControllerTemplatePath(key), build);
          },
          std::move(options)) {}

// The record is copied, not moved: argument order is unspecified, and a move could empty
// record.key before it is read.
PlayFixture::PlayFixture(MiniGame record, const RegisterTemplates& registerTemplates,
                         testing_support::HeadlessOptions options)
    : PlayFixture(record.key, record, registerTemplates, std::move(options)) {}

PlayFixture::PlayFixture(std::string key, MiniGame record, const RegisterTemplates& registerTemplates,
                         testing_support::HeadlessOptions options)
    : h(std::move(options)), key_(std::move(key)) {
    // Clears what an earlier fixture may have left in static state, before the new engine and
    // record are set up.
    MiniGames::Reset();
    Utilities::ArrayUtilities::seed = 0;
    eng::Engine& e = h.engine();
    ui::UI::Of(e);
    root = &ui::CreateRoot(e);
    // Templates and the record go in before the games controller is built, and the hooks before it
    // is activated, so that nothing it does on its first frame misses them.
    if (registerTemplates) registerTemplates(e);
    SetRecord(std::move(record));
    gc = BuildGamesController(&root->object());
    WireHooks();
    gc->object().SetActive(true);
    Step(1);
}

PlayFixture::~PlayFixture() {
    MiniGames::Reset();
}

void PlayFixture::SetRecord(MiniGame record) {
    // The fixture's key replaces the record's own, so the record matches the registered template
    // and the key passed to the run calls.
    record.key = key_;
    record.pickOrder = 1;
    std::vector<MiniGame> list{std::move(record)};
    MiniGames::LoadList(&list);
}

void PlayFixture::Start(MiniGameModes mode, MiniGameDifficulty d, bool tutorialDone) {
    Prepare(d, tutorialDone);
    // The result and pop hooks switch the controller object off, so a further start has to switch
    // it on again.
    gc->object().SetActive(true);
    Run(mode, d);
}

void PlayFixture::RunTutorial() {
    // Skips Prepare, so the current difficulty and the tutorial flag stay as they are.
    MiniGames::currentMgKey = key_;
    Run(MiniGameModes::Tutorial, MiniGames::currentDifficulty());
}

void PlayFixture::RunPractice(MiniGameDifficulty d, bool tutorialDone) {
    Prepare(d, tutorialDone);
    Run(MiniGameModes::Practice, d);
}

void PlayFixture::RunTavolin(MiniGameDifficulty d) {
    Prepare(d, true);
    Run(MiniGameModes::Tavolin, d);
}

void PlayFixture::Prepare(MiniGameDifficulty d, bool tutorialDone) {
    // A false tutorialDone leaves the flag alone; it does not clear one set earlier in the same
    // fixture.
    if (tutorialDone) MiniGames::SetIsTutorialCompleted(key_, true);
    MiniGames::currentMgKey = key_;
    MiniGames::SetCurrentDifficulty(d);
}

void PlayFixture::Run(MiniGameModes mode, MiniGameDifficulty d) {
    if (mode == MiniGameModes::Tutorial)
        gc->RunTutorial(key_);
    else if (mode == MiniGameModes::Tavolin)
        gc->RunTavolin(key_, d);
    else if (mode == MiniGameModes::Practice)
        gc->RunPractice(key_, d);
    else
        gc->RunMiniGame(key_, mode, d);
}

bool PlayFixture::TakesAnswers() const {
    MiniGameController* c = controller();
    // All three flags are needed: the question is open, it waits for an answer, and the controller
    // is not still waiting for a question.
    return c && c->MG_questionOpen() && c->MG_waitForAnswer && !c->MG_waitForQuestion;
}

bool PlayFixture::UntilQuestion(int i, double maxSeconds) {
    return Until([&] { return TakesAnswers() && controller()->questionIndex() == i; }, maxSeconds);
}

bool PlayFixture::UntilQuestionUncovered(int i, double maxSeconds) {
    return Until(
        [&] {
            const bool covered = gc->countDownPanel && gc->countDownPanel->object().activeInHierarchy();
            return TakesAnswers() && controller()->questionIndex() == i && !covered;
        },
        maxSeconds);
}

bool PlayFixture::UntilAnswersStop(double maxSeconds) {
    return Until([&] { return !TakesAnswers(); }, maxSeconds);
}

bool PlayFixture::UntilJudged(double maxSeconds) {
    return Until(
        [&] {
            // A question that has not opened yet also counts as closed here. Wait for the question
            // first, or this returns at once.
            MiniGameController* c = controller();
            return c && !c->MG_questionOpen();
        },
        maxSeconds);
}

bool PlayFixture::UntilFiled(double maxSeconds) {
    return Until([&] { return Filed(); }, maxSeconds);
}

bool PlayFixture::Until(const std::function<bool()>& condition, double maxSeconds) {
    // Counts 64 frames to a second, so 5 seconds allow 320 steps. The condition is tested before
    // each step, so one that already holds costs no frame. The loop also ends when the frame
    // budget is spent, since it counts rounds and not frames run.
    for (int f = 0; f < maxSeconds * 64; ++f) {
        if (condition()) return true;
        Step(1);
    }
    return false;
}

eng::Vec2 PlayFixture::WindowOf(const eng::Object& o) const {
    eng::Vec3 world = o.position();
    if (auto* w = o.GetComponent<ui::Widget>()) {
        // The mean of the corners is the middle of the widget, wherever its position lies on it.
        auto corners = w->worldCorners();
        world = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    }
    return WindowOfWorld(world);
}

eng::Vec2 PlayFixture::WindowOfWorld(eng::Vec3 world) const {
    ui::Camera* camera = root->camera();
    return camera->ScreenToWindow(camera->WorldToScreen(world).xy());
}

eng::Vec2 PlayFixture::WindowDelta(eng::Vec2 uiDelta) const {
    // Converts a distance, not a point, so there is no offset, just scale and a flipped y. At 2
    // pixels per unit, (0, 40) becomes (0, -80).
    const float ppu = root->camera()->PixelsPerUIUnit();
    return {uiDelta.x * ppu, -uiDelta.y * ppu};
}

bool PlayFixture::Tap(eng::Object* object) {
    // False means no touch was sent and no frame ran. True says nothing about whether the object
    // reacted.
    if (!object || !object->activeInHierarchy() || !root->camera()) return false;
    TapAt(*object);
    return true;
}

void PlayFixture::TapAt(const eng::Object& o) {
    const eng::Vec2 at = WindowOf(o);
    ui().TouchDown(at);
    // The frame between press and release lets the UI handle them separately.
    Step(1);
    ui().TouchUp(at);
    Step(1);
}

void PlayFixture::Drag(eng::Vec2 from, const std::vector<eng::Vec2>& through) {
    ui().TouchDown(from);
    Step(1);
    // Each point gets its own frame, so each is a separate step of the drag. The touch is released
    // at the last point; an empty path makes it a tap at the start.
    for (eng::Vec2 p : through) {
        ui().TouchMove(p);
        Step(1);
    }
    ui().TouchUp(through.empty() ? from : through.back());
    Step(1);
}

void PlayFixture::Step(int frames) {
    // A negative budget means no limit. With 10 left, a request for 15 runs 10, and later calls
    // run none. The max keeps a negative request from adding to the budget.
    if (frameBudget >= 0) {
        frames = std::min(frames, frameBudget);
        frameBudget -= std::max(frames, 0);
    }
    for (int i = 0; i < frames; ++i) {
        h.Frames(1);
        // The list is taken out before the handlers run, because a handler may open another popup
        // and append to it. That one is answered after the next frame.
        auto pending = std::move(pendingAnswers_);
        pendingAnswers_.clear();
        for (auto& query : pending) {
            // Marked closed before the handler runs, so AnswerQuery cannot answer it a second
            // time.
            query->open = false;
            query->handler(0);
        }
    }
}

bool PlayFixture::AnswerQuery() {
    // Searches from the newest popup back, so the one opened last is answered first, with button
    // 0.
    for (auto it = opened_.rbegin(); it != opened_.rend(); ++it)
        if ((*it)->open) {
            (*it)->open = false;
            if ((*it)->handler) (*it)->handler(0);
            return true;
        }
    return false;
}

ui::UI& PlayFixture::ui() const {
    return ui::UI::Of(const_cast<testing_support::Headless&>(h).engine());
}

int PlayFixture::Played(const std::string& clip) const {
    int n = 0;
    // Counts since the engine started, so compare two readings to find what was played in between.
    for (auto& s : const_cast<testing_support::Headless&>(h).audio().oneShots) n += s == clip ? 1 : 0;
    return n;
}

void PlayFixture::WireHooks() {
    // The hooks capture this, so they are valid only while the fixture lives at the same address.
    ScreenHooks& hooks = ScreenHooks::Of(h.engine());
    hooks.swapToResult = [this](ResultMode mode, bool) {
        results.push_back(mode);
        gc->object().SetActive(false);
    };
    hooks.pop = [this] {
        ++pops;
        gc->object().SetActive(false);
    };
    hooks.queryOne = [this](const std::string& text, const std::string&, bool,
                            ScreenHooks::PopupHandler handler) {
        queries.push_back(text);
        auto query = std::make_shared<Query>();
        query->handler = std::move(handler);
        opened_.push_back(query);
        // Automatic answers are queued, not given here, so the opener gets its closer back before
        // its handler runs. Popups without a handler are not queued, which is why Step can call
        // the handler unchecked.
        if (answerQueries && query->handler) pendingAnswers_.push_back(query);
        // The closer holds a weak reference, so it neither keeps the query alive nor touches one
        // that is gone.
        std::weak_ptr<Query> weak = query;
        return ScreenHooks::PopupCloser([weak] {
            if (auto open = weak.lock()) open->open = false;
        });
    };
    hooks.timedAlert = [this](const std::string& text, float, std::function<void()>) {
        alerts.push_back(text);
    };
    hooks.tavolinTurnCompleted = [this](int ms) { turns.push_back(ms); };
}

}  // namespace minigame_test

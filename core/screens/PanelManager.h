// The navigator: a stack of screens with set-root, push, swap and pop, each switch hidden
// behind a short fade of a full-screen cover when asked; the side menu's slides; the version
// label. A move asked for while a switch shows its new screen (from that screen's enable hook
// or from the switch's completion) changes the stack at once and switches right after.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "foundation/IPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace ui {
class Label;
class UIPanel;
}  // namespace ui

class Panel;
class MinigameSelectPanel;
class MinigameDetailsPanel;
class TavolinPanel;
class GamesController;
class RandomGamePanel;
class NameEditorPanel;
class NewRecordPanel;
class SoundManager;

class PanelManager : public eng::Component {
  public:
    using Action = std::function<void()>;

    float transitionDuration = 0.5f;
    float openBounceAmplitude = 0.1f;
    float openBouncePeriod = 0.5f;
    float leftEdgeWidth = 120;

    IPanel* firstPanel = nullptr;
    eng::Ref<ui::UIPanel> fadePanel;
    eng::Ref<ui::UIPanel> menuPanel;
    eng::Ref<eng::Object> menuContainer;
    eng::Ref<eng::Object> closeMenuObject;
    eng::Ref<ui::Label> versionLabel;

    eng::Ref<MinigameSelectPanel> minigameSelectPanel;
    eng::Ref<MinigameDetailsPanel> minigameDetailsPanel;
    eng::Ref<TavolinPanel> tavolinPanel;
    eng::Ref<GamesController> gamesController;
    eng::Ref<RandomGamePanel> randomGamePanel;
    eng::Ref<NameEditorPanel> nameEditorPopup;
    eng::Ref<NewRecordPanel> newRecordPanel;
    eng::Ref<SoundManager> musicManager;

    bool IsOpen = false;

    void SetRootPanel(IPanel* panel, bool animate);
    void Push(IPanel* panel, bool animate, Action completion = {}, ui::UIPanel* popupToKeepOpen = nullptr);
    void Swap(IPanel* panel, bool animate, Action completion = {}, ui::UIPanel* popupToKeepOpen = nullptr);
    // Null when the stack is empty afterwards; the shown screen then stays.
    IPanel* Pop();

    void ToggleMenu();
    void OpenMenu();
    void CloseMenu();

    IPanel* currentActivePanel() const;
    IPanel* top() const;
    int stackSize() const { return static_cast<int>(_panels.size()); }
    bool isTransitioning() const { return _isTransitioning; }

    // The screens and the play screen are Panels; this finds the navigator's interface of one.
    static IPanel* AsPanel(eng::Component* screen);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    struct Entry {
        IPanel* panel = nullptr;
        eng::Ref<eng::Object> object;
        IPanel* get() const { return object ? panel : nullptr; }
    };
    struct Move {
        Entry panel;
        bool animate = false;
        Action completion;
        eng::Ref<ui::UIPanel> popupToKeepOpen;
    };

    static Entry EntryOf(IPanel* panel);
    void SetPanel(IPanel* panel, bool animate, Action completion, ui::UIPanel* popupToKeepOpen);
    eng::Routine SwitchPanelRoutine(Entry toPanel, bool animate, Action completion);
    void InstallHooks();
    float designWidth() const;

    std::vector<Entry> _panels;
    Entry _currentActivePanel;
    Entry _targetPanel;
    Action _lastTransitionCompletionHandler;
    bool _isTransitioning = false;
    eng::WallTime _timeOfLastTransition{};
    // Steps 6 to 13 of a switch are running; moves asked for meanwhile wait in _heldMoves.
    bool _showingTarget = false;
    std::deque<Move> _heldMoves;
};

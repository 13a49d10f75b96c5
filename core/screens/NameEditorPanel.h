// The name editor popup: type a name or pick one used before on this device. Typed names go to
// the stored list "nameList"; two reserved names switch the test mode instead. It is opened by
// a player row or the result panel (which activate it first) and closes itself with a fade.
// Without an on-screen keyboard the input bar stays in view and can be cancelled.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/widgets/Panel.h"

namespace ui {
class Label;
class ScrollView;
class TextInput;
class UIPanel;
}  // namespace ui

class NameEditorPanel : public Panel {
  public:
    using Completion = std::function<void(const std::string&)>;
    static constexpr const char* kRowTemplate = "Screens/NameRowWidget";

    eng::Ref<ui::ScrollView> namesScrollView;
    std::string nameRowTemplateWG = kRowTemplate;
    eng::Ref<eng::Object> namesGrid;
    eng::Ref<ui::TextInput> nameTF;
    eng::Ref<ui::Label> titleLBL;
    // The list part; transparent while there is no name to offer, as the keyboard would be all
    // there is to see. The input bar (the keyboard's stand-in) stays visible.
    eng::Ref<ui::UIPanel> listPanel;
    eng::Ref<eng::Object> okBT;
    eng::Ref<eng::Object> cancelBT;

    // The reserved names that switch the test mode on and off, compared exactly after trimming.
    std::string testModeOnName = "testmode1";
    std::string testModeOffName = "testmode0";

    std::string playerName;
    std::vector<std::string> _names;
    std::vector<std::string> alreadyUsedNames;
    Completion completionHanlder;

    // alreadyUsedNames null: no name to leave out.
    void OpenForName(const std::string& title, const std::vector<std::string>* alreadyUsed,
                     Completion completion);
    void UpdateUI();
    void OnSubmitName();
    static void AddNameToList(const std::string& name);
    static void RemoveNameFromList(const std::string& name);
    void RepositionList();
    // Closes without a name: nothing is called and nothing stored.
    void Cancel();

    void Pick(const std::string& name);
    void DeleteName(const std::string& name);

  protected:
    void Awake() override;

  private:
    eng::Routine RepositionLater();
    void Close();
    bool bound_ = false;
    bool hasUsedNames_ = false;
};

// One offered name; swiped left it shows its delete button.
class NameRowWidget : public eng::Component {
  public:
    eng::Ref<ui::Label> playerNameLBL;
    eng::Ref<eng::Object> deleteBT;

    // A drag step in UI units.
    void Swipe(eng::Vec2 delta);

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    bool bound_ = false;
};

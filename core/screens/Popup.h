// Modal popups made on demand from the templates "Alert", "AlertWithSprite", "OneButton" and
// "TwoButton", placed under the scene object "AlertParent" and destroyed when they close. The
// handler learns how a popup closed: a button's index, or -1 when it was dismissed; it runs
// exactly once, whichever close comes first.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
namespace Pellum {
class Button;
}

class Popup : public eng::Component {
  public:
    using Handler = std::function<void(int)>;

    static constexpr const char* kAlertTemplate = "Alert";
    static constexpr const char* kAlertSpriteTemplate = "AlertWithSprite";
    static constexpr const char* kOneButtonTemplate = "OneButton";
    static constexpr const char* kTwoButtonTemplate = "TwoButton";
    static constexpr const char* kAlertParent = "AlertParent";
    static constexpr const char* kLoadingText = "Loading";

    eng::Ref<eng::Object> chrome;
    eng::Ref<ui::Label> label;
    eng::Ref<ui::Sprite> sprite;
    std::vector<eng::Ref<Pellum::Button>> buttons;
    eng::Ref<eng::Object> dismissButton;
    Handler completionHandler;
    bool _dismissable = true;

    static Popup* QueryOne(const std::string& text, const std::string& buttonTitle, Handler selectedHandler);
    static Popup* QueryTwo(const std::string& text, const std::string& button0, const std::string& button1,
                           Handler selectedHandler);
    // QueryOne with both texts first looked up in the localisation table.
    static Popup* QueryOneLocalized(const std::string& textKey, const std::string& buttonTitleKey,
                                    Handler selectedHandler);
    static Popup* Alert(const std::string& text);
    // The alert "Loading"; it stays until the caller closes it (or a tap, where dismissable).
    static Popup* Loading();
    static Popup* AlertSprite(const std::string& text, const std::string& spriteName);

    void SetDismissable(bool dismissable);
    // Runs the handler with -1 and destroys the popup; a closed popup ignores it.
    void Close();
    bool closed() const { return closed_; }

    // Alerts that close themselves after a time and then call an action.
    class Timed {
      public:
        static inline bool isAlertOpen = false;
        static Popup* Alert(const std::string& text, float time, std::function<void()> completion);
        static Popup* AlertSprite(const std::string& text, const std::string& spriteName, float time,
                                  std::function<void()> completion);
        // Does nothing while another exclusive alert is open.
        static Popup* ExclusiveAlert(const std::string& text, float time, std::function<void()> completion);

      private:
        static Popup* Arm(Popup* popup, float time, std::function<void()> completion);
        static eng::Routine CloseAfter(float time, eng::Ref<Popup> popup);
    };

  protected:
    void Awake() override;

  private:
    static Popup* Make(const char* templatePath, const std::string& text,
                       const std::vector<std::string>& titles, Handler handler);
    static eng::Object* AlertParent(eng::Engine& engine);
    void Bind();
    void ButtonClicked(eng::Object* clicked);
    void DismissClicked();
    void Finish(int index);
    void Entrance();

    bool closed_ = false;
    bool bound_ = false;
};

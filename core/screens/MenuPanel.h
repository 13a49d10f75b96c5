// The side menu: contact (mail form), rate (store page), share and legal links, and the stored
// settings toggles. ContactUsButton offers the same mail form wherever it is placed.
#pragma once

#include <string>
#include <string_view>

#include "core/screens/Links.h"
#include "platform/ui/Element.h"

class SoundManager;
namespace ui {
class Toggle;
}

class MenuPanel : public eng::Component {
  public:
    eng::Ref<eng::Object> contactUsBT, rateUsBT, shareBT, legalBT;
    eng::Ref<ui::Toggle> soundToggle, musicToggle, vibrationsToggle, mathGamesToggle;
    eng::Ref<SoundManager> soundManager;
    std::string storePageUrl = Links::kStorePage;
    std::string legalPageUrl = Links::kLegalPage;

    static std::string MyEscapeURL(std::string_view url);
    void ContactUs();
    void OpenAppstore(eng::Object* clicked = nullptr);
    void Share_onClick(eng::Object* clicked = nullptr);
    void OpenLegal();

  protected:
    void Awake() override;

  private:
    bool bound_ = false;
};

class ContactUsButton : public ui::Element {
  public:
    static std::string MyEscapeURL(std::string_view url);
    // Logs "Contact Us" and opens the mail form.
    static void OpenMailForm(eng::Engine& engine);

  protected:
    void OnClick() override { OpenMailForm(engine()); }
};

/*
 * Connects the side menu's buttons and toggles to the platform's link and share calls and to the
 * sound manager. Awake binds the handlers once, and they hold references that are checked on each
 * tap. The menu and ContactUsButton share OpenMailForm, so both open the same form.
 */
#include "core/screens/MenuPanel.h"

#include "core/play/ConfigLoader.h"
#include "core/screens/Links.h"
#include "core/widgets/ScreenKit.h"
#include "foundation/Analytics.h"
#include "foundation/SoundManager.h"
#include "platform/ui/Toggle.h"

std::string MenuPanel::MyEscapeURL(std::string_view url) {
    return Links::MyEscapeURL(url);
}

std::string ContactUsButton::MyEscapeURL(std::string_view url) {
    return Links::MyEscapeURL(url);
}

void ContactUsButton::OpenMailForm(eng::Engine& engine) {
    Vesk::Log("Contact Us");
    // The address is read at the tap, so a configuration loaded after the menu was made still
    // counts.
    kit::OpenUrl(engine, Links::MailForm(ConfigLoader::Config.emailAddress));
}

void MenuPanel::ContactUs() {
    ContactUsButton::OpenMailForm(engine());
}

void MenuPanel::OpenAppstore(eng::Object*) {
    kit::OpenUrl(engine(), storePageUrl);
}

void MenuPanel::Share_onClick(eng::Object*) {
    kit::Share(engine(), "Have you tried Tavolin?", "Tavolin, fun app to play with friends!", false);
}

void MenuPanel::OpenLegal() {
    kit::OpenUrl(engine(), legalPageUrl);
}

// Bound when the menu is made, so the links work from its first showing on.
void MenuPanel::Awake() {
    if (bound_) return;
    bound_ = true;
    eng::Ref<MenuPanel> self(this);
    auto bind = [&](eng::Ref<eng::Object>& button, void (MenuPanel::*act)()) {
        if (button)
            kit::OnClick(*button, [self, act] {
                if (self) (self.get()->*act)();
            });
    };
    bind(contactUsBT, &MenuPanel::ContactUs);
    bind(legalBT, &MenuPanel::OpenLegal);
    // These two handlers take an object argument, so they don't fit bind's pointer type and get
    // their own lambdas.
    if (rateUsBT)
        kit::OnClick(*rateUsBT, [self] {
            if (self) self->OpenAppstore();
        });
    if (shareBT)
        kit::OnClick(*shareBT, [self] {
            if (self) self->Share_onClick();
        });
    if (soundToggle)
        soundToggle->changed.Add([self](bool) {
            // The new toggle value is ignored; the manager is looked up when the toggle changes,
            // so it may be assigned after Awake.
            if (self && self->soundManager) self->soundManager->OnSoundToggleClick();
        });
    if (musicToggle)
        musicToggle->changed.Add([self](bool) {
            if (self && self->soundManager) self->soundManager->OnMusicToggleClick();
        });
}

/*
 * Builds screen pieces in code and wraps a few device services. The builders stack on one another:
 * Node makes the named object, Sprite and Label put a widget on it, Card and the buttons extend
 * Sprite, and PellumButton extends Button. Each returns the new object or component for the caller
 * to adjust further, and clicks are attached afterwards through OnClick. The service wrappers look
 * their service up on each call and cope with its absence.
 */
#include "core/widgets/ScreenKit.h"

#include "core/widgets/ClickReaction.h"

#include "foundation/PLGUIHelper.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Events.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace kit {

eng::Color Hex(const char* hex, float alpha) {
    eng::Color c = QuorvelPrefs::hexToColor(hex);
    // The alpha argument replaces whatever alpha the conversion gave.
    c.a = alpha;
    return c;
}

eng::Object* Node(eng::Object* parent, const std::string& name, eng::Vec2 pos) {
    // A null parent makes a root object, and the engine then has to come from Engine::Current
    // because there is no parent to ask.
    eng::Engine& e = parent ? parent->engine() : eng::Engine::Current();
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition({pos.x, pos.y, 0});
    return o;
}

ui::UIPanel* PanelNode(eng::Object* parent, const std::string& name, int depth, eng::Vec2 pos) {
    auto* p = Node(parent, name, pos)->AddComponent<ui::UIPanel>();
    p->SetDepth(depth);
    return p;
}

ui::Sprite* Sprite(eng::Object* parent, const std::string& name, const std::string& spriteName, eng::Vec2 pos,
                   eng::Vec2 size, eng::Color color, int depth) {
    auto* s = Node(parent, name, pos)->AddComponent<ui::Sprite>();
    s->SetSpriteName(spriteName);
    s->SetSize(size);
    s->SetColor(color);
    s->SetDepth(depth);
    return s;
}

ui::Sprite* Card(eng::Object* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                 eng::Color color, int depth) {
    auto* s = Sprite(parent, name, "roundedRect", pos, size, color, depth);
    // Slicing stretches the middle of the picture and leaves the corners at their own size, so one
    // rounded picture fits cards of different sizes.
    s->SetType(ui::Sprite::Type::Sliced);
    return s;
}

// No size or overflow mode is set here, so text that must stay within bounds belongs in BoxLabel.
ui::Label* Label(eng::Object* parent, const std::string& name, const std::string& text, eng::Vec2 pos,
                 int fontSize, eng::Color color, int depth) {
    auto* l = Node(parent, name, pos)->AddComponent<ui::Label>();
    l->SetFontSize(fontSize);
    l->SetColor(color);
    l->SetDepth(depth);
    l->SetText(text);
    return l;
}

ui::Label* BoxLabel(eng::Object* parent, const std::string& name, const std::string& text, eng::Vec2 pos,
                    eng::Vec2 size, int fontSize, eng::Color color, int depth) {
    auto* l = Node(parent, name, pos)->AddComponent<ui::Label>();
    // Shrink makes the font size an upper limit: long text is drawn smaller until it fits the box.
    l->SetOverflow(ui::Label::Overflow::Shrink);
    l->SetSize(size);
    l->SetAlignment(ui::Label::Alignment::Center);
    l->SetFontSize(fontSize);
    l->SetColor(color);
    l->SetDepth(depth);
    l->SetText(text);
    return l;
}

eng::Object* Button(eng::Object* parent, const std::string& name, const std::string& text, eng::Vec2 pos,
                    eng::Vec2 size, eng::Color color, eng::Color textColor, int fontSize, int depth) {
    ui::Sprite* face = Card(parent, name, pos, size, color, depth);
    eng::Object* o = &face->object();
    // The touch area goes on the same object as the face sprite, so the object returned is the one
    // that receives the clicks.
    o->AddComponent<ui::TouchArea>();
    o->AddComponent<ui::Button>();
    ui::Events::Of(*o);
    o->AddComponent<ClickReaction>();
    // The label box leaves 12 units free at each side and 6 above and below, so a 300 by 90 button
    // gets a 276 by 78 box. It sits one depth above the face to be drawn over it. Empty text makes
    // no label child, and ButtonLabel then returns null.
    if (!text.empty())
        BoxLabel(o, "label", text, {0, 0}, {size.x - 24, size.y - 12}, fontSize, textColor, depth + 1);
    return o;
}

eng::Object* IconButton(eng::Object* parent, const std::string& name, const std::string& spriteName,
                        eng::Vec2 pos, float diameter, eng::Color discColor, eng::Color iconColor,
                        int depth) {
    ui::Sprite* disc = Sprite(parent, name, "circle", pos, {diameter, diameter}, discColor, depth);
    eng::Object* o = &disc->object();
    o->AddComponent<ui::TouchArea>();
    o->AddComponent<ui::Button>();
    ui::Events::Of(*o);
    o->AddComponent<ClickReaction>();
    // The icon takes 55% of the disc, so a diameter of 100 gives an icon of 55. The child is named
    // "icon", which means ButtonLabel finds nothing on such a button.
    Sprite(o, "icon", spriteName, {0, 0}, {diameter * 0.55f, diameter * 0.55f}, iconColor, depth + 1);
    return o;
}

Pellum::Button* PellumButton(eng::Object* parent, const std::string& name, const std::string& text,
                             eng::Vec2 pos, eng::Vec2 size, eng::Color color) {
    eng::Object* o = Button(parent, name, text, pos, size, color);
    auto* b = o->AddComponent<Pellum::Button>();
    b->border = o->GetComponent<ui::Sprite>();
    // This is null when the button was built with empty text, so users of the label field must
    // allow for that.
    b->label = ButtonLabel(*o);
    b->eventListener = &ui::Events::Of(*o);
    return b;
}

ui::Sprite* Cover(eng::Object* parent, const std::string& name, eng::Color color, int depth) {
    // Wider than the reference, so a letter-boxed window is covered too.
    auto* s =
        Sprite(parent, name, "white", {0, 0}, {ui::Root::kWidth * 3, ui::Root::kHeight * 3}, color, depth);
    // The touch area is what stops touches from reaching widgets below; the sprite alone only
    // hides them.
    s->object().AddComponent<ui::TouchArea>();
    return s;
}

// Listeners add up: a second call on the same object keeps the first action, and a click then runs
// both. An empty function is accepted and skipped at click time.
void OnClick(eng::Object& object, std::function<void()> action) {
    ui::Events::Of(object).click.Add([action = std::move(action)](eng::Object*) {
        if (action) action();
    });
}

ui::Label* ButtonLabel(eng::Object& button) {
    // The lookup relies on the child name that Button gives its label, so the two names must
    // change together.
    eng::Object* l = button.FindChild("label");
    return l ? l->GetComponent<ui::Label>() : nullptr;
}

}  // namespace kit

#include "foundation/SoundManager.h"
#include "platform/engine/Log.h"
#include "platform/services/Device.h"

namespace kit {

void ShowBanner(eng::Engine& engine) {
    if (auto* a = engine.Service<svc::Advert>()) a->ShowBanner();
}

void HideBanner(eng::Engine& engine) {
    if (auto* a = engine.Service<svc::Advert>()) a->HideBanner();
}

// The result is the opener's own answer, or false with a logged warning when there is no opener.
bool OpenUrl(eng::Engine& engine, const std::string& url) {
    auto* opener = engine.Service<svc::UrlOpener>();
    if (!opener) {
        eng::Log::Warning("[VESK] No way to open " + url);
        return false;
    }
    return opener->Open(url);
}

// Nothing is returned, so a missing share service shows only in the log.
void Share(eng::Engine& engine, const std::string& text, const std::string& subject, bool withScreenshot) {
    if (auto* s = engine.Service<svc::Share>())
        s->ShareText(text, subject, withScreenshot);
    else
        eng::Log::Warning("[VESK] No share sheet");
}

void Play(const std::string& clip) {
    Quorvel::Cloud::AudioUtilities::PlaySoundSafe(clip);
}

}  // namespace kit

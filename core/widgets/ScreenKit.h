// Small builders for the screens laid out in code at the 750 x 1334 reference: named nodes,
// sprites, labels, buttons and full-screen covers, and the game's screen colours.
#pragma once

#include <string>

#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"

namespace ui {
class Sprite;
class UIPanel;
}  // namespace ui
namespace Pellum {
class Button;
}

namespace kit {

// Screen colours (six hex digits); the game's named colours come from QuorvelPrefs.
inline constexpr const char* kBackground = "f6f3ee";
inline constexpr const char* kCard = "ffffff";
inline constexpr const char* kInk = QuorvelPrefs::hexDarkGrey;
inline constexpr const char* kSoftInk = "8a8a8a";
inline constexpr const char* kBlue = QuorvelPrefs::hexBlue;
inline constexpr const char* kGreen = QuorvelPrefs::hexGreen;
// Deeper tones of the named colours, for surfaces that carry white text and for text on the background.
inline constexpr const char* kDeepGreen = "2f8a66";
inline constexpr const char* kDeepRed = "c8372d";
inline constexpr const char* kRed = QuorvelPrefs::hexRed;
inline constexpr const char* kYellow = QuorvelPrefs::hexYellow;
inline constexpr const char* kPurple = QuorvelPrefs::hexPurple;

eng::Color Hex(const char* hex, float alpha = 1);

eng::Object* Node(eng::Object* parent, const std::string& name, eng::Vec2 pos = {});
// A node with its own UI panel (a screen, a popup, a group that fades).
ui::UIPanel* PanelNode(eng::Object* parent, const std::string& name, int depth, eng::Vec2 pos = {});
ui::Sprite* Sprite(eng::Object* parent, const std::string& name, const std::string& spriteName, eng::Vec2 pos,
                   eng::Vec2 size, eng::Color color, int depth = 0);
// A rounded, sliced rectangle.
ui::Sprite* Card(eng::Object* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                 eng::Color color, int depth = 0);
ui::Label* Label(eng::Object* parent, const std::string& name, const std::string& text, eng::Vec2 pos,
                 int fontSize, eng::Color color, int depth = 1);
// A label that wraps inside a box and shrinks to fit it.
ui::Label* BoxLabel(eng::Object* parent, const std::string& name, const std::string& text, eng::Vec2 pos,
                    eng::Vec2 size, int fontSize, eng::Color color, int depth = 1);
// A clickable rounded button with a centred label child "label"; the button object carries a
// touch area, the toolkit's button colours, a click listener and a swell on click.
eng::Object* Button(eng::Object* parent, const std::string& name, const std::string& text, eng::Vec2 pos,
                    eng::Vec2 size, eng::Color color, eng::Color textColor = eng::Color::White(),
                    int fontSize = 34, int depth = 2);
// A round icon button (a sprite of the common atlas on a disc).
eng::Object* IconButton(eng::Object* parent, const std::string& name, const std::string& spriteName,
                        eng::Vec2 pos, float diameter, eng::Color discColor, eng::Color iconColor,
                        int depth = 2);
// The same button with the popups' Pellum::Button on it.
Pellum::Button* PellumButton(eng::Object* parent, const std::string& name, const std::string& text,
                             eng::Vec2 pos, eng::Vec2 size, eng::Color color);
// A full-screen sprite that takes every touch.
ui::Sprite* Cover(eng::Object* parent, const std::string& name, eng::Color color, int depth = 0);
// A click listener on the object, added when missing.
void OnClick(eng::Object& object, std::function<void()> action);
// The child label "label" of a button.
ui::Label* ButtonLabel(eng::Object& button);

}  // namespace kit

namespace kit {
// The device services, each skipped with no service.
void ShowBanner(eng::Engine& engine);
void HideBanner(eng::Engine& engine);
bool OpenUrl(eng::Engine& engine, const std::string& url);
void Share(eng::Engine& engine, const std::string& text, const std::string& subject, bool withScreenshot);
void Play(const std::string& clip);
}  // namespace kit

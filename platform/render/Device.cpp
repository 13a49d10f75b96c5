#include "platform/render/Device.h"

#include <SDL.h>

#include <cmath>

#include "platform/engine/Log.h"

namespace render {

eng::Vec2 Shake::Offset(double now, float pixelsPerUnit) const {
    if (!active(now)) return {};
    const double t = (now - start_) / kSeconds;
    const double fade = 1 - t;
    constexpr double kTurn = 6.283185307179586;
    // About 14 UI units at first, dying away over a few swings.
    const double amp = 14 * fade * pixelsPerUnit;
    // Seven sideways swings against five smaller vertical ones. Halfway through, t is 0.5 and amp
    // is 7 units, so x is about 0 and y about -2.8 units.
    return {float(amp * std::sin(kTurn * 7 * t)), float(0.4 * amp * std::cos(kTurn * 5 * t))};
}

WindowShare::WindowShare(svc::DataFolder& folder, Screenshot screenshot, std::function<std::string()> stamp)
    : svc::DesktopShare(folder), screenshot_(std::move(screenshot)), stamp_(std::move(stamp)) {}

void WindowShare::ShareText(std::string_view text, std::string_view subject, bool withScreenshot) {
    const bool textSaved = SaveText(text, subject, false);
    // SDL needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    const bool copied = SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(copy.c_str()) == 0;
    if (copied)
        eng::Log::Info("Shared text is on the clipboard");
    else
        eng::Log::Warning(std::string("The shared text could not go to the clipboard: ") + SDL_GetError());
    std::string picture;
    if (withScreenshot && screenshot_) {
        const std::string file =
            (folder_.path() / ("share-" + (stamp_ ? stamp_() : std::string("screen")) + ".png")).string();
        std::string error;
        if (screenshot_(file, error)) {
            // Set only on success, so a failed screenshot leaves the previous path in place.
            lastScreenshot_ = picture = file;
            eng::Log::Info("Shared screenshot: " + file);
        } else {
            eng::Log::Warning("The shared screenshot was not saved: " + error);
        }
    }
    std::string message;
    if (!picture.empty())
        message = "The picture was saved as\n" + picture + "\n";
    else if (withScreenshot)
        message = "The picture could not be saved\n";
    message +=
        textSaved ? "The text was saved in\n" + TextFile() : std::string("The text could not be saved");
    if (copied) message += "\nand copied";
    Tell(message);
}

void WindowVibration::Vibrate() {
    svc::CountingVibration::Vibrate();
    shake_.Start(now_ ? now_() : 0);
}

}  // namespace render

// The desktop window: an SDL2 window and renderer that draw the engine's UI each frame at the
// display rate, with the mouse as touch and the keyboard for text and keys (pushed into the UI
// toolkit's input queue). Closing the window asks the engine to quit; losing focus pauses it.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Device.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UI.h"

namespace render {

class Window : public eng::System {
  public:
    struct Settings {
        int width = 0, height = 0;  // 0: fitted to the display, in the reference proportions
        std::string title = "Quorvel";
    };

    Window() = default;
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts SDL video and opens the window; false with a reason.
    bool Open(const Settings& settings, std::string& error);
    bool isOpen() const { return window_ != nullptr; }

    // Moves the waiting SDL events into the engine: input to the UI queue, close to Quit,
    // focus to Pause and Resume.
    void PumpEvents(eng::Engine& engine);
    // Draws and presents a frame now (also while paused, when the window needs it).
    void Present(eng::Engine& engine);
    // Presents the frame only when it differs from the one on screen, or the window was exposed
    // or resized since; true when it presented.
    bool PresentIfChanged(eng::Engine& engine);
    // Whether the last frame of the loop was presented (an unchanged one was not).
    bool presented() const { return presented_; }

    void OnFrameBegin(eng::Engine& engine) override;
    void OnDraw(eng::Engine& engine) override { presented_ = PresentIfChanged(engine); }

    Shake& shake() { return shake_; }
    // The drawable size in pixels.
    int width() const;
    int height() const;
    bool vsync() const { return vsync_; }
    int refreshRate() const;
    SDL_Window* sdlWindow() const { return window_; }
    bool SaveScreenshot(eng::Engine& engine, const std::string& file, std::string& error);

  private:
    eng::Vec2 ToPixels(int x, int y) const;
    eng::Vec2 ShakeOffset(eng::Engine& engine) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    Shake shake_;
    bool vsync_ = false;
    bool videoStarted_ = false;
    bool mouseDown_ = false;
    bool damaged_ = true;  // the window's pixels may no longer be the last presented frame
    bool presented_ = false;
};

// The key a keyboard key stands for in the UI; Key::None for the others.
ui::Key KeyFor(SDL_Keycode key);

}  // namespace render

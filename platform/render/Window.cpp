/*
 * Connects an SDL window to the engine in both directions. SDL events become touches, text, keys,
 * pauses and quits, and each frame the UI is sized to the drawable, drawn and presented if
 * something changed. Mouse input and drawing both work in drawable pixels, so positions are
 * converted on the way in. A damage flag, set by window events and cleared by presenting, forces a
 * redraw even when the UI itself is unchanged. Open has to succeed before there is anything to
 * draw on.
 */
#include "platform/render/Window.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/ui/Root.h"

namespace render {

// PumpEvents drops keys that map to None. Printable characters other than space are among them and
// reach the UI as SDL text input instead.
ui::Key KeyFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return ui::Key::Backspace;
        case SDLK_DELETE:
            return ui::Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return ui::Key::Enter;
        case SDLK_ESCAPE:
            return ui::Key::Escape;
        case SDLK_TAB:
            return ui::Key::Tab;
        case SDLK_SPACE:
            return ui::Key::Space;
        case SDLK_LEFT:
            return ui::Key::Left;
        case SDLK_RIGHT:
            return ui::Key::Right;
        case SDLK_UP:
            return ui::Key::Up;
        case SDLK_DOWN:
            return ui::Key::Down;
        case SDLK_HOME:
            return ui::Key::Home;
        case SDLK_END:
            return ui::Key::End;
        default:
            return ui::Key::None;
    }
}

// Teardown runs in reverse order of Open: the Renderer goes first because it was built on sdl_,
// and the video subsystem last. Each step is guarded, so this also cleans up after an Open that
// failed halfway.
Window::~Window() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const Settings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display for a window (") + SDL_GetError() + "); try --headless";
        return false;
    }
    videoStarted_ = true;
    int w = settings.width, h = settings.height;
    // If either size is missing, both are computed. With 1000 usable pixels of height the window
    // is 900 high, with the width following from the reference proportions. When the bounds cannot
    // be read, 900 is assumed, which gives 810; the height never falls below 400.
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, 0, 0};
        const int avail = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 ? usable.h : 900;
        h = std::max(400, int(avail * 0.9));
        w = int(std::lround(h * ui::Root::kWidth / ui::Root::kHeight));
    }
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("the window did not open: ") + SDL_GetError();
        return false;
    }
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    vsync_ = sdl_ != nullptr;
    // Falls back to software drawing without asking for vsync, so vsync_ stays false on this path.
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    // Asking for vsync does not guarantee it, so the flag is kept only if the created renderer
    // reports it.
    if (SDL_GetRendererInfo(sdl_, &info) == 0) vsync_ = vsync_ && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    renderer_ = std::make_unique<Renderer>(sdl_);
    // SDL may start with text input switched on; OnFrameBegin turns it on again once a field has
    // the focus.
    SDL_StopTextInput();
    return true;
}

// Gives 0 until a renderer exists. Read afresh on each call, so a resize needs no stored size to
// be updated.
int Window::width() const {
    int w = 0, h = 0;
    if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
    return h;
}

// Falls back to 60 when there is no window or the display reports no rate.
int Window::refreshRate() const {
    SDL_DisplayMode mode;
    if (window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

eng::Vec2 Window::ToPixels(int x, int y) const {
    // Mouse positions are in window points; the drawable may have more pixels (high DPI).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // For a window 800 points wide with a 1600-pixel drawable, sx is 2 and a click at x = 100
    // becomes 200. A zero window size gives a scale of 1 instead of a division by zero.
    const float sx = ww > 0 ? float(width()) / ww : 1, sy = wh > 0 ? float(height()) / wh : 1;
    return {x * sx, y * sy};
}

// The screen size is set again every frame, so a resize or a change of the banner takes effect at
// the next frame.
void Window::OnFrameBegin(eng::Engine& engine) {
    const Layout layout = Layout::For(width(), height(), BannerShown(engine));
    ui::UI& ui = ui::UI::Of(engine);
    ui.SetScreenSize(layout.width, layout.sceneHeight());
    // Text input (and the on-screen keyboard or IME) only while a text field has the focus.
    const bool typing = ui.focus() != nullptr;
    // SDL is called only when the state has to change, not on every frame.
    if (typing != bool(SDL_IsTextInputActive())) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::PumpEvents(eng::Engine& engine) {
    ui::UI& ui = ui::UI::Of(engine);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                engine.Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        engine.Quit();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Ends a touch still in progress before pausing, at the current mouse
                        // position, so that the UI does not keep a button pressed while the window
                        // is inactive.
                        if (mouseDown_) {
                            int x = 0, y = 0;
                            SDL_GetMouseState(&x, &y);
                            ui.TouchUp(ToPixels(x, y));
                            mouseDown_ = false;
                        }
                        engine.Pause();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.Resume();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        damaged_ = true;
                        // While paused, an exposed window is redrawn right here; otherwise the
                        // damage flag leaves it to the next draw.
                        if (engine.paused()) Present(engine);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                        damaged_ = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    ui.TouchDown(ToPixels(e.button.x, e.button.y));
                    mouseDown_ = true;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    ui.TouchUp(ToPixels(e.button.x, e.button.y));
                    mouseDown_ = false;
                }
                break;
            case SDL_MOUSEMOTION:
                ui.TouchMove(ToPixels(e.motion.x, e.motion.y));
                break;
            case SDL_TEXTINPUT:
                ui.TypeText(e.text.text);
                break;
            case SDL_KEYDOWN:
                // Repeats of a held key arrive as further key-down events and are passed on too,
                // so holding Backspace sends several presses.
                if (ui::Key k = KeyFor(e.key.keysym.sym); k != ui::Key::None) ui.KeyPress(k);
                break;
            default:
                break;
        }
    }
}

// The scale is the smaller of the two ratios of layout size to reference size. The banner is
// passed as absent, so showing one does not alter this scale.
eng::Vec2 Window::ShakeOffset(eng::Engine& engine) const {
    const Layout layout = Layout::For(width(), height(), false);
    const float ppu =
        std::min(float(layout.width) / ui::Root::kWidth, float(layout.height) / ui::Root::kHeight);
    return shake_.Offset(engine.realTime(), ppu);
}

// Draws with the force argument set and presents whatever the outcome. It leaves presented_ alone,
// which only OnDraw writes.
void Window::Present(eng::Engine& engine) {
    if (!renderer_) return;
    renderer_->DrawIfChanged(engine, ShakeOffset(engine), true);
    SDL_RenderPresent(sdl_);
    damaged_ = false;
}

bool Window::PresentIfChanged(eng::Engine& engine) {
    if (!renderer_) return false;
    // When nothing is drawn, the return comes before the present and the damage flag keeps its
    // value.
    if (!renderer_->DrawIfChanged(engine, ShakeOffset(engine), damaged_)) return false;
    SDL_RenderPresent(sdl_);
    damaged_ = false;
    return true;
}

bool Window::SaveScreenshot(eng::Engine& engine, const std::string& file, std::string& error) {
    // The qualifier is required: inside the class the plain name finds this method, not the free
    // function.
    return render::SaveScreenshot(engine, width(), height(), file, error);
}

}  // namespace render

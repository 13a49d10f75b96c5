// Draws the UI of an engine onto an SDL_Renderer: the toolkit's draw list in order, sprite
// recipes rasterised to cached textures, labels in their run colours, panel alpha and clips,
// rotations with the foreshortening of a turn about x or y, the letter-box, and the advert
// strip at the bottom while the banner is shown. Offscreen draws to a surface through SDL's
// software renderer, with no window and no display, for screenshots.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Raster.h"
#include "platform/render/TextRender.h"
#include "platform/ui/DrawList.h"

namespace render {

// Where the scene goes in a window or surface: above the advert strip while it is shown.
struct Layout {
    int width = 0, height = 0;  // the whole output in pixels
    int strip = 0;              // the advert strip's height, 0 without a banner
    int sceneHeight() const { return height - strip; }
    // The advert strip is a fixed part of the reference height (100 of 1334 units).
    static Layout For(int width, int height, bool banner);
};

// True while the engine's advert service has a banner on the screen.
bool BannerShown(eng::Engine& engine);

class Renderer {
  public:
    static constexpr eng::Color kBackground{0.12f, 0.13f, 0.16f, 1};  // behind the scene
    static constexpr eng::Color kLetterbox{0, 0, 0, 1};

    explicit Renderer(SDL_Renderer* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws a whole frame (no present). The UI's screen size is set to the scene area.
    // shake: pixels the scene is moved by (a vibration).
    void Draw(eng::Engine& engine, eng::Vec2 shake = {});
    // The same, unless the frame would be the one drawn last (same scene, size, banner, shake
    // and recipes): then nothing is drawn and false is returned. force draws in any case.
    bool DrawIfChanged(eng::Engine& engine, eng::Vec2 shake, bool force);

    SDL_Renderer* target() const { return target_; }
    TextRender& text() { return text_; }
    // Textures held in the caches (recipes and text runs).
    size_t cachedTextures() const { return recipes_.size() + texts_.size(); }
    int itemsDrawn() const { return itemsDrawn_; }
    // Turned items drawn through the bilinear resampling of the software renderer.
    int itemsResampled() const { return itemsResampled_; }

  private:
    struct Texture {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;  // the image inside the padding
        int pad = 0;
        uint64_t used = 0;
        bool colourGlyphs = false;
    };
    struct RecipeEntry : Texture {
        std::vector<ui::Shape> shapes;  // to notice a recipe replaced in place
    };
    struct Corner {
        eng::Vec2 local;
        eng::Vec2 uv;  // texture coordinates, v down
    };
    struct Context;

    // Sizes the UI to the output and gathers the draw list; false without an output.
    bool Collect(eng::Engine& engine, Layout& layout);
    uint64_t FrameDigest(eng::Engine& engine, const Layout& layout, eng::Vec2 shake) const;
    void Render(const Layout& layout, eng::Vec2 shake);
    const Texture* RecipeTexture(const ui::Recipe& recipe, int w, int h, int pad);
    // A line of text drawn white, for a colour modulation. A line with colour emoji comes in its
    // colour instead (baked sets true), so that the emoji keep theirs.
    const Texture* TextTexture(std::string_view text, int pixelSize, SDL_Color color, bool& baked);
    void DrawItem(const ui::DrawItem& item, const ui::DrawList& list, Context& ctx);
    void DrawSprite(const ui::DrawItem& item, Context& ctx);
    // An upright sprite of a one-colour rectangle recipe drawn as a filled rectangle; false
    // when the sprite is not one.
    bool FillSolid(const ui::DrawItem& item, Context& ctx);
    void DrawTexture(const ui::DrawItem& item, Context& ctx);
    void DrawLabel(const ui::DrawItem& item, const ui::DrawList& list, Context& ctx);
    // The software renderer samples turned triangles by nearest texel, so a turned item is drawn
    // upright into a scratch image and resampled onto the screen with bilinear filtering.
    // False when the item is too big for that (it is then drawn as turned geometry).
    bool DrawTurned(const ui::DrawItem& item, const ui::DrawList& list, Context& ctx);
    bool Scratch(int w, int h);
    // A quad given by its corners in the item's local units (lower left, upper left, upper
    // right, lower right), split into a grid when foreshortened so the texture stays true.
    void Quad(Context& ctx, SDL_Texture* tex, const Corner (&c)[4], SDL_Color color);
    bool Copy(Context& ctx, SDL_Texture* tex, const Corner (&c)[4], SDL_Color color);
    void Fan(Context& ctx, const Texture& t, eng::Vec2 centre, const std::vector<eng::Vec2>& rim,
             eng::Rect rect, bool flipX, bool flipY, SDL_Color color);
    void DrawBanner(const Layout& layout);
    void Evict();

    SDL_Renderer* target_;
    TextRender text_;
    std::map<std::tuple<const ui::Recipe*, int, int, int>, RecipeEntry> recipes_;
    // Text, pixel size and the colour baked in (0xffffff: none).
    std::map<std::tuple<std::string, int, uint32_t>, Texture, std::less<>> texts_;
    ui::DrawList list_;
    bool software_ = false;
    SDL_Texture* scratch_ = nullptr;  // render target for turned items drawn upright
    SDL_Texture* warped_ = nullptr;   // streaming: a turned item resampled for the screen
    int scratchW_ = 0, scratchH_ = 0;
    std::vector<uint8_t> upright_, resampled_;
    uint64_t frame_ = 0;
    uint64_t drawn_ = 0;  // digest of the frame last drawn
    bool hasDrawn_ = false;
    int itemsDrawn_ = 0;
    int itemsResampled_ = 0;
};

// A software renderer on a surface of a given size.
class Offscreen {
  public:
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the scene; the surface holds it until the next draw.
    void Draw(eng::Engine& engine);
    SDL_Surface* surface() const { return surface_; }
    Renderer* renderer() const { return renderer_.get(); }
    // The colour at a pixel of the last draw (origin upper left).
    SDL_Color Pixel(int x, int y) const;
    // Draws the scene and writes it as PNG; false with a reason.
    bool Save(eng::Engine& engine, const std::string& file, std::string& error);

  private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string error_;
};

// The engine's screen as a PNG of width x height pixels (the advert strip within it when shown).
bool SaveScreenshot(eng::Engine& engine, int width, int height, const std::string& file, std::string& error);

// The screen of a run without a window: a fixed size (the reference resolution by default),
// the UI's screen being the part above the advert strip.
class FixedScreen : public eng::System {
  public:
    FixedScreen(int width = 750, int height = 1334) : width_(width), height_(height) {}
    int width() const { return width_; }
    int height() const { return height_; }
    void OnFrameBegin(eng::Engine& engine) override;

  private:
    int width_, height_;
};

}  // namespace render

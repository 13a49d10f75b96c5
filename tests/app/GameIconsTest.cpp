/*
 * Checks the game icons against a headless engine with the main scene loaded. The tests compare
 * three sources of the same drawing: the recipe GameIcons::Picture returns, the one stored in the
 * UI's texture atlas, and the tiles of the spinning strip. An unknown key is used throughout to
 * pin down the fallback. The last test only writes picture sheets for a person to look at, and is
 * skipped unless an environment variable names a folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/MainScene.h"
#include "app/Program.h"
#include "core/play/MiniGames.h"
#include "core/screens/GameIcons.h"
#include "core/widgets/ScreenKit.h"
#include "minigames/Registry.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own data folder and engine. The order in SetUp matters: services go onto the
// engine before the scene is built on it, and one step then runs the first frame.
class GameIconsTest : public ::testing::Test {
  protected:
    fs::path dir;
    std::unique_ptr<eng::Engine> e;
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string and not a
        // temporary path.
        std::string tmpl = (fs::temp_directory_path() / "quorvel-icons-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        app::Options options;
        options.dataDir = dir;
        options.headless = true;
        options.configUrl = "https://127.0.0.1:9/config.json";
        e = app::MakeEngine(options, app::Mode::Headless);
        app::InstallServices(*e, options, app::Mode::Headless);
        e->LoadScene(app::BuildMainScene);
        // A 64th of a second is exact in binary, so stepped time adds up without rounding.
        e->Step(1.0 / 64);
    }
    void TearDown() override {
        // The engine goes first, since it can still write to its data folder while closing.
        e.reset();
        fs::remove_all(dir);
    }
    ui::Atlas& textures() { return ui::UI::Of(*e).textures(); }
};

bool HasGlyph(const ui::Recipe& r) {
    for (const ui::Shape& s : r.shapes)
        if (s.kind == ui::Shape::Kind::Glyph) return true;
    return false;
}

TEST_F(GameIconsTest, EveryRegisteredGameHasADrawingOfItsOwn) {
    std::set<std::string> seen;
    for (const auto& game : Quorvel::AllMiniGames()) {
        const std::string key(game.key);
        EXPECT_TRUE(GameIcons::IsDrawn(key)) << key << " shows the fallback initials";
        const ui::Recipe r = GameIcons::Picture(key, "Title");
        // A miniature is several shapes; the fallback is a tile and its initials.
        EXPECT_GT(r.shapes.size(), 2u) << key;
        // The fingerprint joins each shape's kind, colour, text, box corner and number of points,
        // in drawing order. Box sizes and point positions are not part of it, so two icons that
        // differ only there count as the same.
        std::string print;
        for (const ui::Shape& s : r.shapes) {
            char hex[10];
            s.color.ToHex(hex, true);
            print += std::to_string(static_cast<int>(s.kind)) + hex + s.text + std::to_string(s.box.x) +
                     std::to_string(s.box.y) + std::to_string(s.points.size()) + ";";
        }
        EXPECT_TRUE(seen.insert(print).second) << key << " looks like another game's icon";
        for (const ui::Shape& s : r.shapes) {
            // Every shape stays on the picture (an arc's box is that of its whole circle).
            if (s.kind == ui::Shape::Kind::Ellipse && s.sweep < 360) continue;
            // Picture coordinates run from 0 to 1. The 0.001 of slack allows for float rounding,
            // as when x + width comes to 1.0000001.
            EXPECT_GE(s.box.x, -0.001f) << key;
            EXPECT_GE(s.box.y, -0.001f) << key;
            EXPECT_LE(s.box.x + s.box.width, 1.001f) << key;
            EXPECT_LE(s.box.y + s.box.height, 1.001f) << key;
            for (eng::Vec2 v : s.points) {
                EXPECT_TRUE(v.x >= -0.001f && v.x <= 1.001f && v.y >= -0.001f && v.y <= 1.001f) << key;
            }
        }
    }
}

TEST_F(GameIconsTest, TheCatalogueShowsTheDrawingsAndAnUnknownGameItsInitials) {
    // An empty catalogue would let the loop below pass without checking anything.
    ASSERT_FALSE(MiniGames::allMiniGames.empty());
    for (auto& g : MiniGames::allMiniGames) {
        const std::string name = GameIcons::Icon(*e, g->key);
        EXPECT_EQ(name, MiniGames::CompactKey(g->key) + "GTI");
        // Looked up after the Icon call, so it also holds if that call is what puts the recipe in
        // the atlas.
        const ui::Recipe* r = textures().Find(name);
        ASSERT_NE(r, nullptr) << g->key;
        EXPECT_EQ(r->shapes, GameIcons::Picture(g->key, g->title).shapes) << g->key;
    }
    EXPECT_FALSE(GameIcons::IsDrawn("nosuchgame"));
    const ui::Recipe fallback = GameIcons::Picture("nosuchgame", "Brand New");
    // The fallback is a tile followed by its initials, one letter per word. The size is asserted
    // because shapes[1] is read next.
    ASSERT_EQ(fallback.shapes.size(), 2u);
    EXPECT_EQ(fallback.shapes[1].text, "BN");
    // Icon does not hand out a name for a key it does not know; it answers with the shared random
    // icon.
    EXPECT_EQ(GameIcons::Icon(*e, "nosuchgame"), GameIcons::kRandomIcon);
}

TEST_F(GameIconsTest, TheSpinShowsTheGamesOwnPictures) {
    GameIcons::Ensure(*e);
    const ui::Recipe* strip = textures().Find(GameIcons::kSpinningStrip);
    ASSERT_NE(strip, nullptr);
    // A fallback tile has two shapes, so a strip made only of those holds 2 * kStripIcons. A glyph
    // alone is no failure, because a real drawing may contain one.
    EXPECT_FALSE(HasGlyph(*strip) && strip->shapes.size() <= 2u * GameIcons::kStripIcons)
        << "the strip is made of plain glyph tiles";
    // The first tile is the first game's picture, squeezed into the strip's lowest seventh.
    const auto& first = MiniGames::allMiniGames.entries().front();
    const ui::Recipe own = GameIcons::Picture(first->key, first->title);
    // Guards the indexing below: the strip must hold at least the first picture's shapes, and they
    // must come first.
    ASSERT_GE(strip->shapes.size(), own.shapes.size());
    for (size_t i = 0; i < own.shapes.size(); ++i) {
        EXPECT_EQ(strip->shapes[i].kind, own.shapes[i].kind) << i;
        // Tiles are stacked vertically, so y was divided by the number of icons and is multiplied
        // back here: with seven icons, 0.7 is stored as 0.1. x keeps its full width and compares
        // directly.
        EXPECT_NEAR(strip->shapes[i].box.y * GameIcons::kStripIcons, own.shapes[i].box.y, 1e-4f) << i;
        EXPECT_NEAR(strip->shapes[i].box.x, own.shapes[i].box.x, 1e-4f) << i;
    }
}

// Opt-in sheets of every icon at the size the game list shows them: QUORVEL_SHOTS=<dir>.
TEST_F(GameIconsTest, ContactSheets) {
    const char* out = std::getenv("QUORVEL_SHOTS");
    if (!out) GTEST_SKIP() << "set QUORVEL_SHOTS=<dir> to write the icon sheets";
    std::vector<std::string> keys;
    for (const auto& game : Quorvel::AllMiniGames()) keys.emplace_back(game.key);
    keys.push_back("nosuchgame");
    GameIcons::Ensure(*e);
    // Icon answers an unknown key with the random icon, so the fallback drawing is added by hand
    // under the name the sheet will ask for.
    textures().Add("nosuchgameGTI", GameIcons::Picture("nosuchgame", "No Such"));
    eng::Object* root = e->Find("/UI Root");
    ASSERT_NE(root, nullptr);
    constexpr int kPerSheet = 24;
    // Steps through the keys a page at a time; 50 keys give sheets starting at 0, 24 and 48, the
    // last with two icons.
    for (size_t start = 0, sheet = 0; start < keys.size(); start += kPerSheet, ++sheet) {
        eng::Object* page = kit::Node(root, "iconSheet");
        // Depths climb from 50 for the paper through card and icon to 53 for the label, as higher
        // depths are drawn on top.
        kit::Sprite(page, "paper", "white", {}, {750, 1334}, kit::Hex("f6f3ee"), 50);
        for (size_t i = start; i < keys.size() && i < start + kPerSheet; ++i) {
            // Four columns by six rows. Icon 5 falls in column 1, row 1, which puts its card at
            // (-90, 310).
            const int k = static_cast<int>(i - start), col = k % 4, row = k / 4;
            const eng::Vec2 at{-270.0f + col * 180.0f, 520.0f - row * 210.0f};
            kit::Card(page, "tile", at, {170, 200}, kit::Hex(kit::kCard), 51);
            auto* icon = kit::Node(page, "icon", {at.x, at.y + 18})->AddComponent<ui::TextureWidget>();
            icon->SetSize(151, 151);
            icon->SetDepth(52);
            icon->SetTexture(keys[i] + "GTI");
            kit::Label(page, "key", keys[i], {at.x, at.y - 80}, 20, kit::Hex(kit::kInk), 53);
        }
        e->Step(1.0 / 64);
        std::string error;
        const std::string file = std::string(out) + "/icons" + std::to_string(sheet) + ".png";
        // A failed write is only an EXPECT, so the page is still removed and the remaining sheets
        // are tried.
        EXPECT_TRUE(render::SaveScreenshot(*e, 750, 1334, file, error)) << error;
        e->Destroy(page);
        // Gives the destroyed page a frame to go before the next one is built in the same place.
        e->Step(1.0 / 64);
    }
}

}  // namespace

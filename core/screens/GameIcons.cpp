/*
 * Turns the game catalogue into textures: games become recipes of shapes, which are added to the
 * UI atlas under names that callers then look up. A picture comes from the icon drawings when one
 * exists, else from a coloured tile with initials. Ensure fills the atlas and Icon calls it on a
 * miss, so both must build the name the same way, compact key plus "GTI". Textures already in the
 * atlas are left alone, which makes repeated calls harmless. The difficulty badge code shares none
 * of this and only recolours an existing label and sprite.
 */
#include "core/screens/GameIcons.h"

#include <cctype>
#include <cstdint>
#include <vector>

#include "core/play/MiniGames.h"
#include "core/screens/GameIconArt.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UI.h"

namespace {

// Takes the first character of the first two words, where anything but a letter or digit ends a
// word: "Word-link 3" gives "WL" and "2048" gives "2".
std::string Initials(const std::string& title, const std::string& key) {
    std::string out;
    bool start = true;
    for (char c : title) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (start && out.size() < 2)
                out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            start = false;
        } else {
            start = true;
        }
    }
    if (out.empty() && !key.empty())
        out = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return out.empty() ? "?" : out;
}

// FNV-1a over the key's bytes, with the unsigned product wrapping by design. The same key gets the
// same colour in each run, and the remainder keeps the index within 0 to 83; two keys may share a
// colour.
eng::Color ColorForKey(const std::string& key) {
    uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    return QuorvelPrefs::MDcolor(static_cast<int>(h % 84), 0);
}

// The fallback picture in the box (x, y, w, h) of a unit recipe: a glyph on a coloured tile.
void AddTile(ui::Recipe& r, eng::Rect box, eng::Color color, const std::string& glyph) {
    // Insets per axis: a tile of the tall strip is as square as a single icon.
    const float ix = box.width * 0.06f, iy = box.height * 0.06f;
    r.shapes.push_back(
        ui::shape::Rect({box.x + ix, box.y + iy, box.width - 2 * ix, box.height - 2 * iy}, 0.22f, color));
    r.shapes.push_back(ui::shape::Glyph(
        glyph, {box.x + box.width * 0.18f, box.y + box.height * 0.26f, box.width * 0.64f, box.height * 0.48f},
        eng::Color::White()));
}

// A game's picture in the box: its drawing, else its initials on a colour of its own.
void AddPicture(ui::Recipe& r, eng::Rect box, const std::string& key, const std::string& title) {
    icon_art::Pen pen(r, box);
    // Paint adds nothing when it returns false, so the tile goes into an empty box.
    if (!icon_art::Paint(key, pen)) AddTile(r, box, ColorForKey(key), Initials(title, key));
}

}  // namespace

bool GameIcons::IsDrawn(std::string_view gameKey) {
    // Paints into a recipe that is thrown away, so the answer follows the same test that Picture
    // uses.
    ui::Recipe scratch;
    icon_art::Pen pen(scratch, {0, 0, 1, 1});
    return icon_art::Paint(MiniGames::CompactKey(gameKey), pen);
}

ui::Recipe GameIcons::Picture(std::string_view gameKey, const std::string& title) {
    ui::Recipe r;
    r.size = {256, 256};
    AddPicture(r, {0, 0, 1, 1}, MiniGames::CompactKey(gameKey), title);
    return r;
}

void GameIcons::Ensure(eng::Engine& engine) {
    ui::Atlas& textures = ui::UI::Of(engine).textures();
    if (!textures.Has(kRandomIcon)) {
        ui::Recipe r;
        r.size = {256, 256};
        AddTile(r, {0, 0, 1, 1}, QuorvelPrefs::colorPurple(), "?");
        textures.Add(kRandomIcon, r);
    }
    for (auto& entry : MiniGames::allMiniGames) {
        const std::string name = MiniGames::CompactKey(entry->key) + "GTI";
        if (textures.Has(name)) continue;
        textures.Add(name, Picture(entry->key, entry->title));
    }
    if (!textures.Has(kSpinningStrip)) {
        // Seven of the catalogue's pictures stacked, repeating, so a scroll through the strip wraps;
        // a short catalogue fills the rest with plain tiles.
        static const char* glyphs[kStripIcons] = {"7", "?", "★", "♥", "♠", "+", "■"};
        std::vector<MiniGameMap::Entry> games(MiniGames::allMiniGames.begin(), MiniGames::allMiniGames.end());
        ui::Recipe r;
        r.size = {256, 256 * kStripIcons};
        const float h = 1.0f / kStripIcons;
        for (int i = 0; i < kStripIcons; ++i) {
            const eng::Rect box{0, i * h, 1, h};
            if (games.size() >= static_cast<size_t>(kStripIcons)) {
                // Spreads the seven picks over the whole catalogue: 20 games give indices 0, 2, 5,
                // 8, 11, 14 and 17. With at least seven games the indices are distinct and stay
                // below the size.
                const auto& g = games[static_cast<size_t>(i) * games.size() / kStripIcons];
                AddPicture(r, box, MiniGames::CompactKey(g->key), g->title);
            } else {
                AddTile(r, box, QuorvelPrefs::MDcolor(i * 12, 0), glyphs[i]);
            }
        }
        textures.Add(kSpinningStrip, r);
    }
}

std::string GameIcons::Icon(eng::Engine& engine, std::string_view gameKey) {
    std::string key(gameKey.empty() ? MiniGames::defaultKey() : std::string(gameKey));
    const std::string name = MiniGames::CompactKey(key) + "GTI";
    ui::Atlas& textures = ui::UI::Of(engine).textures();
    // A key outside the catalogue still misses after Ensure and falls through to the random icon.
    if (!textures.Has(name)) Ensure(engine);
    if (textures.Has(name)) return name;
    return textures.Has(kRandomIcon) ? kRandomIcon : std::string();
}

void GameIcons::SetDifficultyLabel(int diffIndex, ui::Label* label, bool upperCase) {
    if (!label || diffIndex < 0 || diffIndex >= 4) return;
    std::string text = MiniGames::difficultyString[static_cast<size_t>(diffIndex)];
    if (upperCase)
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    label->SetText(text);
    eng::Object& o = label->object();
    ui::Sprite* badge = nullptr;
    if (o.childCount() > 0) badge = o.child(0)->GetComponent<ui::Sprite>();
    if (!badge && o.parent()) badge = o.parent()->GetComponent<ui::Sprite>();
    if (!badge) return;
    eng::Color c = QuorvelPrefs::hexToColor(MiniGames::difficultyColors[static_cast<size_t>(diffIndex)]);
    // Whatever alpha the parsed colour has, the badge is opaque.
    c.a = 1;
    badge->SetColor(c);
}

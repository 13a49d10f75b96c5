/*
 * Opens SDL_ttf fonts on demand and measures lines that mix ordinary text and emoji. Width relies
 * on Split, which decodes the line with NextCodePoint and gives each code point a face, then adds
 * up the pieces with emoji scaled to the sans height. Sans fonts are cached by size, and opening a
 * new size may close the cached ones, so pointers from Sans must not be held across such calls.
 */
#include "platform/ui/FontFaces.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Log.h"

namespace ui {

namespace {

// Zero-width joiner, variation selectors, the keycap, skin tones and tag characters.
bool Joins(char32_t cp) {
    return cp == 0x200D || cp == 0xFE0F || cp == 0xFE0E || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
}

bool Ascii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// Needs i below s.size(), and moves i by at least one byte, so a decoding loop comes to an end.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The leading bits give the number of bytes to follow: 0xE2 >> 4 is 14, so two more. A stray
    // continuation byte gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        i = extra < 0 ? i + 1 : s.size();
        return 0xFFFD;
    }
    // The mask keeps the payload of the lead byte. E2 82 AC starts as 2, grows to 0x82 and ends as
    // 0x20AC.
    char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 2) {
            // Stops at the offending byte instead of skipping it, since it may begin the next
            // character.
            i += k;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    return cp;
}

FontFaces::FontFaces() {
    if (TTF_Init() != 0) return;
    inited_ = true;
    ready_ = Sans(30) != nullptr;
}

FontFaces::~FontFaces() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [size, f] : sans_) TTF_CloseFont(f);
    if (emoji_) TTF_CloseFont(emoji_);
    if (inited_) TTF_Quit();
}

TTF_Font* FontFaces::Sans(int size) {
    size = std::clamp(size, 1, 1024);
    auto it = sans_.find(size);
    if (it != sans_.end()) return it->second;
    if (!inited_) return nullptr;
    // Sizes come and go as texts are tweened; keep a bounded set open.
    if (sans_.size() >= 96) {
        // Every sans pointer handed out earlier becomes invalid here.
        for (auto& [s, f] : sans_) TTF_CloseFont(f);
        sans_.clear();
    }
    TTF_Font* f = TTF_OpenFont(kSansPath, size);
    if (f) sans_[size] = f;
    return f;
}

TTF_Font* FontFaces::Emoji() {
    if (!emojiTried_ && inited_) {
        // Set before the attempt, so a missing font is tried and reported once.
        emojiTried_ = true;
        emoji_ = TTF_OpenFont(kEmojiPath, kEmojiSize);
        if (!emoji_)
            eng::Log::Warning(
                std::string("Fonts: cannot open ") + kEmojiPath +
                "; emoji are measured and drawn in plain text (install fonts-noto-color-emoji)");
    }
    return emoji_;
}

std::vector<FontFaces::Piece> FontFaces::Split(std::string_view utf8, int size) {
    std::vector<Piece> pieces;
    if (utf8.empty()) return pieces;
    TTF_Font* sans = Sans(size);
    if (!sans || Ascii(utf8)) {
        pieces.push_back({utf8, false});
        return pieces;
    }
    std::vector<char32_t> cps;
    std::vector<size_t> starts;
    for (size_t i = 0; i < utf8.size();) {
        starts.push_back(i);
        cps.push_back(NextCodePoint(utf8, i));
    }
    // The extra end offset lets starts[k + 1] work for the last code point too.
    starts.push_back(utf8.size());
    size_t pieceStart = 0;
    for (size_t k = 0; k < cps.size(); ++k) {
        const char32_t cp = cps[k];
        bool emoji;
        // A joiner takes the face of the piece before it, so an emoji sequence is not cut in two.
        // At the start of the line it is judged like other characters.
        if (Joins(cp) && !pieces.empty()) {
            emoji = pieces.back().emoji;
        } else {
            const bool asksEmoji = k + 1 < cps.size() && cps[k + 1] == 0xFE0F;
            // Emoji() must run before emoji_ is read, as it does the opening. ASCII stays in the
            // sans face even when a variation selector follows.
            emoji = (!TTF_GlyphIsProvided32(sans, cp) || asksEmoji) && cp > 0x7F && Emoji() &&
                    TTF_GlyphIsProvided32(emoji_, cp);
        }
        if (!pieces.empty() && pieces.back().emoji == emoji) {
            pieces.back().text = utf8.substr(pieceStart, starts[k + 1] - pieceStart);
        } else {
            pieceStart = starts[k];
            pieces.push_back({utf8.substr(pieceStart, starts[k + 1] - pieceStart), emoji});
        }
    }
    return pieces;
}

int FontFaces::Height(int size) {
    TTF_Font* sans = Sans(size);
    return sans ? std::max(1, TTF_FontHeight(sans)) : 0;
}

int FontFaces::ScaledWidth(int w, int h, int lineHeight) {
    if (h <= 0 || h == lineHeight) return w;
    return std::max(1, static_cast<int>(std::lround(double(w) * lineHeight / h)));
}

int FontFaces::Width(std::string_view utf8, int size) {
    if (!Sans(size)) return -1;
    if (utf8.empty()) return 0;
    const std::vector<Piece> pieces = Split(utf8, size);
    const int height = Height(size);
    int total = 0;
    for (const Piece& p : pieces) {
        // The piece is a view into the line, while SDL_ttf needs a terminated string.
        const std::string text(p.text);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(p.emoji ? emoji_ : Sans(size), text.c_str(), &w, &h) != 0) continue;
        total += p.emoji ? ScaledWidth(w, h, height) : w;
    }
    return total;
}

}  // namespace ui

// Deduv Odizediv without its widgets: the tiles 1 to N in shuffled places, each written in a
// number form drawn from the catalogue's codes, and the ascending taps that answer the one
// question of a run. A wrong tap is the controller's to punish at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::Numbers {

class SpeedCountingModel {
  public:
    static constexpr std::string_view kKey = "counting";
    static constexpr std::string_view kTutorialText = "Tap the tiles in order\nfrom lowest to highest!";
    static constexpr bool kRedoQuestionInTutorialMode = false;
    static constexpr float kTappedAlpha = 0.1f;
    static constexpr float kPressScale = 1.3f;
    static constexpr float kFlashSeconds = 1;
    // A grid larger than this would not fit any screen; the catalogue is brought under it.
    static constexpr int kMaxTiles = 999;

    struct Settings {
        int tileCount = 6;        // N, a multiple of 3
        std::string codes = "n";  // number-form codes of QuorvelMath
    };
    // N = MG_z / 3 x 3 with MG_z from 3 to kMaxTiles; an empty MG_b means plain numbers.
    static Settings FromCatalogue(int z, std::string_view b);

    struct Tile {
        int number = 0;  // 1 to N
        std::string text;
        bool tapped = false;
    };

    enum class TapResult { Ignored, Wrong, Right, Completed };

    // The text of one tile: the form of `code` without outer brackets or spaces, else the digits.
    static std::string TileText(int number, char code, eng::Random& random);

    void StartRun(const Settings& settings) { settings_ = settings; }
    // Tiles in creation order, which is the grid's layout order.
    const std::vector<Tile>& Prepare(eng::Random& random);
    const std::vector<Tile>& tiles() const { return tiles_; }

    TapResult Tap(int tile);
    void Close() { open_ = false; }
    bool IsOpen() const { return open_; }

    int NextNumber() const { return nextSheepIndex_ + 1; }
    // "Next: " and the number due.
    std::string HintText() const;
    // The tile (creation index) that carries `number`.
    int TileOf(int number) const;
    bool IsCompleted() const { return nextSheepIndex_ >= static_cast<int>(tiles_.size()) && !tiles_.empty(); }

  private:
    Settings settings_;
    std::vector<Tile> tiles_;
    std::vector<int> tileOfNumber_;
    int nextSheepIndex_ = 0;
    bool open_ = false;
};

}  // namespace Mindolo::MiniGamesCollection::Numbers

// Missing Pieces: a few tiles, each with one symbol, are memorised; all but one or two come back
// and the player picks the missing symbols among a row of choices. The model keeps the tiles as
// ids (the first ones memorised, the rest wrong choices) and the lists they move between; the
// controller draws them and runs the phases.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

class MissingPiecesModel {
  public:
    static constexpr std::string_view kKey = "missingpieces";
    static constexpr std::string_view kTitle = "Missing Pieces";
    static constexpr std::string_view kTutorialText =
        "Memorize the symbols, \nidentify the missing one below";
    // No 0 or 1: they read like O and I.
    static constexpr std::string_view kSymbols = "23456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr int32_t kFirstSeed = 12375;
    static constexpr float kMemorySeconds = 3, kFallSeconds = 0.5f, kFunnelSeconds = 0.3f,
                           kAnswersAfter = 0.33f, kReturnSeconds = 0.5f, kResultSeconds = 1;
    static constexpr float kSpacing = 150, kFallHeight = 800;
    static constexpr float kTopRowY = 360, kRowY = 210, kReturnRowY = -150, kChoiceRowY = -360;

    struct Tile {
        char symbol = '?';
        int color = 0;  // index into the palette
    };

    // The catalogue's counts brought into what the layout holds (one log line each).
    static void ClampCounts(int& x, int& y);

    // The shuffle's seed step: seed + (game time x a draw in [1, |seed|)), truncated and wrapped
    // to 32 bits.
    static int32_t NextSeed(int32_t seed, double gameTime, eng::Random& random);
    // The game's own shuffle of the first `limit` entries (all when negative).
    template <class Container>
    void Shuffle(Container& v, int limit, double gameTime, eng::Random& random) {
        seed = NextSeed(seed, gameTime, random);
        eng::SeededGenerator g(seed);
        const int size = static_cast<int>(v.size());
        if (limit < 0 || limit > size) limit = size;
        for (int n = limit; n >= 2; --n) std::swap(v[n - 1], v[g.Next(n)]);
    }
    // Swaps item one slot on when it stands at lastIdx; returns its slot.
    static int RandomizeSlot(std::vector<int>& list, int item, int lastIdx, int boundary);
    // Row slots: x positions of a centred row of n tiles.
    static std::vector<float> RowXs(int n);
    // The memorised layout: one row up to 4 tiles, two rows (3 above) for 5 and 6.
    static std::vector<eng::Vec2> QuestionSlots(int n);

    // A run: x memorised tiles (one more in a run's second half outside a tutorial), y missing.
    void InitRun(int x, int y, bool tutorial, int paletteSize);
    // A question's draws; returns how many tiles are memorised.
    int Prepare(int qi, int numberOfQuestions, double gameTime, eng::Random& random);
    // Takes the missing tiles out and shuffles those that come back.
    std::vector<int> ReturningTiles(double gameTime, eng::Random& random);
    // Inserts the missing tiles among the wrong choices; the first entries are the row shown.
    std::vector<int> PlaceChoices(double gameTime, eng::Random& random);

    enum class Tap { Ignored, Found, Wrong };
    // A tap on a tile of the choice row.
    Tap Choose(int tile);
    bool Decided() const { return currentCorrectCount < 0 || correctAnswers.empty(); }
    bool Result() const { return currentCorrectCount > 0; }
    // Every tile goes back to its list, so the next question starts from the run's sets.
    void Reset();

    bool IsMissing(int tile) const;
    bool InQuestion(int tile) const;
    int choiceCount() const { return questionPieceCount - missing; }

    int x = 3, missing = 1;
    bool tutorial = false;
    std::vector<Tile> tiles;
    std::vector<int> questionPieces, answerOptions, correctAnswers, choices;
    std::string symbols;
    std::vector<int> palette;
    int questionPieceCount = 0, answerOptionCount = 0, currentCorrectCount = 0, lastSymbolIdx = 0;
    int lastQuestionIdx = 0, lastAnswerIdx = 0;
    int32_t seed = kFirstSeed;
    // The missing tiles of the question, in their order.
    std::vector<int> missingTiles;
};

/*
 * Deals each question of a symbol memory game and judges the taps, keeping tiles as ids that move
 * between questionPieces and answerOptions. InitRun sets up the lists for a run; each question
 * then goes through Prepare, ReturningTiles, PlaceChoices, a Choose per tap, and Reset. The order
 * matters: Choose ignores a tile still in questionPieces, and it is ReturningTiles that takes the
 * missing ones out. Each shuffle also steps the one seed, so earlier calls affect later deals.
 */
#include "minigames/memory/missingpieces/MissingPiecesModel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "minigames/kit/Catalogue.h"
#include "platform/engine/Log.h"

// The missing count is settled first because the floor for x depends on it: y = 1 allows x from 3
// to 5, while y = 2 leaves only 5.
void MissingPiecesModel::ClampCounts(int& x, int& y) {
    y = gamekit::ClampValue(kKey, "y", y, 1, 2);
    // More choices than missing tiles, and at most six tiles memorised.
    x = gamekit::ClampValue(kKey, "x", x, 2 * y + 1, 5);
}

int32_t MissingPiecesModel::NextSeed(int32_t seed, double gameTime, eng::Random& random) {
    const int64_t magnitude = std::llabs(static_cast<int64_t>(seed));
    const int draw = random.Range(1, static_cast<int>(std::min<int64_t>(magnitude, INT_MAX)));
    // Only the low 32 bits of the truncated product reach the sum, so keep just those.
    const double product = std::trunc(gameTime * static_cast<double>(draw));
    // The remainder by 2^32 keeps the product small enough for the cast to int64, and adding as
    // unsigned makes the sum wrap instead of overflowing a signed type.
    const double low = std::fmod(product, 4294967296.0);
    const uint32_t step = static_cast<uint32_t>(static_cast<int64_t>(low));
    return static_cast<int32_t>(static_cast<uint32_t>(seed) + step);
}

int MissingPiecesModel::RandomizeSlot(std::vector<int>& list, int item, int lastIdx, int boundary) {
    if (boundary <= 0 || lastIdx < 0 || lastIdx >= static_cast<int>(list.size()) || list[lastIdx] != item)
        return lastIdx;
    // The step wraps inside the boundary: with a boundary of 3, an item at slot 2 trades places
    // with the one at slot 0.
    const int next = (lastIdx + 1) % boundary;
    std::swap(list[lastIdx], list[next]);
    return next;
}

std::vector<float> MissingPiecesModel::RowXs(int n) {
    std::vector<float> xs;
    for (int k = 0; k < n; ++k) xs.push_back(-kSpacing / 2 * static_cast<float>(n - 1) + kSpacing * k);
    return xs;
}

std::vector<eng::Vec2> MissingPiecesModel::QuestionSlots(int n) {
    std::vector<eng::Vec2> slots;
    auto row = [&](int count, float y) {
        for (float px : RowXs(count)) slots.push_back({px, y});
    };
    if (n <= 4) {
        row(n, kRowY);
    } else {
        row(3, kTopRowY);
        row(n - 3, kRowY);
    }
    return slots;
}

void MissingPiecesModel::InitRun(int xIn, int yIn, bool isTutorial, int paletteSize) {
    x = xIn;
    missing = yIn;
    tutorial = isTutorial;
    symbols = std::string(kSymbols);
    questionPieceCount = tutorial ? x : x + 1;
    answerOptionCount = questionPieceCount - missing;
    // Room is made for the run's longest question: outside a tutorial, x = 3 with one missing
    // gives ids 0 to 3 for memorising and 4 to 6 as wrong choices. Prepare sets questionPieceCount
    // again for each question.
    tiles.assign(static_cast<size_t>(questionPieceCount + answerOptionCount), Tile{});
    questionPieces.clear();
    answerOptions.clear();
    for (int t = 0; t < questionPieceCount; ++t) questionPieces.push_back(t);
    for (int t = 0; t < answerOptionCount; ++t) answerOptions.push_back(questionPieceCount + t);
    correctAnswers.clear();
    choices.clear();
    missingTiles.clear();
    palette.clear();
    for (int c = 0; c < paletteSize; ++c) palette.push_back(c);
}

int MissingPiecesModel::Prepare(int qi, int numberOfQuestions, double gameTime, eng::Random& random) {
    currentCorrectCount = 0;
    correctAnswers.clear();
    choices.clear();
    Shuffle(symbols, -1, gameTime, random);
    Shuffle(palette, -1, gameTime, random);
    lastSymbolIdx = 0;

    questionPieceCount = x;
    if (!tutorial && static_cast<float>(qi) >= static_cast<float>(numberOfQuestions) * 0.5f)
        ++questionPieceCount;

    Shuffle(questionPieces, questionPieceCount, gameTime, random);
    missingTiles.assign(questionPieces.begin(), questionPieces.begin() + missing);
    std::string log = "correct answers set to: ";
    for (int t : missingTiles) {
        correctAnswers.push_back(t);
        tiles[static_cast<size_t>(t)].symbol = symbols[static_cast<size_t>(lastSymbolIdx++)];
        log += std::string(1, tiles[static_cast<size_t>(t)].symbol) + " ";
    }
    eng::Log::Info(log);

    // The missing tiles were just cut from the front of the list, so a second shuffle is needed to
    // spread them over the slots.
    Shuffle(questionPieces, questionPieceCount, gameTime, random);
    if (random.Range(0, 10) > 4)
        lastQuestionIdx = RandomizeSlot(questionPieces, missingTiles[0], lastQuestionIdx, questionPieceCount);

    for (int j = 0; j < questionPieceCount; ++j) {
        Tile& tile = tiles[static_cast<size_t>(questionPieces[static_cast<size_t>(j)])];
        tile.color = palette[static_cast<size_t>(j) % palette.size()];
        if (!IsMissing(questionPieces[static_cast<size_t>(j)]))
            tile.symbol = symbols[static_cast<size_t>(lastSymbolIdx + j)];
    }
    lastSymbolIdx = questionPieceCount + 1;
    return questionPieceCount;
}

std::vector<int> MissingPiecesModel::ReturningTiles(double gameTime, eng::Random& random) {
    std::erase_if(questionPieces, [&](int t) { return IsMissing(t); });
    // Prepare reorders only the first questionPieceCount entries, so after the erase the first
    // `back` entries are the memorised tiles that return. A tile sitting this question out stays
    // behind them.
    const int back = questionPieceCount - missing;
    Shuffle(questionPieces, back, gameTime, random);
    return {questionPieces.begin(), questionPieces.begin() + back};
}

std::vector<int> MissingPiecesModel::PlaceChoices(double gameTime, eng::Random& random) {
    const int count = choiceCount();
    for (int t : missingTiles) {
        // Each insertion lands low enough that later ones cannot push a missing tile out of the
        // first `count` entries: with count 3 and two missing, both go in at slot 0 and end up in
        // slots 0 and 1.
        const int at = random.Range(0, count - missing);
        answerOptions.insert(
            answerOptions.begin() + std::clamp(at, 0, static_cast<int>(answerOptions.size())), t);
    }
    Shuffle(answerOptions, count, gameTime, random);
    if (random.Range(0, 10) > 4)
        lastAnswerIdx = RandomizeSlot(answerOptions, missingTiles[0], lastAnswerIdx, count);
    choices.assign(answerOptions.begin(), answerOptions.begin() + count);
    for (int s = 0; s < count; ++s) {
        const int t = choices[static_cast<size_t>(s)];
        if (IsMissing(t)) continue;
        tiles[static_cast<size_t>(t)].color = palette[static_cast<size_t>(s) % palette.size()];
        tiles[static_cast<size_t>(t)].symbol = symbols[static_cast<size_t>(lastSymbolIdx + s)];
    }
    return choices;
}

MissingPiecesModel::Tap MissingPiecesModel::Choose(int tile) {
    if (InQuestion(tile) || std::find(choices.begin(), choices.end(), tile) == choices.end())
        return Tap::Ignored;
    auto it = std::find(correctAnswers.begin(), correctAnswers.end(), tile);
    if (it == correctAnswers.end()) {
        currentCorrectCount = -1;
        return Tap::Wrong;
    }
    ++currentCorrectCount;
    correctAnswers.erase(it);
    std::erase(answerOptions, tile);
    // Once back in questionPieces, the tile fails the first check above, so a second tap on it is
    // ignored.
    questionPieces.push_back(tile);
    return Tap::Found;
}

void MissingPiecesModel::Reset() {
    // Found tiles were already moved back by Choose, so only the unfound are handled. Erasing from
    // both lists first avoids a duplicate id, whichever list the tile was in when the question
    // ended.
    for (int t : correctAnswers) {
        std::erase(questionPieces, t);
        std::erase(answerOptions, t);
        questionPieces.push_back(t);
    }
    choices.clear();
}

bool MissingPiecesModel::IsMissing(int tile) const {
    return std::find(missingTiles.begin(), missingTiles.end(), tile) != missingTiles.end();
}

bool MissingPiecesModel::InQuestion(int tile) const {
    return std::find(questionPieces.begin(), questionPieces.end(), tile) != questionPieces.end();
}

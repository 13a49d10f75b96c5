/*
 * Builds each riddle as numbers first and text second, then holds it while one tap is taken and
 * judged. StartRun and SetLook supply what Prepare reads; Prepare replaces the question, forgets
 * the old tap and opens the model. The first valid Tap or a Close ends input, and the judging
 * compares the tapped choice with the stored answer.
 */
#include "minigames/numbers/riddle1/RiddleModel.h"

#include <algorithm>
#include <cstdio>

#include "minigames/kit/Catalogue.h"
#include "minigames/numbers/math/QuorvelMath.h"
#include "platform/engine/Log.h"

namespace Mindolo::MiniGamesCollection::Numbers {

RiddleModel::Settings RiddleModel::FromCatalogue(int x, int z) {
    Settings s;
    s.unknowns = Quorvel::QuorvelMath::Clamp(x, 1, 3);
    // At the limit the largest total is 3 × 26000 × 26001 = 2,028,078,000, which still fits an
    // int.
    s.maxNumberRange = gamekit::CatalogueValue(kKey, "z", z, std::min(z, kMaxNumberRange));
    return s;
}

uint8_t RiddleModel::ToByte(float f) {
    return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255);
}

std::string RiddleModel::ColorToRGBHex(Rgb c) {
    // Six digits and the closing zero. Rgb{1, 0.5, 0} gives FF7F00, as 127.5 is cut to 127.
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", ToByte(c.r), ToByte(c.g), ToByte(c.b));
    return text;
}

void RiddleModel::SetLook(std::vector<Rgb> dotColors, bool suits) {
    // Prepare takes remainders by the colour count, so the list must not be empty.
    if (dotColors.empty()) {
        eng::Log::Warning("[VESK] " + std::string(kKey) +
                          ": the template has no symbol colours; black is used");
        dotColors.push_back(Rgb{});
    }
    dotColors_ = std::move(dotColors);
    suits_ = suits;
}

const RiddleModel::Question& RiddleModel::Prepare(int i, eng::Random& random) {
    tapped_ = -1;
    const int n = std::clamp(settings_.unknowns, 1, 3);
    const int z = settings_.maxNumberRange;
    Question q;
    for (int k = 0; k < n; ++k) q.values.push_back(random.Range(1, z + 1));
    q.coefficients.assign(n + 1, std::vector<int>(n));
    for (int j = 0; j <= n; ++j) {
        for (int k = 0; k < n; ++k) {
            int c = random.Range(2, z + 1);
            // A symbol never has the same coefficient in two neighbouring rows, so the last line
            // can't just repeat the one above. The step up can reach z + 1: with z = 8, an 8 under
            // an 8 becomes 9.
            if (j > 0 && c == q.coefficients[j - 1][k]) ++c;
            q.coefficients[j][k] = c;
        }
    }

    const int colorCount = static_cast<int>(dotColors_.size());
    const int a = random.Range(0, colorCount);
    const auto& shapes = suits_ ? kSuits : kLetters;
    std::vector<std::string> symbol(n);
    for (int k = 0; k < n; ++k) {
        // A non-negative remainder: the index falls below 0 from question 21 on.
        const int color = (((k + a - i + 20) % colorCount) + colorCount) % colorCount;
        q.symbolColor.push_back(color);
        // At most three symbols share four shapes, so their shapes differ even where colours
        // repeat. For i = 3, symbol 0 gets shape 3 and symbol 1 gets shape 0.
        q.symbolShape.emplace_back(shapes[((k + i) % 4 + 4) % 4]);
        symbol[k] = "[" + ColorToRGBHex(dotColors_[color]) + "]" + q.symbolShape.back() + "[000000]";
    }

    q.text = "[000000]";
    for (int j = 0; j <= n; ++j) {
        // Row 0 gives the first value alone and each later row adds one new symbol, so the riddle
        // can be solved from the top down. Three symbols give {0}, {0, 1}, {1, 2} and then {0, 1,
        // 2}; one symbol gives {0} twice.
        std::vector<int> columns;
        if (j == 0) {
            columns = {0};
        } else if (j < n) {
            columns = {j - 1, j};
        } else {
            for (int k = 0; k < n; ++k) columns.push_back(k);
        }
        int64_t total = 0;
        for (size_t t = 0; t < columns.size(); ++t) {
            const int k = columns[t];
            if (t > 0) q.text += " + ";
            q.text += std::to_string(q.coefficients[j][k]) + "×" + symbol[k];
            total += static_cast<int64_t>(q.coefficients[j][k]) * q.values[k];
        }
        q.columns.push_back(columns);
        q.rowTotals.push_back(static_cast<int>(total));
        q.text += j < n ? " = " + std::to_string(total) + "\n" : std::string(" = [ff0000]?");
    }
    q.answer = q.rowTotals.back();

    // The draw decides which button is right: answer 20 with draw 2 offers 18 to 21. The answer is
    // at least 2, so after lowest is raised to 1 the choices 1 to 4 still contain it.
    int lowest = q.answer - random.Range(0, kAnswerCount);
    if (lowest <= 0) lowest = 1;
    for (int k = 0; k < kAnswerCount; ++k) q.answers[k] = lowest + k;

    // The returned reference shows this question until the next Prepare overwrites it.
    question_ = std::move(q);
    open_ = true;
    return question_;
}

bool RiddleModel::Tap(int button) {
    if (!IsOpen() || button < 0 || button >= kAnswerCount) return false;
    tapped_ = button;
    return true;
}

int RiddleModel::CorrectButton() const {
    for (int k = 0; k < kAnswerCount; ++k)
        if (question_.answers[k] == question_.answer) return k;
    return -1;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers

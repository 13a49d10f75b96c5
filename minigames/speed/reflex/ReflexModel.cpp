/*
 * Draws the questions of both games from the settings and the caller's generator. Each Prepare
 * picks a number unlike the previous one where it can, writes the top expression, then builds what
 * it is compared with. Forms that come back empty are retried with other codes, and the compared
 * texts fall back to plain digits. The previous number and the answer streak carry over between
 * calls.
 */
#include "minigames/speed/reflex/ReflexModel.h"

#include "minigames/kit/Catalogue.h"

ReflexSettings ReflexSettings::FromCatalogue(std::string_view key, int z, const std::string& a,
                                             const std::string& b, bool bottomRequired) {
    ReflexSettings s;
    s.maxNumberRange = gamekit::ClampValue(key, "z", z, 2, kMaxRange);
    s.topCodes = gamekit::CatalogueText(key, "a", a, "n");
    s.bottomCodes = bottomRequired ? gamekit::CatalogueText(key, "b", b, "n") : b;
    return s;
}

namespace reflex {

int DrawNumber(eng::Random& random, int maxRange, int& prev) {
    int n = random.Range(1, maxRange);
    // The cap matters for maxRange 2, where 1 is the only possible number and the loop would
    // otherwise never end.
    for (int draws = 1; n == prev && draws < kNumberDraws; ++draws) n = random.Range(1, maxRange);
    prev = n;
    return n;
}

std::string TopText(int n, const std::string& codes, eng::Random& random, const ReflexForm& form) {
    const int len = static_cast<int>(codes.size());
    if (len == 0) return {};
    for (int j = 0; j < kTopTries; ++j) {
        const int r = random.Range(0, len);
        std::string text = form(n, codes[(j + r) % len]);
        if (!text.empty()) return text;
    }
    return {};
}

}  // namespace reflex

void ReflexModel::StartRun() {
    prevCorrectAnswer = -3;
    correctAnswer = -2;
    answerRepeat = 0;
}

const ReflexModel::Question& ReflexModel::Prepare(int qi, const ReflexSettings& s, eng::Random& random,
                                                  const ReflexForm& form) {
    Question q;
    const int range = s.maxNumberRange;
    q.n = reflex::DrawNumber(random, range, prevNumber);
    q.top = reflex::TopText(q.n, s.topCodes, random, form);

    bool equal = qi > 0 && random.Value() <= 0.5f;
    if ((equal ? 1 : 0) == prevCorrectAnswer) {
        // Four equal answers in a row are the most that can occur: the first leaves the count at
        // 0, the next three raise it to 3, and a fifth would make it 4 and is flipped.
        if (++answerRepeat > kMaxRepeats) {
            equal = !equal;
            answerRepeat = 0;
        }
    } else {
        answerRepeat = 0;
    }
    correctAnswer = prevCorrectAnswer = equal ? 1 : 0;
    q.equal = equal;
    // Both below the range, which is far below the int limit, so the sum cannot overflow.
    q.m = equal ? q.n : (q.n + random.Range(1, range)) % range;

    const std::string& codes = s.bottomCodes;
    const int len = static_cast<int>(codes.size());
    if (qi > 0 && len > 0) {
        for (int k = 0; k < kBottomTries; ++k) {
            const int sIdx = random.Range(1, len);
            q.bottom = form(q.m, codes[(qi + sIdx + k) % len]);
            // An equal pair with identical texts would give the answer away, so another code is
            // tried.
            if (!q.bottom.empty() && !(equal && q.bottom == q.top)) break;
        }
    }
    if (q.bottom.empty()) q.bottom = std::to_string(q.m);
    q_ = q;
    return q_;
}

const Reflex2Model::Question& Reflex2Model::Prepare(int qi, const ReflexSettings& s, eng::Random& random,
                                                    const ReflexForm& form) {
    Question q;
    q.n = reflex::DrawNumber(random, s.maxNumberRange, prevNumber);
    q.top = reflex::TopText(q.n, s.topCodes, random, form);

    const int b = random.Range(0, kTiles);
    // Puts n on tile b unless the first number would fall below 1: n = 2 with b = 3 starts at 1,
    // and n sits on tile 1 instead.
    const int start = q.n - b > 0 ? q.n - b : 1;
    const std::string& codes = s.bottomCodes;
    const int len = static_cast<int>(codes.size());
    const int c = random.Range(1, len);
    for (int l = 0; l < kTiles; ++l) {
        const int value = start + l;
        q.answers[l] = value;
        if (value == q.n) q.rightTile = l;
        std::string text;
        for (int t = 0; t < kTileTries && len > 0; ++t) {
            text = form(value, codes[(qi + c + l + t) % len]);
            if (!text.empty() && text != q.top) break;
        }
        q.texts[l] = text.empty() ? std::to_string(value) : text;
    }
    q_ = q;
    return q_;
}

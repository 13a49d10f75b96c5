/*
 * Makes dot patterns whose count is a x b + c, and the answers to choose from. Prepare draws a
 * shape until its count suits the settings and differs from the previous one, then PlaceDots gives
 * the dots their positions and the answers are laid out around the count. Tap records a choice and
 * IsCorrect compares it with the count. StartRun has to set the settings first, as both the
 * difficulty and the range come from them.
 */
#include "minigames/numbers/dotcount/CountDotsModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/engine/Log.h"

namespace Mindolo::MiniGamesCollection::Numbers {

namespace {

// Random's integer upper end is exclusive, hence the + 1. A reversed range gives `from` without
// drawing.
int DrawInclusive(eng::Random& random, int from, int to) {
    return to < from ? from : random.Range(from, to + 1);
}

bool Contains(const std::string& text, char c) {
    return text.find(c) != std::string::npos;
}

}  // namespace

int CountDotsModel::LayoutParameter(int difficulty) {
    // Difficulty 0 gives 0, 1 gives 3, and 2 or more gives 4; the values 1 and 2 do not occur.
    return std::clamp(3 * difficulty, 0, 4);
}

// The last count is kept, so the first question of a new run also avoids repeating it. Clearing
// loggedFallback_ allows one fallback warning per run.
void CountDotsModel::StartRun(const Settings& settings) {
    settings_ = settings;
    loggedFallback_ = false;
    open_ = false;
}

// Draws only the three numbers: a groups of b dots, with c dots added or, when negative, taken
// away. The ranges keep the count at 2 or more, which the answer placement in Prepare relies on.
CountDotsModel::Shape CountDotsModel::DrawShape(Layout layout, int d, eng::Random& random) const {
    Shape s;
    const std::string& extras = settings_.extras;
    switch (layout) {
        case Layout::Block: {
            s.a = DrawInclusive(random, 2, d + 2);
            s.b = d > 0 ? DrawInclusive(random, 2, 5) : DrawInclusive(random, 1, 5);
            if (!extras.empty()) {
                // The extra dots never make or remove a whole row. With b = 4 and both signs
                // allowed, c is -3 to 3, since the upper end is exclusive.
                const int lo = Contains(extras, '-') ? 1 - s.b : 0;
                const int hi = Contains(extras, '+') ? s.b : 0;
                s.c = random.Range(lo, hi);
            }
            break;
        }
        case Layout::RepeatedColumns:
            s.a = DrawInclusive(random, 2, d + 2);
            s.b = d > 0 ? DrawInclusive(random, 3, 5) : DrawInclusive(random, 2, 5);
            break;
        case Layout::Circle:
            s.a = d > 1 ? DrawInclusive(random, 2, 6) : DrawInclusive(random, 2, 4);
            s.b = d > 1 ? DrawInclusive(random, 2, 3) : DrawInclusive(random, 1, 3);
            s.c = Contains(extras, '+') ? DrawInclusive(random, 0, d + 1) : 0;
            break;
        case Layout::Mirror:
            s.a = DrawInclusive(random, 2, 4);
            s.b = DrawInclusive(random, 1, d + 2);
            break;
    }
    return s;
}

const CountDotsModel::Question& CountDotsModel::Prepare(int questionIndex, eng::Random& random) {
    tapped_ = -1;
    prevNumber_ = newNumber_;
    const int d = LayoutParameter(settings_.difficulty);
    // The index cycles through the four layouts; the second modulo keeps a negative index in
    // range, so -1 gives 3.
    const Layout layout = static_cast<Layout>(((questionIndex % 4) + 4) % 4);

    // Only a, b and c decide the count, so the dots are made once, for the shape that fits.
    Shape shape;
    bool fits = false;
    for (int i = 0; i < kFittingTries && !fits; ++i) {
        shape = DrawShape(layout, d, random);
        const int count = shape.c + shape.a * shape.b;
        fits = count != prevNumber_ && count >= settings_.minCount && count <= settings_.maxCount;
    }
    if (!fits) {
        if (!loggedFallback_) {
            loggedFallback_ = true;
            eng::Log::Warning("[VESK] " + std::string(kKey) + ": catalogue x " +
                              std::to_string(settings_.minCount) + " and y " +
                              std::to_string(settings_.maxCount) +
                              " leave no new count for this pattern; counts outside them are used");
        }
        // The second round gives up the count range but still looks for a count other than the
        // last. If no try finds one, the last shape drawn stands.
        for (int i = 0; i < kFittingTries && !fits; ++i) {
            shape = DrawShape(layout, d, random);
            fits = shape.c + shape.a * shape.b != prevNumber_;
        }
    }

    question_ = Question{};
    question_.index = questionIndex;
    question_.layout = layout;
    question_.a = shape.a;
    question_.b = shape.b;
    question_.c = shape.c;
    question_.count = newNumber_ = shape.c + shape.a * shape.b;
    PlaceDots(random);

    int o = random.Range(0, kAnswerCount);
    // The answers are consecutive and must start at 1 or higher. For a count of 2, an offset of 2
    // would start them at 0, so it becomes 1 and they start at 1. The offset only shrinks here, so
    // it remains a valid button index.
    if (newNumber_ - o <= 0) o = newNumber_ - 1;
    for (int j = 0; j < kAnswerCount; ++j) question_.answers[j] = newNumber_ - o + j;
    question_.correctButton = o;
    open_ = true;
    return question_;
}

void CountDotsModel::PlaceDots(eng::Random& random) {
    Question& q = question_;
    const int a = q.a, b = q.b, c = q.c;
    if (q.layout == Layout::Block || q.layout == Layout::Mirror) q.hintAxes[2] = true;
    if (q.layout == Layout::Circle && a >= 2 && a - 2 < kHintAxisCount) q.hintAxes[a - 2] = true;

    // A negative c does not shorten the list: the dots taken away are still placed, only faded, so
    // the list can be longer than the count.
    q.dots.resize(c > 0 ? a * b + c : a * b);
    for (Dot& dot : q.dots) dot.revealDelay = random.Range(0.0f, kRevealMaxDelay);

    switch (q.layout) {
        case Layout::Block: {
            for (int i = 0; i < a; ++i) {
                for (int j = 0; j < b; ++j) {
                    // Centres the row on 0 with steps of 60: b = 4 gives x = -90, -30, 30 and 90.
                    q.dots[j + i * b].x = (j - (b - 1) / 2.0f) * 60;
                    q.dots[j + i * b].y = (i - (a - 1) / 2.0f) * 60;
                }
            }
            for (int k = 0; k < c; ++k) {
                q.dots[a * b + k].x = (k - (c - 1) / 2.0f) * 60;
                // The extra dots form one more row past the last: with a = 3 the full rows are at
                // -60, 0 and 60, and this one is at 120.
                q.dots[a * b + k].y = (a - (a - 1) / 2.0f) * 60;
            }
            if (c < 0) {
                const int g = random.Range(b, a * b / 2);
                // Fades -c dots in list order, so the run can cross a row's end. With a = 4, b =
                // 3, c = -2 and g = 5, dots 5 and 6 fade: the last of one row and the first of the
                // next.
                for (int k = g; k < g - c && k < a * b; ++k) q.dots[k].alpha = kFadedAlpha;
            }
            break;
        }
        case Layout::RepeatedColumns: {
            const float s = 500.0f / a;
            // The highest 50-wide column a copy may use within its share of the width. With a = 4
            // the share is 125, so m is 1 and the columns are 0 and 1.
            const int m = static_cast<int>(s / 50) - 1;
            int column = m / 2;
            for (int r = 0; r < b; ++r) {
                // Drawn once per row and shared by all a copies, which makes them identical; the
                // path shifts by at most one column from row to row.
                column = std::clamp(column + DrawInclusive(random, -1, 1), 0, std::max(m, 0));
                for (int j = 0; j < a; ++j) {
                    q.dots[r + j * b].x = -200 + 50.0f * column + j * s;
                    q.dots[r + j * b].y = -50 + 50.0f * r;
                }
            }
            break;
        }
        case Layout::Circle: {
            std::array<float, 6> radius{};
            radius[0] = 1;
            // Each radius is at least the one before, so the dots of a group never step inwards as
            // p grows.
            for (int k = 1; k < 6; ++k) radius[k] = radius[k - 1] + 0.3f * random.Value();
            const float u = random.Value();
            for (int qs = 0; qs < a; ++qs) {
                for (int p = 0; p < b; ++p) {
                    // Groups start 1/a of a turn apart, and the factor 0.7 keeps a group's dots
                    // within part of that share, leaving a gap before the next group. The random u
                    // turns the whole figure.
                    const float t =
                        6.28f * (u + 0.7f * p / static_cast<float>(a * b) + qs / static_cast<float>(a));
                    const float r = 160 * radius[std::min(p, 5)];
                    q.dots[p + qs * b].x = r * std::cos(t);
                    q.dots[p + qs * b].y = r * std::sin(t);
                }
            }
            // Two or more extra dots are spread evenly on an inner circle, a third of the 160 base
            // radius; a single one keeps the default position of Dot.
            if (c >= 2) {
                for (int k = 0; k < c; ++k) {
                    q.dots[a * b + k].x = 53.333332f * std::cos(6.28f * k / c);
                    q.dots[a * b + k].y = 53.333332f * std::sin(6.28f * k / c);
                }
            }
            break;
        }
        case Layout::Mirror: {
            static constexpr int kSign[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
            std::array<bool, 4> used{true, true, true, true};
            if (a <= 3) {
                const int empty = random.Range(0, 4);
                used[empty] = false;
                // An offset of 1 to 3 cannot land on the quadrant already emptied: 3 with an
                // offset of 2 empties quadrant 1.
                if (a == 2) used[(empty + DrawInclusive(random, 1, 3)) % 4] = false;
            }
            const bool transposed = b < 5 && random.Value() <= 0.5f;
            const int m = static_cast<int>((500.0f / a) / 50) - 1;
            int column = m / 2;
            for (int n = 0; n < b; ++n) {
                column = std::clamp(column + DrawInclusive(random, -1, 1), 0, std::max(m, 0));
                // The + 1 keeps every dot at least 50 from both axes, so mirrored dots cannot meet
                // on them.
                const float u = (column + 1) * 50.0f, v = (n + 1) * 50.0f;
                const float px = transposed ? u : v, py = transposed ? v : u;
                int k = 0;
                for (int quadrant = 0; quadrant < 4; ++quadrant) {
                    if (!used[quadrant]) continue;
                    // k counts the used quadrants, not all four, so the list fills without holes:
                    // with quadrants 0 and 3 in use, their dots start at 0 and b.
                    const int index = n + k * b;
                    if (index < static_cast<int>(q.dots.size())) {
                        q.dots[index].x = px * kSign[quadrant][0];
                        q.dots[index].y = py * kSign[quadrant][1];
                    }
                    ++k;
                }
            }
            break;
        }
    }
}

bool CountDotsModel::Tap(int button) {
    if (!IsOpen() || button < 0 || button >= kAnswerCount) return false;
    tapped_ = button;
    return true;
}

bool CountDotsModel::IsCorrect() const {
    // tapped_ is -1 until a tap is accepted, so an unanswered question is not correct and the
    // lookup is never made with -1.
    return tapped_ >= 0 && question_.answers[tapped_] == question_.count;
}

std::string CountDotsModel::ColorHintText() const {
    const int a = question_.a, b = question_.b, c = question_.c;
    // With one factor 1 and no extra dots, the text would be the answer itself, so no hint is
    // given.
    if (c == 0 && (a == 1 || b == 1)) return {};
    std::string text;
    if (a == 1)
        text = "[ff0000]" + std::to_string(b);
    else if (b == 1)
        text = "[ff0000]" + std::to_string(a);
    else
        text = "[000000]" + std::to_string(a) + " [000000]x [ff0000]" + std::to_string(b);
    if (c > 0) text += " [000000]+ [00ff00]" + std::to_string(c);
    // The sign is already in the text, so c is negated: a = 3, b = 4 and c = -2 reads 3 x 4 - 2,
    // apart from the colour codes.
    if (c < 0) text += " [000000]- [808080]" + std::to_string(-c);
    return text;
}

}  // namespace Mindolo::MiniGamesCollection::Numbers

/*
 * Produces repeatable pseudo-random integers and floats from a 64-bit state and a per-seed
 * increment. NextU32 is the one step that advances the state; the Range overloads, Value and the
 * SeededGenerator methods build on its 32-bit results, so the same seed and the same sequence of
 * calls give the same values. PerlinNoise stands apart: it hashes lattice points through a fixed
 * permutation table and touches no generator state.
 */
#include "platform/engine/Random.h"

#include <cmath>

namespace eng {

// The first step turns the zero state into inc_, and the second mixes in the seed added between
// them. Changing this order changes the sequence that a seed gives.
void Random::Seed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through all 2^64 values. The shift drops the
    // seed's top bit, which still reaches state_ through the xor below.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed ^ 0xda3e39cb94b95bdbULL;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The top five bits of the old state give a rotation of 0 to 31. The mask turns a left shift
    // of 32, undefined for a 32-bit value, into 0 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

int Random::Range(int a, int b) {
    if (a >= b) return a;
    // Widened first because b - a can overflow an int. An empty range has already returned without
    // using a draw.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Lemire's unbiased bounded draw.
    uint64_t m = static_cast<uint64_t>(NextU32()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span: for a span of 6 it is 4, so low values 0 to 3 are redrawn. It is
        // below span, so the division is needed only when low is too.
        uint32_t threshold = static_cast<uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            m = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<int64_t>(m >> 32));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps reaches both 0 and 1 exactly.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) {
    float v = a + (b - a) * Value();
    // Rounding in the sum can step just past an end, so the result is clamped, whichever way round
    // the ends are given.
    if (a <= b) return v < a ? a : (v > b ? b : v);
    return v > a ? a : (v < b ? b : v);
}

namespace {
const unsigned char kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};
int P(int i) {
    return kPerm[i & 255];
}
// Runs from 0 to 1 with zero slope at both ends, so neighbouring noise cells join without a
// crease; 0.5 gives 0.5.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}
}  // namespace

float Random::PerlinNoise(float x, float y) {
    const float fx = std::floor(x), fy = std::floor(y);
    // Masking repeats the pattern every 256 units and also handles negatives: x = -0.25 gives cell
    // 255 and dx = 0.75.
    const int xi = static_cast<int>(static_cast<long long>(fx) & 255);
    const int yi = static_cast<int>(static_cast<long long>(fy) & 255);
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    const int aa = P(P(xi) + yi), ab = P(P(xi) + yi + 1), ba = P(P(xi + 1) + yi), bb = P(P(xi + 1) + yi + 1);
    const float x1 = Grad(aa, dx, dy) + u * (Grad(ba, dx - 1, dy) - Grad(aa, dx, dy));
    const float x2 = Grad(ab, dx, dy - 1) + u * (Grad(bb, dx - 1, dy - 1) - Grad(ab, dx, dy - 1));
    const float n = x1 + v * (x2 - x1);  // in [-1, 1] for these gradients
    float r = (n + 1.0f) * 0.5f;
    return r < 0 ? 0 : (r > 1 ? 1 : r);
}

int SeededGenerator::Next() {
    return static_cast<int>(rng_.NextU32() % 2147483647u);
}

int SeededGenerator::Next(int maxExclusive) {
    return maxExclusive <= 0 ? 0 : rng_.Range(0, maxExclusive);
}

int SeededGenerator::Next(int minInclusive, int maxExclusive) {
    return rng_.Range(minInclusive, maxExclusive);
}

double SeededGenerator::NextDouble() {
    // One draw fills bits 21 to 52 and the other bits 0 to 20, making 53 bits, which a double
    // holds exactly. The largest quotient therefore stays below 1.
    uint64_t bits = (static_cast<uint64_t>(rng_.NextU32()) << 21) ^ (rng_.NextU32() >> 11);
    return static_cast<double>(bits & ((1ULL << 53) - 1)) / static_cast<double>(1ULL << 53);
}

}  // namespace eng

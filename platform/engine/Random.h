// The shared random source and the seeded class-library style generator. Both are plain
// value types, so models and generators take them by reference and stay engine-free.
#pragma once

#include <cstdint>

namespace eng {

// PCG32. Integers in [a, b) (a >= b gives a); floats in [a, b] with both ends included.
class Random {
  public:
    explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    int Range(int a, int b);
    float Range(float a, float b);
    // A float in [0, 1], both ends included.
    float Value();
    // 2-D gradient noise in [0, 1]; a fixed function of (x, y), independent of the stream.
    static float PerlinNoise(float x, float y);

  private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

// A generator in the style of the class library's seeded random: Next() in [0, 2^31 - 1),
// Next(max) in [0, max), Next(min, max) in [min, max), NextDouble() in [0, 1).
class SeededGenerator {
  public:
    explicit SeededGenerator(int seed)
        : rng_(static_cast<uint64_t>(static_cast<uint32_t>(seed)) * 2654435761ULL + 1) {}
    int Next();
    int Next(int maxExclusive);
    int Next(int minInclusive, int maxExclusive);
    double NextDouble();

  private:
    Random rng_;
};

}  // namespace eng

/*
 * These tests render each sound effect and music loop to mono float samples and check properties
 * of the signal, not exact waveforms. One helper reduces a buffer to peak, loudness and last
 * audible moment, and the clip and music tests hold those against bounds and the tables' stated
 * lengths. Names from the tables drive the loops, so a new entry is covered without editing the
 * test. The remaining cases cover aliases, rejected input and conversion to 16-bit output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/render/Synth.h"

namespace {

struct Level {
    float peak = 0;
    double rms = 0;
    double lastAudible = 0;  // seconds: the last sample above 1% of full scale
};

Level Measure(const std::vector<float>& s, int rate) {
    Level l;
    double sum = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        l.peak = std::max(l.peak, std::fabs(s[i]));
        sum += double(s[i]) * s[i];
        // Stays 0 if no sample exceeds 0.01, so a silent buffer fails the length check below. At
        // 44100 Hz, index 22050 gives 0.5 s.
        if (std::fabs(s[i]) > 0.01f) l.lastAudible = double(i) / rate;
    }
    // The guard avoids dividing zero by zero, which would yield NaN.
    l.rms = s.empty() ? 0 : std::sqrt(sum / s.size());
    return l;
}

TEST(Synth, EveryClipSoundsForItsWholeLength) {
    std::set<std::string> names;
    for (int rate : {44100, 22050}) {
        for (const auto& info : render::ClipTable()) {
            SCOPED_TRACE(std::string(info.name) + " at " + std::to_string(rate));
            // Both rates insert the same names, and the set drops repeats, so its final size
            // equals the table's only if no two entries share a name.
            names.insert(std::string(info.name));
            auto pcm = render::SynthesizeClip(info.name, rate);
            ASSERT_EQ(pcm.size(), size_t(std::llround(info.seconds * rate)));
            Level l = Measure(pcm, rate);
            EXPECT_GT(l.peak, 0.5f);
            EXPECT_LE(l.peak, 1.0f);
            EXPECT_GT(l.rms, 0.02);
            // Sound reaches into the last part of the clip, so the stated length is the heard one.
            EXPECT_GT(l.lastAudible, info.seconds * 0.6);
        }
    }
    EXPECT_EQ(names.size(), render::ClipTable().size()) << "clip names must be distinct";
    for (const char* needed : {"tick", "beep", "buzz", "chime", "swoosh", "click", "pop", "correct",
                               "mistake", "countdown", "tutorial", "fanfare"})
        EXPECT_TRUE(names.count(needed)) << needed;
}

TEST(Synth, TheScreensSoundNamesStandForClips) {
    for (const auto& alias : render::ClipAliases()) {
        SCOPED_TRACE(std::string(alias.name));
        EXPECT_EQ(render::ResolveClip(alias.name), alias.clip);
        EXPECT_EQ(render::SynthesizeClip(alias.name), render::SynthesizeClip(alias.clip));
        EXPECT_FALSE(render::SynthesizeClip(alias.name).empty());
    }
    EXPECT_EQ(render::ResolveClip("chime"), "chime");
}

TEST(Synth, MusicLoopsAreAudibleAndJoinWithoutAClick) {
    ASSERT_EQ(render::MusicTable().size(), 2u);
    for (const auto& info : render::MusicTable()) {
        SCOPED_TRACE(std::string(info.name));
        const int rate = 44100;
        auto pcm = render::SynthesizeMusic(info.name, rate);
        ASSERT_EQ(pcm.size(), size_t(std::llround(info.seconds * rate)));
        Level l = Measure(pcm, rate);
        EXPECT_GT(l.rms, 0.05);
        EXPECT_LE(l.peak, 1.0f);
        // The step from the last sample back to the first is no larger than the steps inside.
        float maxStep = 0;
        for (size_t i = 1; i < pcm.size(); ++i) maxStep = std::max(maxStep, std::fabs(pcm[i] - pcm[i - 1]));
        EXPECT_LE(std::fabs(pcm.front() - pcm.back()), maxStep);
        // No silent stretch of a quarter second anywhere in the loop.
        size_t quiet = 0, longestQuiet = 0;
        for (float v : pcm) {
            // Counts consecutive near-silent samples; one louder sample resets the run, so
            // ordinary zero crossings do not add up.
            quiet = std::fabs(v) < 0.005f ? quiet + 1 : 0;
            longestQuiet = std::max(longestQuiet, quiet);
        }
        EXPECT_LT(longestQuiet, size_t(rate / 4));
    }
}

TEST(Synth, UnknownNamesGiveNothing) {
    EXPECT_TRUE(render::SynthesizeClip("no such clip").empty());
    // "tick" is a valid clip name, yet the music lookup must not find it.
    EXPECT_TRUE(render::SynthesizeMusic("tick").empty());
    // A known name with a rate of 0 also gives an empty buffer.
    EXPECT_TRUE(render::SynthesizeClip("tick", 0).empty());
}

TEST(Synth, InterleavingCopiesTheSignalAndClampsIt) {
    std::vector<float> mono = {0.0f, 1.0f, -1.0f, 2.0f, -0.5f};
    auto s = render::ToInterleavedS16(mono, 2);
    // Each mono sample appears twice, once per channel. 2.0 is clamped to 1.0 and becomes 32767;
    // -1.0 becomes -32767, not -32768; -0.5 * 32767 = -16383.5 rounds away from zero to -16384.
    std::vector<int16_t> want = {0, 0, 32767, 32767, -32767, -32767, 32767, 32767, -16384, -16384};
    EXPECT_EQ(s, want);
}

}  // namespace

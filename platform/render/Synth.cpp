/*
 * Builds named sound effects and music loops as mono float samples by adding sine notes and
 * filtered noise. A synthesis call looks the name up for its length, makes a zeroed canvas of that
 * length, lets a recipe mix notes into it, then scales the sum to a fixed peak and moves the
 * buffer out. Clips cut off at the end of the canvas, while music wraps its tails to the start so
 * that it loops. Noise starts from a fixed seed, so the same name and rate give the same samples.
 * An unknown name or a rate of zero or less gives an empty vector.
 */
#include "platform/render/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace render {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The seconds fix the canvas size, and the recipes in Clip derive their note lengths from it. A
// name needs both an entry here and a branch in Clip: without the branch it comes out silent,
// without the entry the branch is not reached.
constexpr SoundInfo kClips[] = {
    {"tick", 0.04, "a short high tick, as of a counter"},
    {"click", 0.03, "a dry button click"},
    {"clickSoft", 0.05, "a softer, lower click"},
    {"beep", 0.15, "a plain beep"},
    {"beepHigh", 0.15, "a higher beep"},
    {"beepLow", 0.15, "a lower beep"},
    {"buzz", 0.35, "a low buzz"},
    {"chime", 0.8, "a bright bell"},
    {"chimeLow", 0.9, "a deeper bell"},
    {"swoosh", 0.35, "a rising and falling rush of air"},
    {"swooshShort", 0.2, "a quick swoosh, as of a card turning"},
    {"pop", 0.09, "a pop that falls in pitch"},
    {"bubble", 0.15, "a bubble that rises in pitch"},
    {"correct", 0.5, "two rising bell notes for a right answer"},
    {"mistake", 0.45, "a falling double buzz for a wrong answer"},
    {"countdown", 0.25, "the beep of each count of a countdown"},
    {"countdownGo", 0.5, "the higher, longer beep that ends a countdown"},
    {"tutorial", 1.2, "a short rising jingle that opens a tutorial"},
    {"fanfare", 1.6, "the fanfare of a completed turn"},
    {"defeat", 1.0, "three falling notes for giving up"},
    {"spin", 1.0, "a run of ticks that speeds up, as of a wheel spun"},
    {"walk", 0.16, "a soft metal footstep"},
    {"wallHit", 0.2, "a dull thud against a wall"},
    {"win", 0.7, "a bright three-note rising jingle"},
};

// Resolved in a single step, so the right-hand name must be a clip of the table above and not
// another alias.
constexpr ClipAlias kAliases[] = {
    {"startTurn", "beepHigh"}, {"completedTurn", "fanfare"}, {"gameEnd", "fanfare"},
    {"shfff", "swoosh"},       {"nextPlayerUp", "chime"},    {"reveal", "swooshShort"},
    {"texting", "tick"},       {"beep3", "countdown"},       {"beep2", "countdown"},
    {"beep1", "countdown"},    {"slotMachine", "spin"},      {"slotMachineEnd", "chimeLow"},
    {"flip", "swooshShort"},
};

// Each length must equal the four bars of four beats that Music writes: 16 x 0.625 s = 10 s and 16
// x 0.5 s = 8 s. A longer value would leave a gap at the loop point, a shorter one would fold the
// last bar onto the first.
constexpr SoundInfo kMusic[] = {
    {"music1", 10.0, "a calm loop: C, A minor, F, G at 96 beats a minute"},
    {"music2", 8.0, "a livelier loop: A minor, F, C, G at 120 beats a minute"},
};

// A sine table read with a 32-bit phase keeps start-up synthesis cheap.
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;
// The extra last entry closes the turn, so interpolating from index 4095 can read index 4096
// without a wrap test. The table is filled on the first call.
const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) t[i] = static_cast<float>(std::sin(2 * kPi * i / kTableSize));
        return t;
    }();
    return table;
}

inline float Sine(uint32_t phase) {  // a whole turn is 2^32
    const auto& t = SineTable();
    // The top 12 bits pick the entry and the low 20 bits are the fraction towards the next one. A
    // quarter turn, 0x40000000, gives index 1024 and fraction 0, hence 1.
    const uint32_t i = phase >> (32 - kTableBits);
    const float f = float(phase & ((1u << (32 - kTableBits)) - 1)) * (1.0f / float(1u << (32 - kTableBits)));
    return t[i] + (t[i + 1] - t[i]) * f;
}

// Equal temperament with note 69 at 440 Hz; 12 notes up doubles the frequency, so 81 gives 880 Hz.
// Fractions of a note are allowed.
double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

enum class Timbre { Sine, Bell, Square, Brass, Pluck };

// One sine of a timbre: its frequency as a multiple of the note's, and its level relative to the
// note's amp.
struct Partial {
    double ratio;
    double amp;
    double extraDecay;  // per second, on top of the note's envelope
};

// Higher partials of the bell, brass and pluck die away faster, so those notes grow duller as they
// ring. The square is the odd harmonics at 1/n, cut off after the ninth.
std::vector<Partial> Partials(Timbre t) {
    switch (t) {
        case Timbre::Sine:
            return {{1, 1, 0}};
        case Timbre::Bell:
            return {{1, 1, 0}, {2.76, 0.35, 4}, {5.4, 0.12, 9}};
        case Timbre::Square:
            return {{1, 1, 0}, {3, 1.0 / 3, 0}, {5, 1.0 / 5, 0}, {7, 1.0 / 7, 0}, {9, 1.0 / 9, 0}};
        case Timbre::Brass:
            return {{1, 1, 0}, {2, 0.5, 0}, {3, 0.33, 1}, {4, 0.2, 2}, {5, 0.12, 3}};
        case Timbre::Pluck:
            return {{1, 1, 0}, {2, 0.4, 6}, {3, 0.15, 10}};
    }
    return {{1, 1, 0}};
}

// Times are in seconds and frequencies in Hz. The length includes both attack and release, so
// nothing sounds after start + length.
struct Note {
    double start = 0;
    double length = 0.2;
    double freq = 440;
    double freqEnd = 0;  // a glide to this frequency over the note when > 0
    double amp = 0.5;
    Timbre timbre = Timbre::Sine;
    double attack = 0.005;
    double decay = 0;  // exponential decay per second after the attack
    double release = 0.02;
};

// Writes into a fixed-length buffer; a looping buffer wraps tails round to its start.
class Canvas {
  public:
    Canvas(double seconds, int rate, bool loop)
        : rate_(rate), loop_(loop), s_(static_cast<size_t>(std::llround(seconds * rate)), 0.0f) {}

    int rate() const { return rate_; }
    size_t size() const { return s_.size(); }

    // Mixes by adding, so notes may overlap in any order. In the first music loop the last
    // arpeggio note runs from 9.6875 s to 10.2875 s, and its final 0.2875 s lands on the start.
    // The empty test keeps the modulo from dividing by zero.
    void Add(size_t i, float v) {
        if (i >= s_.size()) {
            if (!loop_ || s_.empty()) return;
            i %= s_.size();
        }
        s_[i] += v;
    }

    // Runs through the whole note once per partial, each with its own envelope and phase, and adds
    // the results to the canvas.
    void Play(const Note& n) {
        const auto partials = Partials(n.timbre);
        const size_t first = static_cast<size_t>(std::llround(n.start * rate_));
        const size_t count = static_cast<size_t>(std::llround(n.length * rate_));
        const size_t attack = std::max<size_t>(1, static_cast<size_t>(n.attack * rate_));
        const size_t release = std::max<size_t>(1, static_cast<size_t>(n.release * rate_));
        const double dt = 1.0 / rate_;
        // The envelope and the glide are stepped by constant factors: no exp or pow per sample.
        const double glide =
            n.freqEnd > 0 ? std::pow(n.freqEnd / n.freq, 1.0 / std::max<size_t>(count, 1)) : 1.0;
        for (const Partial& p : partials) {
            // The factor for one sample: a decay of 90 per second at 44100 Hz gives about 0.998.
            const double fall = std::exp(-(n.decay + p.extraDecay) * dt);
            double env = 0, step = n.freq * p.ratio * dt;
            uint32_t phase = 0;
            for (size_t k = 0; k < count; ++k) {
                // A linear ramp, then decay from the level the ramp reached. With 220 attack
                // samples that is 219/220, just under full.
                env = k < attack ? double(k) / attack : env * fall;
                const size_t left = count - k;
                // The fade is applied to a copy, so env keeps its own decay. It falls to 1/release
                // on the last sample, which avoids a click where the note stops.
                const double shape = left < release ? env * double(left) / release : env;
                Add(first + k, static_cast<float>(n.amp * p.amp * shape * Sine(phase)));
                // The step is in turns per sample and is scaled to 2^32 per turn; unsigned
                // overflow is the wrap to the next turn. The step must stay below 1, that is the
                // partial below the sample rate, for the conversion to be defined.
                phase += static_cast<uint32_t>(step * 4294967296.0);
                // Multiplying gives equal musical intervals in equal times: a glide from 700 to
                // 160 Hz passes about 335 Hz halfway, not 430.
                step *= glide;
            }
        }
    }

    // Noise through a band-pass whose centre follows cutoff(t in [0, 1]); shaped by env(t).
    void Noise(double start, double length, double amp, const std::function<double(double)>& cutoff,
               const std::function<double(double)>& env, double q = 1.5) {
        uint32_t seed = 0x2545f491u;
        double low = 0, band = 0;
        const size_t first = static_cast<size_t>(std::llround(start * rate_));
        const size_t count = static_cast<size_t>(std::llround(length * rate_));
        for (size_t k = 0; k < count; ++k) {
            seed = seed * 1664525u + 1013904223u;
            // Takes the upper 24 bits, as the low bits of such a generator repeat quickly, and
            // maps them to [-1, 1).
            const double white = (seed >> 8) / double(1 << 24) * 2 - 1;
            // Reaches exactly 1 on the last sample; a single sample gets 0 instead of 0/0.
            const double u = count > 1 ? double(k) / double(count - 1) : 0;
            // The cap at a sixth of the rate keeps f at 1 or below. At f = 1 this filter is stable
            // for q above 2/3, and the lowest q used here is 0.7. At 44100 Hz the cap is 7350 Hz.
            const double f = 2 * std::sin(kPi * std::min(cutoff(u), rate_ / 6.0) / rate_);
            // The order matters: high needs the low just updated, and band then needs that high.
            low += f * band;
            const double high = white - low - band / q;
            band += f * high;
            Add(first + k, static_cast<float>(amp * env(u) * band));
        }
    }

    // Scales the loudest sample to peak, so the amps of a recipe count only relative to one
    // another. A silent buffer is left at zero. The samples are moved out, so this must be the
    // last call on a canvas.
    std::vector<float> Take(float peak) {
        float m = 0;
        for (float v : s_) m = std::max(m, std::fabs(v));
        if (m > 0)
            for (float& v : s_) v *= peak / m;
        return std::move(s_);
    }

  private:
    int rate_;
    bool loop_;
    std::vector<float> s_;
};

// Half a sine: 0 at both ends and 1 in the middle.
double Bump(double u) {
    return std::sin(kPi * u);
}

// Expects a name already resolved from its alias; one without a branch leaves the canvas silent.
void Clip(std::string_view name, Canvas& c) {
    const double len = double(c.size()) / c.rate();
    auto tone = [&](double start, double length, double freq, Timbre t, double decay, double amp = 0.5) {
        Note n;
        n.start = start;
        n.length = length;
        n.freq = freq;
        n.timbre = t;
        n.decay = decay;
        n.amp = amp;
        c.Play(n);
    };
    if (name == "tick") {
        tone(0, len, 2400, Timbre::Sine, 90);
        c.Noise(
            0, 0.01, 0.3, [](double) { return 5000.0; }, [](double u) { return 1 - u; });
    } else if (name == "click") {
        c.Noise(
            0, len, 1, [](double) { return 3500.0; }, [](double u) { return std::exp(-8 * u); }, 0.8);
        tone(0, len, 1800, Timbre::Sine, 120, 0.3);
    } else if (name == "clickSoft") {
        c.Noise(
            0, len, 1, [](double) { return 1500.0; }, [](double u) { return std::exp(-6 * u); }, 0.8);
        tone(0, len, 900, Timbre::Sine, 80, 0.3);
    } else if (name == "beep") {
        tone(0, len, 880, Timbre::Sine, 0);
    } else if (name == "beepHigh") {
        tone(0, len, 1320, Timbre::Sine, 0);
    } else if (name == "beepLow") {
        tone(0, len, 440, Timbre::Sine, 0);
    } else if (name == "buzz") {
        tone(0, len, 110, Timbre::Square, 2);
        // Set 6 Hz above the first tone, so the two beat against each other and the buzz sounds
        // rough.
        tone(0, len, 116, Timbre::Square, 2, 0.3);
    } else if (name == "chime") {
        tone(0, len, 1568, Timbre::Bell, 5);
    } else if (name == "chimeLow") {
        tone(0, len, 784, Timbre::Bell, 4);
    } else if (name == "swoosh" || name == "swooshShort") {
        // Both swooshes sweep from 500 Hz up to 4000 Hz and back; since the sweep runs over the
        // clip's length, the short one is merely quicker.
        c.Noise(
            0, len, 1, [](double u) { return 500 + 3500 * Bump(u); }, [](double u) { return Bump(u); });
    } else if (name == "pop") {
        Note n;
        n.length = len;
        n.freq = 700;
        n.freqEnd = 160;
        n.decay = 25;
        c.Play(n);
    } else if (name == "bubble") {
        Note n;
        n.length = len;
        n.freq = 300;
        n.freqEnd = 1100;
        n.decay = 12;
        c.Play(n);
    } else if (name == "correct") {
        tone(0, 0.3, Midi(88), Timbre::Bell, 7);
        tone(0.1, len - 0.1, Midi(95), Timbre::Bell, 6);
    } else if (name == "mistake") {
        tone(0, 0.2, 155, Timbre::Square, 3);
        tone(0.2, len - 0.2, 110, Timbre::Square, 3);
    } else if (name == "countdown") {
        tone(0, len, 660, Timbre::Sine, 4);
    } else if (name == "countdownGo") {
        tone(0, len, 1320, Timbre::Sine, 3);
    } else if (name == "tutorial") {
        const double notes[] = {72, 76, 79, 84};
        // Each note starts 0.18 s after the one before but lasts to the end of the clip, so the
        // four pile up into a chord.
        for (int i = 0; i < 4; ++i) tone(i * 0.18, len - i * 0.18, Midi(notes[i]), Timbre::Bell, 4, 0.35);
    } else if (name == "fanfare") {
        const double notes[] = {67, 72, 76};
        for (int i = 0; i < 3; ++i) tone(i * 0.15, 0.2, Midi(notes[i]), Timbre::Brass, 2, 0.35);
        // The closing chord enters at 0.45 s, while the third short note still sounds until 0.5 s.
        for (double n : {72.0, 76.0, 79.0}) tone(0.45, len - 0.45, Midi(n), Timbre::Brass, 1.5, 0.3);
    } else if (name == "spin") {
        double t = 0, gap = 0.12;
        // The margin lets a whole 0.03 s tick fit before the end. The gaps run 0.12, 0.106, 0.093
        // s and so on down to 0.045 s, still longer than a tick, so ticks do not overlap.
        while (t < len - 0.03) {
            tone(t, 0.03, 2000, Timbre::Sine, 80, 0.5);
            c.Noise(
                t, 0.015, 0.4, [](double) { return 4000.0; }, [](double u) { return 1 - u; });
            t += gap;
            gap = std::max(0.045, gap * 0.88);
        }
    } else if (name == "walk") {
        c.Noise(
            0, 0.05, 0.6, [](double) { return 1800.0; }, [](double u) { return std::exp(-10 * u); }, 0.7);
        tone(0, len, 520, Timbre::Sine, 30, 0.35);
    } else if (name == "wallHit") {
        Note n;
        n.length = len;
        n.freq = 180;
        n.freqEnd = 70;
        n.decay = 18;
        c.Play(n);
        c.Noise(
            0, 0.06, 0.5, [](double) { return 600.0; }, [](double u) { return 1 - u; });
    } else if (name == "win") {
        const double notes[] = {76, 79, 84};
        for (int i = 0; i < 3; ++i) tone(i * 0.12, len - i * 0.12, Midi(notes[i]), Timbre::Bell, 5, 0.35);
    } else if (name == "defeat") {
        const double notes[] = {67, 63, 60};
        // The first two notes last 0.3 s each, and the last takes what is left after 0.6 s.
        for (int i = 0; i < 3; ++i)
            tone(i * 0.3, i == 2 ? len - 0.6 : 0.3, Midi(notes[i]), Timbre::Brass, 3, 0.4);
    }
}

// Layers held chords, bass, arpeggio and, in one style, noise hits, bar by bar. It relies on a
// looping canvas for notes that ring past the last bar.
void Music(std::string_view name, Canvas& c) {
    struct Style {
        double beat;
        // Note numbers, one chord per bar with the root first, since the bass takes element 0.
        std::array<std::array<double, 3>, 4> chords;
        double arpStep;
        double arpAmp;
        bool drums;
    };
    Style s;
    // Any other name gets the second style, so the caller has to check the name first.
    if (name == "music1")
        s = {0.625, {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}}, 0.3125, 0.16, false};
    else
        s = {0.5, {{{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}}, 0.25, 0.14, true};
    const double bar = 4 * s.beat;
    for (int b = 0; b < 4; ++b) {
        const double t0 = b * bar;
        const auto& chord = s.chords[b];
        for (double n : chord) {
            Note pad;
            pad.start = t0;
            pad.length = bar;
            pad.freq = Midi(n);
            pad.amp = 0.1;
            pad.attack = 0.3;
            // Attack and release lie within the bar, so one chord fades out before the next fades
            // in.
            pad.release = 0.4;
            pad.timbre = Timbre::Sine;
            c.Play(pad);
        }
        // Every beat with drums, otherwise every second beat. Each bass note lasts one and a half
        // beats, so with drums it overlaps the next.
        for (int beat = 0; beat < 4; beat += s.drums ? 1 : 2) {
            Note bass;
            bass.start = t0 + beat * s.beat;
            bass.length = s.beat * 1.5;
            bass.freq = Midi(chord[0] - 24);
            bass.amp = 0.3;
            bass.decay = 3;
            bass.timbre = Timbre::Pluck;
            c.Play(bass);
        }
        // Both styles give 8 steps, one pass of the pattern; rounding guards against a quotient
        // just below a whole number.
        const int steps = static_cast<int>(std::lround(bar / s.arpStep));
        const int pattern[] = {0, 1, 2, 1, 0, 2, 1, 2};
        for (int i = 0; i < steps; ++i) {
            Note arp;
            arp.start = t0 + i * s.arpStep;
            arp.length = 0.6;
            arp.freq = Midi(chord[pattern[i % 8]] + 12);
            arp.amp = s.arpAmp;
            arp.decay = 6;
            arp.timbre = Timbre::Bell;
            c.Play(arp);
        }
        // The hits fall half a beat after each beat: 0.25, 0.75, 1.25 and 1.75 s into a bar of 2
        // s.
        if (s.drums)
            for (int beat = 0; beat < 4; ++beat)
                c.Noise(
                    t0 + (beat + 0.5) * s.beat, 0.05, 0.25, [](double) { return 7000.0; },
                    [](double u) { return std::exp(-5 * u); });
    }
}

const SoundInfo* FindIn(std::span<const SoundInfo> table, std::string_view name) {
    for (const SoundInfo& s : table)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace

std::span<const SoundInfo> ClipTable() {
    return kClips;
}

std::span<const SoundInfo> MusicTable() {
    return kMusic;
}

std::span<const ClipAlias> ClipAliases() {
    return kAliases;
}

// A name that is no alias comes back as the caller's own view, so it lives no longer than the
// caller's string.
std::string_view ResolveClip(std::string_view name) {
    for (const ClipAlias& a : kAliases)
        if (a.name == name) return a.clip;
    return name;
}

// The alias is resolved before the lookup, because both the table and Clip know clips by their own
// names.
std::vector<float> SynthesizeClip(std::string_view name, int rate) {
    name = ResolveClip(name);
    const SoundInfo* info = FindIn(kClips, name);
    if (!info || rate <= 0) return {};
    Canvas c(info->seconds, rate, false);
    Clip(name, c);
    return c.Take(0.8f);
}

// Takes no aliases. Music peaks at 0.6, against 0.8 for clips.
std::vector<float> SynthesizeMusic(std::string_view name, int rate) {
    const SoundInfo* info = FindIn(kMusic, name);
    if (!info || rate <= 0) return {};
    Canvas c(info->seconds, rate, true);
    Music(name, c);
    return c.Take(0.6f);
}

// Repeats each mono sample in every channel of its frame: in stereo, sample 3 goes to elements 6
// and 7. A channel count below 1 counts as 1.
std::vector<int16_t> ToInterleavedS16(std::span<const float> mono, int channels) {
    channels = std::max(channels, 1);
    std::vector<int16_t> out(mono.size() * channels);
    for (size_t i = 0; i < mono.size(); ++i) {
        // Clamping comes before the scaling, so the result fits 16 bits: 1 gives 32767 and -1
        // gives -32767.
        const float v = std::clamp(mono[i], -1.0f, 1.0f);
        const auto s = static_cast<int16_t>(std::lround(v * 32767.0f));
        for (int ch = 0; ch < channels; ++ch) out[i * channels + ch] = s;
    }
    return out;
}

}  // namespace render

// The sounds of the game, synthesised as PCM at start-up so that no sound files ship: the
// one-shot clips the game plays by name and the two music loops. Plain C++, no SDL.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace render {

struct SoundInfo {
    std::string_view name;
    double seconds;
    std::string_view description;
};

// Every one-shot clip, with its length.
std::span<const SoundInfo> ClipTable();

// Names the screens give their sounds, each standing for one of the clips above.
struct ClipAlias {
    std::string_view name;
    std::string_view clip;
};
std::span<const ClipAlias> ClipAliases();
// The clip a name plays: itself, or the clip an alias stands for.
std::string_view ResolveClip(std::string_view name);
// The two looping music tracks, "music1" and "music2"; each loops seamlessly.
std::span<const SoundInfo> MusicTable();

// Mono samples in [-1, 1] at the given rate (aliases resolved); empty for an unknown name.
std::vector<float> SynthesizeClip(std::string_view name, int rate = 44100);
std::vector<float> SynthesizeMusic(std::string_view name, int rate = 44100);

// Signed 16-bit interleaved samples, the mono signal copied to every channel.
std::vector<int16_t> ToInterleavedS16(std::span<const float> mono, int channels);

}  // namespace render

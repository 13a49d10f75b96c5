/*
 * Plays synthesised sound effects and two looping music sources through SDL_mixer. Open starts the
 * device, reads back its real format and builds the clips in that format; music loops and pitched
 * copies are built on first use and kept in their own maps. Effects share a group of 16 channels,
 * while each music source owns one reserved channel. Volume, mute and track settings live in this
 * object, so they can be set while the device is closed. The mixer's chunks point into samples
 * held by the maps, so Close stops playback before it frees either.
 */
#include "platform/render/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/render/Synth.h"

namespace render {

namespace {
constexpr int kRate = 44100;
constexpr int kMusicChannels = 2;  // channels 0 and 1 are the music sources
constexpr int kEffectChannels = 16;
constexpr int kEffectGroup = 1;

// Maps 0 to 1 onto the mixer's 0 to 128 scale, so 0.5 becomes 64; values outside the range are
// clamped.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

// Looks for a sound server first, by environment variable or socket, and then for an ALSA PCM
// device node. One hit is enough to answer false.
bool NoSoundDevice() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (std::getenv("PULSE_SERVER")) return false;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR")) {
        if (fs::exists(fs::path(run) / "pulse" / "native", ec) ||
            fs::exists(fs::path(run) / "pipewire-0", ec))
            return false;
    }
    // With the error code, a missing /dev/snd gives an empty loop instead of an exception.
    for (const auto& entry : fs::directory_iterator("/dev/snd", ec))
        if (entry.path().filename().string().rfind("pcm", 0) == 0) return false;
    return true;
}

MixerAudio::~MixerAudio() {
    Close();
}

const char* MixerAudio::driver() const {
    return open_ ? SDL_GetCurrentAudioDriver() : nullptr;
}

// Makes at most two attempts. The second uses the dummy driver, and only when the first used SDL's
// own choice; a driver named in SDL_AUDIODRIVER gets one attempt and no fallback.
bool MixerAudio::OpenDevice() {
    const bool chosen = SDL_getenv("SDL_AUDIODRIVER") != nullptr;
    // ALSA prints errors for a missing card, so go straight to the silent driver then.
    bool dummy = !chosen && NoSoundDevice();
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (dummy) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            subsystem_ = true;
            if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) return true;
            eng::Log::Warning(std::string("Audio: the mixer did not open: ") + Mix_GetError());
            // Audio is shut down again so that the next attempt initialises afresh and picks up
            // the dummy hint.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            subsystem_ = false;
        } else {
            eng::Log::Warning(std::string("Audio: SDL audio did not start: ") + SDL_GetError());
        }
        if (chosen || dummy) break;
        dummy = true;
    }
    return false;
}

bool MixerAudio::Open() {
    if (open_) return true;
    if (!OpenDevice()) {
        eng::Log::Warning("Audio: no audio device; the game runs silent");
        return false;
    }
    int rate = kRate, ch = 2;
    Uint16 format = AUDIO_S16SYS;
    // The device's actual rate and channel count are stored before any clip is loaded, because
    // Load interleaves samples to channels_ and the synthesis uses the rate.
    Mix_QuerySpec(&rate, &format, &ch);
    channels_ = ch;
    rate_ = rate;
    // Must be set before ApplyMusicVolume below, which does nothing while this is false.
    open_ = true;
    Mix_AllocateChannels(kMusicChannels + kEffectChannels);
    // Reserving keeps the mixer's automatic channel choice off the two music channels; the effect
    // group covers channels 2 to 17.
    Mix_ReserveChannels(kMusicChannels);
    Mix_GroupChannels(kMusicChannels, kMusicChannels + kEffectChannels - 1, kEffectGroup);
    for (const SoundInfo& info : ClipTable()) Load(clips_, info.name, SynthesizeClip(info.name, rate));
    for (int s = 0; s < 2; ++s) ApplyMusicVolume(s);
    return true;
}

// Converts mono samples to the device layout and wraps them in a chunk. On failure the entry stays
// in the map with a null chunk, so users of the maps must test the chunk as well as the key.
MixerAudio::Sound* MixerAudio::Load(std::map<std::string, Sound, std::less<>>& into, std::string_view name,
                                    std::vector<float> mono) {
    Sound& sound = into[std::string(name)];
    sound.pcm = ToInterleavedS16(mono, channels_);
    // The chunk borrows the samples, which stay put in the map node.
    sound.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.pcm.data()),
                                    static_cast<Uint32>(sound.pcm.size() * sizeof(int16_t)));
    if (!sound.chunk)
        eng::Log::Warning("Audio: sound \"" + std::string(name) + "\" did not load: " + Mix_GetError());
    return &sound;
}

void MixerAudio::Close() {
    if (open_) {
        // Playback stops first, then the chunks are freed, and only then are the samples they
        // point to released. A second call finds both flags false and does nothing.
        Mix_HaltChannel(-1);
        for (auto* table : {&clips_, &tracks_, &pitched_})
            for (auto& [name, sound] : *table)
                if (sound.chunk) Mix_FreeChunk(sound.chunk);
        clips_.clear();
        tracks_.clear();
        pitched_.clear();
        Mix_CloseAudio();
        open_ = false;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

const MixerAudio::Sound* MixerAudio::Find(std::string_view clip) {
    auto it = clips_.find(ResolveClip(clip));
    if (it == clips_.end() || !it->second.chunk) {
        // The insert succeeds only the first time a name is seen, so a clip missing on every frame
        // logs one warning.
        if (unknownReported_.insert(std::string(clip)).second)
            eng::Log::Warning("Audio: there is no clip named \"" + std::string(clip) + "\"");
        return nullptr;
    }
    return &it->second;
}

void MixerAudio::PlayOneShot(std::string_view clip, float volume) {
    const Sound* sound = Find(clip);
    if (sound && open_) PlayChunk(sound->chunk, volume);
}

void MixerAudio::PlayOneShotPitched(std::string_view clip, float volume, float pitch) {
    const Sound* sound = Find(clip);
    if (!sound || !open_) return;
    // Written as a negation so that NaN, as well as zero and negative pitches, falls back to
    // normal pitch.
    if (!(pitch > 0)) pitch = 1;
    // Rounding to hundredths limits how many copies can be cached: 1.256 becomes 126. The clamp
    // keeps the pitch between 0.25 and 4.
    const int hundredths = std::clamp(static_cast<int>(std::lround(pitch * 100)), 25, 400);
    if (hundredths == 100) {
        PlayChunk(sound->chunk, volume);
        return;
    }
    // The resolved name is used, so different names for one clip share a copy.
    const std::string key = std::string(ResolveClip(clip)) + "@" + std::to_string(hundredths);
    auto it = pitched_.find(key);
    if (it == pitched_.end()) {
        // Read the frames at the pitch's pace, straight between neighbouring samples.
        const int ch = std::max(1, channels_);
        const size_t frames = sound->pcm.size() / ch;
        const double step = hundredths / 100.0;
        std::vector<float> mono;
        mono.reserve(static_cast<size_t>(frames / step) + 1);
        // Stops while a next frame still exists for the interpolation. At a step of 1.5 the second
        // output lies halfway between frames 1 and 2. Only each frame's first channel is read,
        // since Load expects mono.
        for (double at = 0; at + 1 < static_cast<double>(frames); at += step) {
            const size_t i = static_cast<size_t>(at);
            const double f = at - static_cast<double>(i);
            const double a = sound->pcm[i * ch], b = sound->pcm[(i + 1) * ch];
            mono.push_back(static_cast<float>((a + (b - a) * f) / 32767.0));
        }
        Load(pitched_, key, std::move(mono));
        it = pitched_.find(key);
    }
    if (it != pitched_.end() && it->second.chunk) PlayChunk(it->second.chunk, volume);
}

// Answered from the clip table, so it works with the device closed; an unknown clip gives 0.
float MixerAudio::ClipSeconds(std::string_view clip) const {
    const std::string_view name = ResolveClip(clip);
    for (const SoundInfo& info : ClipTable())
        if (info.name == name) return static_cast<float>(info.seconds);
    return 0;
}

void MixerAudio::PlayChunk(Mix_Chunk* chunk, float volume) {
    int ch = Mix_GroupAvailable(kEffectGroup);
    // With all 16 effect channels busy, the one that started longest ago is cut off to make room.
    if (ch < 0) {
        ch = Mix_GroupOldest(kEffectGroup);
        if (ch < 0) return;
        Mix_HaltChannel(ch);
    }
    // The volume is set before the clip starts, so its first samples are at the right level.
    Mix_Volume(ch, MixVolume(volume * listener_));
    Mix_PlayChannel(ch, chunk, 0);
}

void MixerAudio::SetMusicTrack(int s, std::string_view track) {
    Source& src = source(s);
    // Setting the current track again does not restart it; a different track on a playing source
    // starts from its beginning.
    if (src.track == track) return;
    src.track = std::string(track);
    // A loop is made when a source first takes it, which keeps it out of the start-up time.
    if (open_ && !tracks_.count(track)) {
        auto pcm = SynthesizeMusic(track, rate_);
        if (!pcm.empty()) Load(tracks_, track, std::move(pcm));
    }
    if (src.playing) PlayMusic(s);
}

void MixerAudio::PlayMusic(int s) {
    Source& src = source(s);
    const int ch = s == 1 ? 1 : 0;
    auto it = tracks_.find(src.track);
    if (it == tracks_.end() || !it->second.chunk) {
        if (unknownReported_.insert(src.track).second)
            eng::Log::Warning("Audio: there is no music track named \"" + src.track + "\"");
        src.playing = false;
        return;
    }
    src.playing = true;
    if (!open_) return;
    ApplyMusicVolume(s);
    // A loop count of -1 repeats the track until the channel is halted or reused.
    Mix_PlayChannel(ch, it->second.chunk, -1);
}

void MixerAudio::StopMusic(int s) {
    source(s).playing = false;
    if (open_) Mix_HaltChannel(s == 1 ? 1 : 0);
}

bool MixerAudio::musicPlaying(int s) const {
    return source(s).playing;
}

// The value is stored even while the device is closed, and Open applies it later.
void MixerAudio::SetMusicVolume(int s, float volume) {
    source(s).volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyMusicVolume(s);
}

float MixerAudio::musicVolume(int s) const {
    return source(s).volume;
}

void MixerAudio::SetMusicMute(int s, bool mute) {
    source(s).mute = mute;
    ApplyMusicVolume(s);
}

bool MixerAudio::musicMuted(int s) const {
    return source(s).mute;
}

void MixerAudio::ApplyMusicVolume(int s) {
    if (!open_) return;
    const Source& src = source(s);
    // Muting leaves src.volume alone, so unmuting restores the earlier level.
    Mix_Volume(s == 1 ? 1 : 0, src.mute ? 0 : MixVolume(src.volume));
}

void MixerAudio::SetListenerVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    // A channel's volume already includes the old listener level, so it is scaled by new over old:
    // a clip at 64 drops to 32 when the level goes from 1 to 0.5.
    if (open_ && listener_ > 0) {
        // Clips already sounding follow the new level.
        for (int ch = kMusicChannels; ch < kMusicChannels + kEffectChannels; ++ch)
            if (Mix_Playing(ch))
                Mix_Volume(ch, MixVolume(Mix_Volume(ch, -1) / float(MIX_MAX_VOLUME) * volume / listener_));
    } else if (open_) {
        // From an old level of 0 there is no ratio to scale by, so the silent clips are stopped.
        for (int ch = kMusicChannels; ch < kMusicChannels + kEffectChannels; ++ch)
            if (Mix_Playing(ch)) Mix_HaltChannel(ch);
    }
    // Stored last because the scaling above divides by the old level.
    listener_ = volume;
}

// Channel -1 means every channel, music included. The playing flags are not touched, so
// musicPlaying still answers true during a pause.
void MixerAudio::OnPause(eng::Engine&, bool paused) {
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace render

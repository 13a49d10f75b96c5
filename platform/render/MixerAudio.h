// The desktop audio: SDL2_mixer playing the synthesised clips (Synth.h) on free channels and
// the two music sources on two reserved looping channels. The music sources ignore the
// listener volume, so muting the effects leaves the music at its own volume.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"

namespace render {

class MixerAudio : public svc::Audio, public eng::System {
  public:
    MixerAudio() = default;
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the audio device and synthesises the clips (a music loop when a source first takes it). Without
    // SDL_AUDIODRIVER set, a machine with no sound card gets the dummy driver. False (and a log line) when no
    // device opens at all; the caller then uses svc::RecordingAudio.
    bool Open();
    bool isOpen() const { return open_; }
    const char* driver() const;

    void PlayOneShot(std::string_view clip, float volume = 1.0f) override;
    // A pitch other than 1 plays a resampled copy, made once per clip and hundredth of pitch.
    void PlayOneShotPitched(std::string_view clip, float volume, float pitch) override;
    float ClipSeconds(std::string_view clip) const override;
    void SetMusicTrack(int source, std::string_view track) override;
    void PlayMusic(int source) override;
    void StopMusic(int source) override;
    bool musicPlaying(int source) const override;
    void SetMusicVolume(int source, float volume) override;
    float musicVolume(int source) const override;
    void SetMusicMute(int source, bool mute) override;
    bool musicMuted(int source) const override;
    void SetListenerVolume(float volume) override;
    float listenerVolume() const override { return listener_; }

    // An app pause halts every channel; the resume carries on where they were.
    void OnPause(eng::Engine&, bool paused) override;

  private:
    struct Sound {
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    struct Source {
        std::string track;
        bool playing = false;
        float volume = 1;
        bool mute = false;
    };

    bool OpenDevice();
    void PlayChunk(Mix_Chunk* chunk, float volume);
    const Sound* Find(std::string_view clip);
    Sound* Load(std::map<std::string, Sound, std::less<>>& into, std::string_view name,
                std::vector<float> mono);
    Source& source(int s) { return music_[s == 1 ? 1 : 0]; }
    const Source& source(int s) const { return music_[s == 1 ? 1 : 0]; }
    void ApplyMusicVolume(int s);
    void Close();

    bool open_ = false;
    bool subsystem_ = false;
    int channels_ = 2;
    int rate_ = 44100;
    std::map<std::string, Sound, std::less<>> clips_;
    std::map<std::string, Sound, std::less<>> tracks_;
    std::map<std::string, Sound, std::less<>> pitched_;
    std::set<std::string, std::less<>> unknownReported_;
    Source music_[2];
    float listener_ = 1;
};

// True when this machine has no sound card and no sound server that SDL could open.
bool NoSoundDevice();

}  // namespace render

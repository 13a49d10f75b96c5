// Audio: one-shot effect clips by name and two looping music sources with volume and mute,
// under a global listener volume. Clips are synthesised, so names are all there is.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace svc {

class Audio {
  public:
    virtual ~Audio() = default;
    virtual void PlayOneShot(std::string_view clip, float volume = 1.0f) = 0;
    // The clip at a pitch: 2 sounds an octave up and plays in half the time. Audio that cannot
    // change pitch plays it as it is.
    virtual void PlayOneShotPitched(std::string_view clip, float volume, float pitch) {
        (void)pitch;
        PlayOneShot(clip, volume);
    }
    // How long the clip plays at pitch 1, in seconds; 0 for a clip this audio does not know.
    virtual float ClipSeconds(std::string_view clip) const {
        (void)clip;
        return 0;
    }

    // Music sources 0 and 1 each loop one track.
    virtual void SetMusicTrack(int source, std::string_view track) = 0;
    virtual void PlayMusic(int source) = 0;  // from the track's beginning
    virtual void StopMusic(int source) = 0;
    virtual bool musicPlaying(int source) const = 0;
    virtual void SetMusicVolume(int source, float volume) = 0;
    virtual float musicVolume(int source) const = 0;
    virtual void SetMusicMute(int source, bool mute) = 0;
    virtual bool musicMuted(int source) const = 0;

    virtual void SetListenerVolume(float volume) = 0;
    virtual float listenerVolume() const = 0;
};

// Plays nothing and remembers what would have played; used headless and in tests.
class RecordingAudio : public Audio {
  public:
    struct Music {
        std::string track;
        bool playing = false;
        float volume = 1;
        bool mute = false;
        int starts = 0;
    };
    std::vector<std::string> oneShots;
    std::vector<float> pitches;  // one per one-shot
    // The clips' lengths, as the real audio would give them (the program fills it in).
    std::map<std::string, float, std::less<>> clipLengths;
    Music music[2];
    float listener = 1;

    void PlayOneShot(std::string_view clip, float) override {
        oneShots.emplace_back(clip);
        pitches.push_back(1);
    }
    void PlayOneShotPitched(std::string_view clip, float, float pitch) override {
        oneShots.emplace_back(clip);
        pitches.push_back(pitch);
    }
    float ClipSeconds(std::string_view clip) const override {
        const auto it = clipLengths.find(clip);
        return it == clipLengths.end() ? 0.0f : it->second;
    }
    void SetMusicTrack(int s, std::string_view t) override { at(s).track = std::string(t); }
    void PlayMusic(int s) override {
        at(s).playing = true;
        ++at(s).starts;
    }
    void StopMusic(int s) override { at(s).playing = false; }
    bool musicPlaying(int s) const override { return at(s).playing; }
    void SetMusicVolume(int s, float v) override { at(s).volume = v; }
    float musicVolume(int s) const override { return at(s).volume; }
    void SetMusicMute(int s, bool m) override { at(s).mute = m; }
    bool musicMuted(int s) const override { return at(s).mute; }
    void SetListenerVolume(float v) override { listener = v; }
    float listenerVolume() const override { return listener; }

  private:
    Music& at(int s) { return music[s == 1 ? 1 : 0]; }
    const Music& at(int s) const { return music[s == 1 ? 1 : 0]; }
};

}  // namespace svc

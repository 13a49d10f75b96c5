// The background music and the two sound settings: two looping music sources, the track the
// configuration selects, fades while a mini-game is played, and the sound and music toggles.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"

namespace svc {
class Audio;
}

class SoundManager : public eng::Component {
  public:
    // One of the audio service's two music sources and the track it plays.
    struct MusicSource {
        int channel = 0;
        std::string clip;
    };

    // The toggles' objects; their click listeners get the handlers.
    eng::Ref<eng::Object> soundToggle;
    eng::Ref<eng::Object> musicToggle;
    float musicVolume = 1;
    float fadeTime = 0.2f;
    MusicSource music1{0, "music1"};
    MusicSource music2{1, "music2"};
    std::string defaultMusic = "music1";

    // Plays music2 for 2 and music1 otherwise, from the start, and stops the other source.
    void StartMusic(int mi);
    // Back to the music volume (0 when "EnableMusic" is off), ending the faded-out state.
    void FadeIn();
    // To silence; until the next FadeIn, starts and toggle clicks keep the music at 0.
    void FadeOut();
    void FadeMusicTo(float newVolume);
    void StopMusic();
    // The clip on the current source (defaultMusic when empty), from its start.
    void SetMusic(std::string_view toClip = {});

    // What the sound and music toggles' handlers do once the toggle has stored its setting.
    void OnSoundToggleClick();
    void OnMusicToggleClick();

    float targetMusicVolume() const { return _targetMusicVolume; }
    const MusicSource* currentMusic() const { return _currentMusic; }
    bool fadedOut() const { return fadedOut_; }

  protected:
    void Start() override;

  private:
    svc::Audio* audio() const;
    float SettingVolume() const;
    void StopFade();

    float _targetMusicVolume = 0;
    MusicSource* _currentMusic = nullptr;
    tw::Tween _musicVolumeTweener;
    bool fadedOut_ = false;
};

namespace Quorvel::Cloud {

class AudioUtilities {
  public:
    // Plays the clip once when it is set; nothing otherwise.
    static void PlaySoundSafe(std::string_view clip);
};

}  // namespace Quorvel::Cloud

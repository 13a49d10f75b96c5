/*
 * Drives two music channels and the listener volume from the stored sound settings. StartMusic
 * chooses the current source, which the fades, StopMusic, SetMusic and the music toggle then act
 * on. A fade asked for earlier moves no volume, but FadeIn and FadeOut still set the faded-out
 * flag, and StartMusic works out its volume from that flag and the music setting.
 */
#include "foundation/SoundManager.h"

#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/Audio.h"
#include "platform/ui/Events.h"

svc::Audio* SoundManager::audio() const {
    svc::Audio* a = engine().Service<svc::Audio>();
    if (!a) eng::Log::Warning("SoundManager: no audio service was provided");
    return a;
}

float SoundManager::SettingVolume() const {
    // Being faded out outranks the setting, so switching music on during a fade-out stays silent
    // until FadeIn.
    if (fadedOut_) return 0;
    return QuorvelPrefs::EnableMusic() ? musicVolume : 0;
}

void SoundManager::Start() {
    if (svc::Audio* a = audio()) {
        a->SetMusicTrack(music1.channel, music1.clip);
        // The channel stays muted until StartMusic, which unmutes the channel it plays.
        a->SetMusicMute(music1.channel, true);
    }
    OnSoundToggleClick();
    eng::Ref<SoundManager> self(this);
    if (soundToggle)
        ui::Events::Of(*soundToggle).click.Add([self](eng::Object*) {
            if (self) self->OnSoundToggleClick();
        });
}

void SoundManager::OnSoundToggleClick() {
    if (svc::Audio* a = audio()) a->SetListenerVolume(QuorvelPrefs::EnableSoundFX() ? 1.0f : 0.0f);
}

void SoundManager::OnMusicToggleClick() {
    // A click overrides a fade in progress.
    StopFade();
    _targetMusicVolume = SettingVolume();
    if (_currentMusic)
        if (svc::Audio* a = audio()) a->SetMusicVolume(_currentMusic->channel, _targetMusicVolume);
}

void SoundManager::StartMusic(int mi) {
    MusicSource& chosen = mi == 2 ? music2 : music1;
    MusicSource& other = mi == 2 ? music1 : music2;
    _currentMusic = &chosen;
    // When both sources are set to the same channel the stop below is skipped.
    svc::Audio* a = audio();
    // One track at a time: a fade-out must be able to silence the music.
    if (a && other.channel != chosen.channel) a->StopMusic(other.channel);
    _targetMusicVolume = SettingVolume();
    // Each start adds one more handler; they all set the same volume.
    eng::Ref<SoundManager> self(this);
    if (musicToggle)
        ui::Events::Of(*musicToggle).click.Add([self](eng::Object*) {
            if (self) self->OnMusicToggleClick();
        });
    if (!a) return;
    // The volume is set before playing, so the track does not begin at the level an earlier fade
    // left.
    a->SetMusicVolume(chosen.channel, _targetMusicVolume);
    a->SetMusicTrack(chosen.channel, chosen.clip);
    a->PlayMusic(chosen.channel);
    a->SetMusicMute(chosen.channel, false);
}

void SoundManager::FadeIn() {
    // Cleared first, because SettingVolume returns 0 while the flag is set.
    fadedOut_ = false;
    FadeMusicTo(SettingVolume());
}

void SoundManager::FadeOut() {
    fadedOut_ = true;
    FadeMusicTo(0);
}

void SoundManager::StopFade() {
    _musicVolumeTweener.Kill();
    _musicVolumeTweener = {};
}

void SoundManager::FadeMusicTo(float newVolume) {
    _targetMusicVolume = newVolume;
    // Two tweens at once would both write the channel's volume.
    StopFade();
    if (!_currentMusic) return;  // the first StartMusic takes the target
    svc::Audio* a = audio();
    if (!a) return;
    const int channel = _currentMusic->channel;
    eng::Engine* e = &engine();
    // The channel is fixed when the fade begins, while the service is looked up at each step and
    // may be absent by then.
    _musicVolumeTweener = tw::To(
        *e, tw::Target(*this),
        [e, channel] {
            svc::Audio* service = e->Service<svc::Audio>();
            return service ? service->musicVolume(channel) : 0.0f;
        },
        [e, channel](float v) {
            if (svc::Audio* service = e->Service<svc::Audio>()) service->SetMusicVolume(channel, v);
        },
        newVolume, fadeTime);
}

void SoundManager::StopMusic() {
    if (!_currentMusic) return;
    if (svc::Audio* a = audio()) a->StopMusic(_currentMusic->channel);
}

void SoundManager::SetMusic(std::string_view toClip) {
    if (!_currentMusic) {
        eng::Log::Warning("SetMusic: no music has been started yet; nothing to play the clip on");
        return;
    }
    // The clip is stored in the source, so a later StartMusic on that source plays it too.
    _currentMusic->clip = toClip.empty() ? defaultMusic : std::string(toClip);
    if (svc::Audio* a = audio()) {
        a->SetMusicTrack(_currentMusic->channel, _currentMusic->clip);
        a->PlayMusic(_currentMusic->channel);
    }
}

namespace Quorvel::Cloud {

void AudioUtilities::PlaySoundSafe(std::string_view clip) {
    if (clip.empty()) return;
    eng::Engine* engine = eng::Engine::CurrentOrNull();
    if (svc::Audio* a = engine ? engine->Service<svc::Audio>() : nullptr) a->PlayOneShot(clip);
}

}  // namespace Quorvel::Cloud

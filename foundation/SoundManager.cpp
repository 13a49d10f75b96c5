#include "foundation/SoundManager.h"

#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/Audio.h"

svc::Audio* SoundManager::audio() const {
    svc::Audio* a = engine().Service<svc::Audio>();
    if (!a) eng::Log::Warning("SoundManager: no audio service was provided");
    return a;
}

float SoundManager::SettingVolume() const {
    if (fadedOut_) return 0;
    return QuorvelPrefs::EnableMusic() ? musicVolume : 0;
}

void SoundManager::Start() {
    if (svc::Audio* a = audio()) {
        a->SetMusicTrack(music1.channel, music1.clip);
        a->SetMusicMute(music1.channel, true);
    }
    OnSoundToggleClick();
}

void SoundManager::OnSoundToggleClick() {
    if (svc::Audio* a = audio()) a->SetListenerVolume(QuorvelPrefs::EnableSoundFX() ? 1.0f : 0.0f);
}

void SoundManager::OnMusicToggleClick() {
    if (musicToggleHandlers_ == 0) return;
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
    svc::Audio* a = audio();
    // One track at a time: a fade-out must be able to silence the music.
    if (a && other.channel != chosen.channel) a->StopMusic(other.channel);
    _targetMusicVolume = SettingVolume();
    ++musicToggleHandlers_;
    if (!a) return;
    a->SetMusicVolume(chosen.channel, _targetMusicVolume);
    a->SetMusicTrack(chosen.channel, chosen.clip);
    a->PlayMusic(chosen.channel);
    a->SetMusicMute(chosen.channel, false);
}

void SoundManager::FadeIn() {
    fadedOut_ = false;
    FadeMusicTo(SettingVolume());
}

void SoundManager::FadeOut() {
    fadedOut_ = true;
    FadeMusicTo(0);
}

void SoundManager::StopFade() {
    if (_musicVolumeTweener) StopRoutine(_musicVolumeTweener);
    _musicVolumeTweener = {};
}

void SoundManager::FadeMusicTo(float newVolume) {
    _targetMusicVolume = newVolume;
    StopFade();
    if (!_currentMusic) return;  // the first StartMusic takes the target
    svc::Audio* a = audio();
    if (!a) return;
    const int channel = _currentMusic->channel;
    _musicVolumeTweener = StartRoutine(VolumeFade(channel, a->musicVolume(channel), newVolume, fadeTime));
}

eng::Routine SoundManager::VolumeFade(int channel, float from, float to, float duration) {
    double elapsed = 0;
    for (;;) {
        co_await eng::wait::NextFrame{};
        elapsed += engine().deltaTime();
        svc::Audio* a = engine().Service<svc::Audio>();
        if (!a) co_return;
        if (duration <= 0 || elapsed >= duration) {
            a->SetMusicVolume(channel, to);
            co_return;
        }
        const float p = static_cast<float>(elapsed / duration);
        a->SetMusicVolume(channel, from + (to - from) * (1 - (1 - p) * (1 - p)));
    }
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

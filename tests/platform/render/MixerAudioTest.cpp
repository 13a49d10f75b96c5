/*
 * Drives the SDL mixer back end on the silent driver and judges it by its reported state and
 * captured log lines, as nothing can be heard. A LogCapture made before the audio collects the
 * messages, and Open must succeed before clips or tracks are used.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/engine/Log.h"
#include "platform/render/MixerAudio.h"
#include "platform/render/Synth.h"

namespace {

// The silent driver, also where the test runner did not set it.
const bool kDummyDriver = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

TEST(MixerAudio, PlaysClipsAndKeepsTheMusicState) {
    // Its initializer ran before the tests started; with overwrite 0, setenv leaves a driver that
    // is already set.
    ASSERT_TRUE(kDummyDriver);
    eng::LogCapture log;
    render::MixerAudio audio;
    ASSERT_TRUE(audio.Open());
    EXPECT_STREQ(audio.driver(), "dummy");
    for (const auto& info : render::ClipTable()) audio.PlayOneShot(info.name, 0.5f);
    for (const auto& alias : render::ClipAliases()) audio.PlayOneShot(alias.name);
    // More clips than channels: the oldest make room.
    for (int i = 0; i < 40; ++i) audio.PlayOneShot("chime");

    audio.SetMusicTrack(0, "music1");
    audio.SetMusicTrack(1, "music2");
    audio.PlayMusic(0);
    // Tracks are separate: playing, volume and mute are each set on one and do not start the
    // other.
    EXPECT_TRUE(audio.musicPlaying(0));
    EXPECT_FALSE(audio.musicPlaying(1));
    audio.SetMusicVolume(0, 0.25f);
    audio.SetMusicMute(1, true);
    EXPECT_FLOAT_EQ(audio.musicVolume(0), 0.25f);
    EXPECT_TRUE(audio.musicMuted(1));
    audio.StopMusic(0);
    EXPECT_FALSE(audio.musicPlaying(0));

    audio.SetListenerVolume(0);
    EXPECT_FLOAT_EQ(audio.listenerVolume(), 0);
    audio.PlayOneShot("beep");
    audio.SetListenerVolume(1);
    // Each name played above was found, including the aliases.
    EXPECT_EQ(log.Count("no clip"), 0);
}

TEST(MixerAudio, ClipsPlayAtAPitchAndTellTheirLengths) {
    eng::LogCapture log;
    render::MixerAudio audio;
    ASSERT_TRUE(audio.Open());
    for (const auto& info : render::ClipTable())
        EXPECT_FLOAT_EQ(audio.ClipSeconds(info.name), static_cast<float>(info.seconds)) << info.name;
    // An unknown clip has length 0.
    EXPECT_EQ(audio.ClipSeconds("trumpet"), 0);
    // Odd pitches are kept to a range; a pitch of 1 plays the clip itself.
    for (float pitch : {0.9f, 1.1f, 1.0f, 0.0f, -3.0f, 50.0f, 0.9f})
        audio.PlayOneShotPitched("walk", 1, pitch);
    EXPECT_EQ(log.Count("did not load"), 0);
}

TEST(MixerAudio, NamesItDoesNotKnowAreLoggedOnceAndIgnored) {
    eng::LogCapture log;
    render::MixerAudio audio;
    ASSERT_TRUE(audio.Open());
    audio.PlayOneShot("trumpet");
    audio.PlayOneShot("trumpet");
    // The second request for the same name is silent, so a clip asked for over and over cannot
    // flood the log.
    EXPECT_EQ(log.Count("no clip named \"trumpet\""), 1);
    audio.SetMusicTrack(0, "opera");
    audio.PlayMusic(0);
    EXPECT_FALSE(audio.musicPlaying(0));
    EXPECT_EQ(log.Count("no music track named \"opera\""), 1);
}

TEST(MixerAudio, WithoutADriverSetItStillOpens) {
    std::optional<std::string> saved;
    // Copied into a string, because the pointer from getenv may not survive the unsetenv below.
    if (const char* d = std::getenv("SDL_AUDIODRIVER")) saved = d;
    unsetenv("SDL_AUDIODRIVER");
    {
        // The inner block closes the audio before the variable is put back.
        render::MixerAudio audio;
        EXPECT_TRUE(audio.Open());
        // The driver's name is certain only on a machine without a sound device, where the silent
        // one must be the fallback.
        if (render::NoSoundDevice()) {
            EXPECT_STREQ(audio.driver(), "dummy");
        }
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (saved) setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
}

}  // namespace

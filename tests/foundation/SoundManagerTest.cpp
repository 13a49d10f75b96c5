/*
 * Drives the music and sound settings through a headless engine and reads the outcome off a
 * recording audio service. A test stores settings, calls Make to build the component and run its
 * first frame, then starts, fades or clicks and looks at the two music sources. Settings meant for
 * the first frame must be stored before Make. Fades move with engine frames, so a volume is
 * checked after stepping time. Track volume and the listener's volume are separate, which lets the
 * two toggles be tested apart.
 */
#include <gtest/gtest.h>

#include "foundation/SoundManager.h"
#include "platform/testing/Headless.h"
#include "platform/ui/Events.h"

namespace {

using testing_support::Headless;

class SoundManagerTest : public ::testing::Test {
  protected:
    // Must stay the first member: the audio reference and both toggles below are initialised from
    // it, and members are built in the order they are declared.
    Headless h;
    svc::RecordingAudio& audio = h.audio();
    SoundManager* sound = nullptr;
    eng::Object* soundToggle = h.engine().CreateObject("SoundToggle");
    eng::Object* musicToggle = h.engine().CreateObject("MusicToggle");

    void Make() {
        sound = h.engine().CreateObject("Sound")->AddComponent<SoundManager>();
        // The volume and toggles are set before the frame runs, so the first-frame hook finds them
        // in place. A volume other than 1 shows that the configured value is used.
        sound->musicVolume = 0.8f;
        sound->soundToggle = soundToggle;
        sound->musicToggle = musicToggle;
        h.Frames(1);  // the first-frame hook
    }
    // The toggle has stored its value by the time its click listeners run.
    void Click(eng::Object* toggle, const char* key, int stored) {
        // The order matters: a listener that reads the setting would otherwise see the old value.
        h.prefs().SetInt(key, stored);
        ui::Events::Of(*toggle).click(toggle);
    }
    const svc::RecordingAudio::Music& m1() const { return audio.music[0]; }
    const svc::RecordingAudio::Music& m2() const { return audio.music[1]; }
};

TEST_F(SoundManagerTest, FirstFrameMutesMusicOneAndAppliesTheSoundSetting) {
    h.prefs().SetInt("EnableSound", 0);
    Make();
    EXPECT_TRUE(m1().mute);
    EXPECT_FALSE(m1().playing);
    EXPECT_EQ(audio.listener, 0.0f);
    Click(soundToggle, "EnableSound", 1);
    EXPECT_EQ(audio.listener, 1.0f);
    Click(soundToggle, "EnableSound", 0);
    EXPECT_EQ(audio.listener, 0.0f);
}

TEST_F(SoundManagerTest, StartPlaysAtTheMusicVolumeOrSilentByTheSetting) {
    Make();
    sound->StartMusic(1);
    EXPECT_TRUE(m1().playing);
    EXPECT_FALSE(m1().mute);
    EXPECT_EQ(m1().volume, 0.8f);
    EXPECT_EQ(m1().starts, 1);
    EXPECT_EQ(m1().track, "music1");

    Click(musicToggle, "EnableMusic", 0);
    EXPECT_EQ(m1().volume, 0.0f);
    Click(musicToggle, "EnableMusic", 1);
    EXPECT_EQ(m1().volume, 0.8f);
    EXPECT_EQ(sound->targetMusicVolume(), 0.8f);

    h.prefs().SetInt("EnableMusic", 0);
    sound->StartMusic(1);
    EXPECT_EQ(m1().volume, 0.0f);
    EXPECT_EQ(m1().starts, 2);                                 // from its start again
    EXPECT_EQ(ui::Events::Of(*musicToggle).click.size(), 2u);  // one handler per start
}

TEST_F(SoundManagerTest, OnlyTheChosenTrackSounds) {
    Make();
    sound->StartMusic(1);
    sound->StartMusic(2);
    EXPECT_FALSE(m1().playing);
    EXPECT_TRUE(m2().playing);
    EXPECT_EQ(m2().volume, 0.8f);
    sound->FadeOut();
    // A frame is 1/64 s, so this is 16 frames and outlasts the 0.2 s fade.
    h.Seconds(0.25);
    EXPECT_EQ(m2().volume, 0.0f);
    EXPECT_FALSE(m1().playing);
}

TEST_F(SoundManagerTest, AStartWhileFadedOutStaysSilentUntilFadeIn) {
    Make();
    sound->StartMusic(1);
    sound->FadeOut();
    h.Seconds(0.25);
    sound->StartMusic(1);
    EXPECT_EQ(m1().volume, 0.0f);
    // The music setting is on, yet the click must not lift the volume while the music is faded
    // out.
    Click(musicToggle, "EnableMusic", 1);
    EXPECT_EQ(m1().volume, 0.0f);
    sound->FadeIn();
    h.Seconds(0.25);
    EXPECT_EQ(m1().volume, 0.8f);
}

TEST_F(SoundManagerTest, FadesBeforeAnyStartAreRememberedForTheFirstStart) {
    Make();
    sound->FadeOut();
    sound->FadeIn();
    sound->FadeOut();
    // Twenty frames are 0.3125 s, longer than a fade, and still nothing plays. The last of the
    // three calls decides, so the first start is silent.
    h.Frames(20);
    EXPECT_FALSE(m1().playing);
    sound->StartMusic(1);
    EXPECT_EQ(m1().volume, 0.0f);
    sound->FadeIn();
    h.Seconds(0.25);
    EXPECT_EQ(m1().volume, 0.8f);
}

TEST_F(SoundManagerTest, AFadeInTurnsARunningFadeOutWhereItIs) {
    Make();
    sound->StartMusic(1);
    sound->FadeOut();
    h.Frames(6);  // 0.09375 s of 0.2 s
    const float turned = m1().volume;
    EXPECT_GT(turned, 0.0f);
    EXPECT_LT(turned, 0.8f);
    sound->FadeIn();
    h.Frames(1);
    EXPECT_GT(m1().volume, turned);
    EXPECT_LT(m1().volume, 0.8f);
    // The fade in takes its full 0.2 s from the turning point, even though the volume was already
    // part of the way up.
    h.Frames(11);  // 12 frames = 0.1875 s: not there yet
    EXPECT_LT(m1().volume, 0.8f);
    h.Frames(1);  // 13 frames = 0.203 s
    EXPECT_EQ(m1().volume, 0.8f);
}

TEST_F(SoundManagerTest, AToggleClickStopsARunningFade) {
    Make();
    sound->StartMusic(1);
    sound->FadeMusicTo(0.2f);
    h.Frames(3);
    Click(musicToggle, "EnableMusic", 1);
    EXPECT_EQ(m1().volume, 0.8f);
    // Long enough for a fade that was still running to have pulled the volume down towards 0.2.
    h.Seconds(0.5);
    EXPECT_EQ(m1().volume, 0.8f);
}

TEST_F(SoundManagerTest, SoundOffLeavesTheMusicAtItsOwnVolume) {
    h.prefs().SetInt("EnableSound", 0);
    Make();
    sound->StartMusic(1);
    EXPECT_EQ(audio.listener, 0.0f);
    EXPECT_EQ(m1().volume, 0.8f);
}

TEST_F(SoundManagerTest, SetMusicAndStopMusicActOnTheCurrentSource) {
    Make();
    sound->SetMusic("other");  // no source yet: logged, nothing played
    EXPECT_EQ(m1().starts, 0);
    sound->StartMusic(2);
    sound->SetMusic("other");
    EXPECT_EQ(m2().track, "other");
    // StartMusic made the first start and SetMusic the second, so changing the track also restarts
    // the source.
    EXPECT_EQ(m2().starts, 2);
    // Without an argument the track goes back to "music1".
    sound->SetMusic();
    EXPECT_EQ(m2().track, "music1");
    sound->StopMusic();
    EXPECT_FALSE(m2().playing);
}

TEST_F(SoundManagerTest, PlaySoundSafeIgnoresAnUnsetClip) {
    Quorvel::Cloud::AudioUtilities::PlaySoundSafe("");
    Quorvel::Cloud::AudioUtilities::PlaySoundSafe("tick");
    // Comparing the whole list shows that the first call left no entry at all.
    EXPECT_EQ(audio.oneShots, std::vector<std::string>{"tick"});
}

}  // namespace

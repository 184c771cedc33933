/*
 * Checks the playing of sounds from resources, files and memory, both ordinary ones, which respect
 * the phone's volume, and forced ones, which override it and put it back. InitPlaySound comes
 * first in each test that plays, and the fixture ends with DeinitPlaySound. What was really heard
 * is read from the device journal, where each sound leaves a line with its loops, volume, profile
 * and output.
 */
#include <set>
#include <thread>

#include "foundation/registry_helpers.h"
#include "platform/core/clock.h"
#include "platform/core/module.h"
#include "services/sound/forced_sound.h"
#include "services/sound/sound_player.h"
#include "services/sound/wave_image.h"
#include "support/device_bench.h"
#include "support/sounds.h"

namespace {

using test::JournalStartingWith;
using test::SetDevice;
using test::SoundLine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// At 250 ms a round this would take 25000 seconds, nearly seven hours, so a test that finishes
// proves that the loop was cut short.
constexpr int kEndlessLoops = 100000;

class Sound : public testing::Test {
protected:
    // The body runs before m_library is released, so playing has ended before the resources that
    // it reads from go away.
    ~Sound() override { DeinitPlaySound(); }

    static void ForceSounds() { WriteRegDword(u"SOFTWARE\\Ombrix\\Camera\\Captparam\\FES", 1); }

    bool Play(SoundId sound, DWORD flags = 0, int count = 1) const {
        return PlaySoundEx(sound, m_library.Get(), SND_RESOURCE | flags, count);
    }

    std::span<const BYTE> ImageOf(UINT sound) const { return FindResource(m_library.Get(), sound, u"WAVE"); }

    // For requests that return before their sound has begun.
    static bool AwaitSound(SoundId sound) {
        return test::Eventually([sound] { return !JournalStartingWith(SoundLine(sound)).empty(); });
    }

private:
    UniqueModule m_library{LoadLibrary(u"CameraRes.dll")};
};

TEST_F(Sound, EveryResourceIsPlainPcmOfItsOwnLength) {
    std::set<std::size_t> lengths;
    for (UINT sound = IDW_RECORD_START; sound <= IDW_FOCUS_LOCK; ++sound) {
        const auto wave = WaveImage::Parse(ImageOf(sound));
        ASSERT_TRUE(wave) << sound;
        // A RIFF header of 12 bytes and a plain format chunk of 8 + 16 bytes end at offset 36, so
        // "data" there means that no other chunk comes in between.
        EXPECT_EQ(std::string(&ImageOf(sound)[36], &ImageOf(sound)[40]), "data");
        // The insertion reports false for a length that is already in the set, so two sounds of
        // equal length fail here.
        EXPECT_TRUE(lengths.insert(wave->samples.size()).second) << sound;
        if (sound == IDW_SELFTIMER_FINAL) {
            // A quarter of the bytes for one second makes 250 ms, which the timing in the next
            // test relies on.
            EXPECT_EQ(wave->samples.size() * 4, wave->format.nAvgBytesPerSec);
        }
    }
}

TEST_F(Sound, AnOrdinarySoundTakesItsTimeAndLeavesAMutedPhoneMuted) {
    InitPlaySound(ForcedPlayMode::Driver);
    waveOutSetVolume(0);
    const DWORD start = GetTickCount();
    EXPECT_TRUE(Play(IDW_SELFTIMER_FINAL));
    // The sound lasts 250 ms; one millisecond is left for the rounding of the two tick counts.
    EXPECT_GE(GetTickCount() - start, 249U);
    EXPECT_THAT(JournalStartingWith("sound"), ElementsAre(SoundLine(IDW_SELFTIMER_FINAL) +
                                                          "loops 1 volume 0x00000000 profile normal output speaker"));
}

TEST_F(Sound, AForcedSoundChangesAndRestoresRouteOverrideAndVolumeInOrder) {
    ForceSounds();
    // Level 4 shows up below as 0xCCCC for each channel: 52428 of 65535, or four fifths of the
    // full volume.
    WriteRegDword(u"SOFTWARE\\Ombrix\\Camera\\Captparam\\Volume", 4);
    WriteRegDword(u"ControlPanel\\Volume\\Volume", 0, HKEY_CURRENT_USER);
    RegistrySetDWORD(HKEY_CURRENT_USER, kShellOverridesKey, kShellOverrideValue, SHELL_OVERRIDE_SILENT);
    SetDevice("headset", "on");
    InitPlaySound(ForcedPlayMode::Driver);

    EXPECT_TRUE(Play(IDW_SHUTTER));
    // The order matters: route, volume and override are changed before the sound starts, and are
    // put back after it has ended, to volume 0 and the silent override set above.
    EXPECT_THAT(
        platform::ReadJournal(),
        ElementsAre("audio-route device 0 flags 0xFFFFFFFF", "volume 0xCCCCCCCC override 0", "device WAV1: message 174",
                    SoundLine(IDW_SHUTTER) + "loops 1 volume 0xCCCCCCCC profile normal output speaker",
                    "audio-route device 1 flags 0x0", "volume 0x00000000 override 2"));
}

TEST_F(Sound, AForcedSoundThroughTheWaveOutputIsAnnouncedAndKeepsAnAudibleVolume) {
    // The presence of this file, though empty, is enough to force sounds; the registry value is
    // not set here.
    test::PutFile(u"\\Windows\\FES.ini", "");
    InitPlaySound(ForcedPlayMode::WaveOutput);
    EXPECT_TRUE(Play(IDW_FOCUS_START));
    // No volume line appears, because the volume was audible already and is left as it is.
    EXPECT_THAT(platform::ReadJournal(),
                ElementsAre("device WAV1: message 142", StartsWith(SoundLine(IDW_FOCUS_START))));
}

TEST_F(Sound, BadRequestsPlayNothingAndHarmNothing) {
    InitPlaySound(ForcedPlayMode::Driver);
    test::PutFile(u"\\short.wav", "RIFF678901");
    test::PutFile(u"\\noise.wav", std::string(100, 'x'));
    EXPECT_EQ(PlayWaveFile(u"\\short.wav", false, 1), kSoundTooShort);
    EXPECT_EQ(PlayWaveFile(u"\\noise.wav", false, 1), WAVERR_BADFORMAT);
    EXPECT_EQ(PlayWaveFile(u"\\missing.wav", false, 1), kSoundNotFound);
    EXPECT_FALSE(Play(SoundId{999}));
    EXPECT_FALSE(PlaySoundEx(IDW_SHUTTER, nullptr, SND_ASYNC));
    // An asynchronous request is accepted before the file is judged, so it reports success even
    // for the file that was too short above. The missing module in the line before is refused at
    // once.
    EXPECT_TRUE(PlaySoundEx(u"\\short.wav", SND_FILENAME | SND_ASYNC));

    ASSERT_TRUE(platform::WriteWholeFile(u"\\own.wav", ImageOf(IDW_SERIES_FRAME)));
    // The temporary name is gone when this statement ends, while the sound may start later, so the
    // player must not depend on the caller's string.
    EXPECT_TRUE(PlaySoundEx(std::u16string(u"\\own.wav"), SND_FILENAME | SND_ASYNC));
    EXPECT_TRUE(AwaitSound(IDW_SERIES_FRAME));
    EXPECT_THAT(JournalStartingWith("sound"), SizeIs(1));
}

TEST_F(Sound, AnotherKindOfPhoneIsSilentUnlessItsSystemSoundsAreOn) {
    InitPlaySound(ForcedPlayMode::Driver);
    WriteRegString(u"Ident\\PlatformType", u"SmartPhone");
    // Staying silent still counts as success for the caller.
    EXPECT_TRUE(Play(IDW_FOCUS_START));
    EXPECT_THAT(JournalStartingWith("sound"), IsEmpty());
    WriteRegDword(u"ControlPanel\\SoundCategories\\System\\InitVol", 3, HKEY_CURRENT_USER);
    EXPECT_TRUE(Play(IDW_FOCUS_START));
    EXPECT_THAT(JournalStartingWith("sound"), SizeIs(1));
}

TEST_F(Sound, ALoopOnTheWaveOutputEndsByItself) {
    InitPlaySound(ForcedPlayMode::Driver);
    // The call waits for the end of the sound and yet returns, so a loop is not played out here,
    // although the journal shows the full count that was asked for.
    EXPECT_EQ(PlayWaveBuffer(ImageOf(IDW_SELFTIMER_FINAL), true, kEndlessLoops), MMSYSERR_NOERROR);
    EXPECT_THAT(JournalStartingWith("sound"), ElementsAre(testing::HasSubstr("loops 100000")));
}

TEST_F(Sound, ANewRequestEndsAForcedLoopAndSoDoesTheExit) {
    ForceSounds();
    waveOutSetVolume(0);
    InitPlaySound(ForcedPlayMode::Driver);
    EXPECT_TRUE(Play(IDW_FOCUS_START, SND_LOOP, kEndlessLoops));
    ASSERT_TRUE(AwaitSound(IDW_FOCUS_START));
    EXPECT_TRUE(Play(IDW_SERIES_FRAME, SND_LOOP, kEndlessLoops));
    ASSERT_TRUE(AwaitSound(IDW_SERIES_FRAME));

    DeinitPlaySound();
    // The forced loops had to raise the volume from 0. It must come back to 0 even though the
    // first loop was interrupted by the second.
    EXPECT_EQ(waveOutGetVolume(), 0U);
}

TEST_F(Sound, ManyThreadsMayAskAtOnce) {
    InitPlaySound(ForcedPlayMode::Driver);
    {
        // The threads are joined at the end of this block. The asynchronous sounds may still be
        // waiting then, which is why the counts below are polled: each sound was asked for twice.
        std::vector<std::jthread> threads;
        for (const SoundId sound : {IDW_SHUTTER, IDW_SERIES_FRAME, IDW_FOCUS_START, IDW_FOCUS_LOCK}) {
            threads.emplace_back([this, sound] { EXPECT_TRUE(Play(sound, SND_ASYNC) && Play(sound)); });
        }
    }
    for (const SoundId sound : {IDW_SHUTTER, IDW_SERIES_FRAME, IDW_FOCUS_START, IDW_FOCUS_LOCK}) {
        EXPECT_TRUE(test::Eventually([sound] { return JournalStartingWith(SoundLine(sound)).size() == 2; })) << sound;
    }
}

}  // namespace

// Clips through the middle layer.
#include "camera_rig.h"
#include "foundation/command_ids.h"
#include "platform/core/file_system.h"
#include "platform/core/format.h"
#include "platform/core/hardware.h"
#include "platform/media/color_format.h"
#include "platform/window/message_ids.h"
#include "support/process.h"

namespace test {
namespace {

constexpr SIZE kQcif{176, 144};
constexpr std::u16string_view kClipPath = u"\\My Documents\\clip.mp4";

// Asks ffprobe about the file on the host. The output holds the bare values, separated by commas,
// with one line for each stream.
std::string Probe(std::u16string_view path, const std::string& entries) {
    return OutputOf({"ffprobe", "-v", "error", "-show_entries", entries, "-of", "csv=p=0", HostPath(path)});
}

double SecondsOf(std::u16string_view path) {
    return std::stod(Probe(path, "format=duration"));
}

// Decodes the whole clip and throws the result away. With -xerror the first error ends ffmpeg with
// a status other than 0, so a damaged clip cannot pass.
bool Plays(std::u16string_view path) {
    const RunResult result = RunProcess({"ffmpeg", "-v", "error", "-xerror", "-i", HostPath(path), "-f", "null", "-"});
    return result.status == 0;
}

class Recording : public CameraRig {
protected:
    // The high word of wParam is 0 here. A stop caused by an error carries a code there, so the
    // two do not compare equal.
    static constexpr Received kStopRequest{WM_COMMAND, IDC_CMD_STOPCAPTURE};

    double RecordedSeconds() {
        LONG milliseconds = 0;
        EXPECT_TRUE(m_layer.GetProperty(CAMERA_RECORDING_TIME, milliseconds));
        return milliseconds / 1000.0;
    }

    /// Gives the length that the layer reported just before the end.
    double Record(std::u16string_view path) {
        EXPECT_TRUE(Begin(StreamKind::Video, path));
        EXPECT_TRUE(Eventually([&] { return RecordedSeconds() >= 1.5; }));
        // Must be read before EndCam, since the recording time is back at 0 once the clip has
        // ended.
        const double seconds = RecordedSeconds();
        EXPECT_TRUE(m_layer.EndCam());
        return seconds;
    }
};

// One combination of file type, size and codecs. The track strings are written as ffprobe prints
// them: codec, width and height for the picture, and the codec alone for the sound.
struct Container {
    const char* extension;
    SIZE size;
    DWORD flags;
    const char* videoTrack;
    const char* audioTrack;
};

class EachContainer : public Recording, public testing::WithParamInterface<Container> {};

INSTANTIATE_TEST_SUITE_P(
    Recording, EachContainer,
    testing::Values(Container{"mp4", {320, 240}, RECORD_VIDEO_MPEG4 | RECORD_AUDIO_AAC, "mpeg4,320,240", "aac"},
                    Container{"mp4", kQcif, RECORD_VIDEO_H264 | RECORD_AUDIO_AAC, "h264,176,144", "aac"},
                    Container{"3gp", kQcif, RECORD_VIDEO_H263 | RECORD_AUDIO_AMR, "h263,176,144", "amr_nb"},
                    Container{"3g2", {128, 96}, RECORD_VIDEO_MPEG4 | RECORD_AUDIO_3G2, "mpeg4,128,96", "amr_nb"},
                    Container{"avi", {352, 288}, RECORD_VIDEO_AVI | RECORD_AUDIO_AAC, "mpeg4,352,288", "aac"}));

TEST_P(EachContainer, HoldsAClipWithSoundAndThenOneWithout) {
    const auto& [extension, size, flags, videoTrack, audioTrack] = GetParam();
    for (const bool audio : {true, false}) {
        // The flag is printed as a number, so the clip with sound is 1.mp4 and the one without is
        // 0.mp4, and neither overwrites the other.
        const std::u16string path = Format(u"\\My Documents\\%d.%s", audio, extension);
        ASSERT_TRUE(Preview(VideoProfile(size, audio ? flags : flags | RECORD_NO_AUDIO)));
        const double seconds = Record(path);

        EXPECT_EQ(Probe(path, "stream=codec_name,width,height"),
                  audio ? std::string(videoTrack) + "\n" + audioTrack : videoTrack);
        EXPECT_NEAR(SecondsOf(path), seconds, 0.8);
        EXPECT_TRUE(Plays(path));
    }
    // These profiles set no limit and nothing fails, so the layer has no reason to ask for a stop.
    EXPECT_EQ(CountReceived(kStopRequest), 0);
    EXPECT_EQ(RecordedSeconds(), 0);

    std::span<BYTE> review;
    ASSERT_TRUE(m_layer.GetProperty(CAMERA_VIDEO_REVIEW_BUFFER, review));
    // The review picture has VGA size whatever the size of the clip. It is handed out once: the
    // second request succeeds but gives an empty span.
    EXPECT_EQ(review.size(), RawFrameSize(kVga, ColorFormat::Rgb565));
    ASSERT_TRUE(m_layer.GetProperty(CAMERA_VIDEO_REVIEW_BUFFER, review));
    EXPECT_TRUE(review.empty());
}

TEST_F(Recording, ASizeLimitAsksForTheStopAndIsNeverExceeded) {
    constexpr DWORD kLimit = 305152;
    CamMiddleLayerParams profile = VideoProfile(kVga, RECORD_VIDEO_MPEG4 | RECORD_AUDIO_AAC);
    // At 2,000,000 bits, or 250,000 bytes, a second the limit is reached after little more than a
    // second.
    profile.video.nBitRate = 2'000'000;
    profile.video.dwFrameRate = 30;
    profile.video.dwLimitValue = kLimit;
    ASSERT_TRUE(Preview(profile));
    ASSERT_TRUE(Begin(StreamKind::Video, kClipPath));
    ASSERT_TRUE(Receives(kStopRequest));
    // The layer only asks for the stop. The clip ends when the owner calls EndCam, and what is
    // written until then and at closing must still fit within the limit.
    ASSERT_TRUE(m_layer.EndCam());

    EXPECT_EQ(CountReceived(kStopRequest), 1);
    // The lower bound catches a stop that comes far too early; the upper one includes the limit
    // itself.
    EXPECT_THAT(FindFirstFile(kClipPath).value().nFileSize,
                testing::AllOf(testing::Gt(kLimit / 2), testing::Le(kLimit)));
    EXPECT_TRUE(Plays(kClipPath));
}

TEST_F(Recording, ATimeLimitIsCutToWholeSecondsAndExtendedByItsGrace) {
    CamMiddleLayerParams profile = VideoProfile(kQcif, RECORD_VIDEO_MPEG4 | RECORD_NO_AUDIO);
    profile.video.dwLimitKind = RECORD_LIMIT_TIME;
    // The 1999 milliseconds count as one whole second. Recording still goes on past that second,
    // to at least 1.7, but the finished file stays shorter than 2 seconds.
    profile.video.dwLimitValue = 1999;
    ASSERT_TRUE(Preview(profile));
    ASSERT_TRUE(Begin(StreamKind::Video, kClipPath));
    ASSERT_TRUE(Receives(kStopRequest));
    EXPECT_GE(RecordedSeconds(), 1.7);
    ASSERT_TRUE(m_layer.EndCam());

    EXPECT_EQ(CountReceived(kStopRequest), 1);
    EXPECT_LT(SecondsOf(kClipPath), 2);
}

TEST_F(Recording, AWriteErrorAsksForTheStopWithItsCodeAndFailsTheStop) {
    ASSERT_TRUE(Preview(VideoProfile(kQcif, RECORD_VIDEO_MPEG4 | RECORD_AUDIO_AAC)));
    ASSERT_TRUE(Begin(StreamKind::Video, kClipPath));
    // Set after Begin, so that the clip opens normally and the error meets a recording that is
    // already running.
    ASSERT_TRUE(platform::SetHardware("fault", "write"));

    // The 1 in the high word tells the owner that an error, not a limit, asks for the stop.
    EXPECT_TRUE(Receives({WM_COMMAND, MAKELONG(IDC_CMD_STOPCAPTURE, 1)}));
    EXPECT_FALSE(m_layer.EndCam());
}

TEST_F(Recording, AWriteThatFailsAsTheStopClosesTheFileFailsThatStopAlone) {
    const CamMiddleLayerParams profile = VideoProfile(kQcif, RECORD_VIDEO_MPEG4 | RECORD_AUDIO_AAC);
    ASSERT_TRUE(Preview(profile));
    ASSERT_TRUE(Begin(StreamKind::Video, kClipPath));
    // Lets 1.5 seconds be recorded before the trouble starts, so that there is something to play
    // after the failed stop.
    ASSERT_TRUE(Eventually([&] { return RecordedSeconds() >= 1.5; }));
    ASSERT_TRUE(platform::SetHardware("mishap", "full,0"));
    EXPECT_FALSE(m_layer.EndCam());
    EXPECT_TRUE(Plays(kClipPath)) << "what was written before";

    ASSERT_TRUE(platform::SetHardware("free-space", "host"));
    ASSERT_TRUE(Preview(profile));
    // The checks inside Record require this clip to begin and end without error, so the failure
    // before must leave nothing behind.
    Record(u"\\My Documents\\next.mp4");
}

TEST_F(Recording, AfterAFailedBeginThePreviewAClipAndAPhotoAllWork) {
    ASSERT_TRUE(Preview(VideoProfile(kQcif, RECORD_VIDEO_MPEG4 | RECORD_AUDIO_AAC)));
    EXPECT_FALSE(Begin(StreamKind::Video, u"\\No Such Folder\\clip.mp4"));

    // Called without a new InitCam: BeginCam refuses when no camera is open, so the failed begin
    // must have left it open.
    ASSERT_TRUE(m_layer.BeginCam(m_profile));
    EXPECT_TRUE(PreviewRuns());
    Record(kClipPath);
    // Keeps the bytes of the clip. If the photo were written under the clip's name, the comparison
    // at the end would find them changed.
    const auto clip = platform::ReadWholeFile(kClipPath);
    EXPECT_TRUE(Plays(kClipPath));

    ASSERT_TRUE(Preview(StillProfile(kVga)));
    ASSERT_TRUE(Shoot());
    EXPECT_EQ(LoadPhoto(kPhotoPath).size, kVga);
    EXPECT_TRUE(platform::ReadWholeFile(kClipPath) == clip) << "the writer still knows the clip's name";
}

}  // namespace
}  // namespace test

// Clips, judged by ffprobe and ffmpeg.
#include "camera_rig.h"
#include "platform/core/file_system.h"
#include "platform/core/hardware.h"
#include "platform/media/recording_filters.h"
#include "support/process.h"

namespace test {
namespace {

// Records clips through a graph of camera, tee, encoder, multiplexer and writer, with an optional
// microphone, and judges the files with ffprobe and ffmpeg. A Recipe tells RecordingRig what to
// build; Start runs the graph and opens the recording, and Finish ends it while the graph goes on.
// Both read events in a fixed order, so a test that expects another event, such as for a full
// storage, has to take it between them.
constexpr REFERENCE_TIME kSecond = kReferenceTimePerSecond;
constexpr int kFrameRate = 15;

struct Recipe {
    std::u16string_view path;
    VideoCodec video = VideoCodec::Mpeg4;
    std::optional<AudioCodec> audio = AudioCodec::Aac;
    SIZE size{176, 144};
    int bitRate = 128'000;
    // Zero sets no limit.
    DWORD maxBytes = 0;
};

class RecordingRig : public CameraRig {
public:
    explicit RecordingRig(const Recipe& recipe) {
        SetFormat(PIN_CATEGORY_PREVIEW, {352, 480});
        SetFormat(PIN_CATEGORY_CAPTURE, recipe.size);
        // Codec, quality and size limit are set before the links, so the filters connect with the
        // chosen types.
        encoder.As<IVideoConfig>()->set_IVideoType(recipe.video);
        encoder.As<IVideoConfig>()->set_IEncodingQuality(kFrameRate, recipe.bitRate, 31, 2);
        multiplexer.As<IMuxControl>()->SetMaxFileSize(recipe.maxBytes);
        NameFile(writer, recipe.path);
        Link(PIN_CATEGORY_CAPTURE, camera, tee);
        Link(PIN_CATEGORY_CAPTURE, tee, encoder);
        Link(GUID_NULL, encoder, multiplexer);
        Link(GUID_NULL, multiplexer, writer);
        if (recipe.audio) {
            const auto microphone = Add(CLSID_CameraAudioCapture);
            microphone.As<IAudioCapture>()->setAudioEncType(*recipe.audio);
            Link(GUID_NULL, microphone, multiplexer);
        }
    }

    void Start(REFERENCE_TIME stop = MAXLONGLONG) const {
        ASSERT_EQ(Run(), S_OK);
        StopAt(stop);
        ASSERT_EQ(NextEvent(), EC_STREAM_CONTROL_STARTED);
    }

    /// The file is closed when this returns, and the graph still runs.
    void Finish() const {
        StopAt(Position());
        EXPECT_EQ(NextEvent(), EC_STREAM_CONTROL_STOPPED);
        EXPECT_FALSE(HasEvent());
    }

    const ComPtr<IBaseFilter> tee = Add(CLSID_SmartTee);
    const ComPtr<IBaseFilter> encoder = Add(CLSID_CameraVideoEncoder);
    const ComPtr<IBaseFilter> multiplexer = Add(CLSID_CameraMultiplexer);
    const ComPtr<IBaseFilter> writer = Add(CLSID_CameraVideoWriter);

private:
    // A start of 0 is already past in a running graph, so recording opens at once, and a later
    // call with a new stop time ends it. The last two arguments are the cookies for start and
    // stop.
    void StopAt(REFERENCE_TIME stop) const { builder->ControlStream(PIN_CATEGORY_CAPTURE, 0, stop, 1, 2); }

    void Link(const GUID& category, const ComPtr<IBaseFilter>& from, const ComPtr<IBaseFilter>& to) const {
        EXPECT_EQ(builder->RenderStream(category, GUID_NULL, from.Get(), nullptr, to.Get()), S_OK);
    }
};

std::vector<std::string> Probe(std::u16string_view path, const std::string& entries) {
    // With p=0 the section names are dropped, so a video track reads mpeg4,640,480 and an audio
    // track, having no size, just aac.
    return SplitLines(OutputOf({"ffprobe", "-v", "error", "-show_entries", entries, "-of", "csv=p=0", HostPath(path)}));
}

/// Decodes all of the clip, which must raise no complaint, and gives the time of its last packet in seconds.
double Play(std::u16string_view path) {
    const RunResult run = RunProcess({"ffmpeg", "-v", "error", "-i", HostPath(path), "-f", "null", "-"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    // Gives when the last listed packet is due for decoding, not where it ends. A clip that does
    // not decode gives 0 and has already failed the test.
    return run.status == 0 ? std::stod(Probe(path, "packet=dts_time").back()) : 0;
}

ULONGLONG SizeOf(std::u16string_view path) {
    return FindFirstFile(path).value_or(WIN32_FIND_DATA{}).nFileSize;
}

struct ContainerCase {
    Recipe recipe;
    std::string brand;
    std::vector<std::string> tracks;
};

class Containers : public testing::TestWithParam<ContainerCase> {};

TEST_P(Containers, HoldTheTracksThatTheyAllowForTheTimeThatWasSet) {
    const auto& [recipe, brand, tracks] = GetParam();
    const RecordingRig rig(recipe);
    rig.Start(2 * kSecond);
    ASSERT_EQ(rig.NextEvent(), EC_STREAM_CONTROL_STOPPED);

    EXPECT_EQ(Probe(recipe.path, "stream=codec_name,width,height"), tracks);
    // The first 12 bytes hold the brand after a size and ftyp, or the AVI name after RIFF and a
    // size.
    EXPECT_THAT(OutputOf({"head", "-c", "12", HostPath(recipe.path)}), testing::HasSubstr(brand));
    // A loaded machine loses frames at either end.
    EXPECT_THAT(Play(recipe.path), testing::AllOf(testing::Gt(0.9), testing::Lt(2.2)));
}

INSTANTIATE_TEST_SUITE_P(
    Recording, Containers,
    testing::Values(
        ContainerCase{{u"\\a.mp4", VideoCodec::Mpeg4, AudioCodec::Amr, {640, 480}}, "iso", {"mpeg4,640,480", "aac"}},
        ContainerCase{{u"\\a.mp4", VideoCodec::H264, std::nullopt, {320, 240}}, "iso", {"h264,320,240"}},
        ContainerCase{{u"\\a.mp4", VideoCodec::H263}, "iso", {"mpeg4,176,144", "aac"}},
        ContainerCase{{u"\\a.3gp", VideoCodec::H263, AudioCodec::Amr}, "3gp", {"h263,176,144", "amr_nb"}},
        ContainerCase{{u"\\a.3GP", VideoCodec::H263, AudioCodec::Aac, {320, 240}}, "3gp", {"mpeg4,320,240", "aac"}},
        ContainerCase{{u"\\a.3g2", VideoCodec::Mpeg4, AudioCodec::Amr, {128, 96}}, "3g2", {"mpeg4,128,96", "amr_nb"}},
        ContainerCase{{u"\\a.avi", VideoCodec::Mpeg4, AudioCodec::Amr}, "AVI", {"mpeg4,176,144", "amr_nb"}},
        ContainerCase{{u"\\a.avi", VideoCodec::Mpeg4, AudioCodec::Aac, {352, 288}}, "AVI", {"mpeg4,352,288", "aac"}}));

TEST(Recording, ShowsTheSourceAndKeepsItsReviewFrameCurrent) {
    const OwnedFrame source = Texture({352, 288});
    PointCameraAt(source.View());
    const RecordingRig rig({.path = u"\\a.mp4", .size = {352, 288}, .bitRate = 4'000'000});
    rig.Start();
    const CamDriverMsg message = rig.NextMessage();
    EXPECT_EQ(message.dwMsgID, VIDEO_ACTION_SCREEN_ID);
    rig.Set(DriverProperty::Effect, DriverEffect::Negative);
    // Empties the count, so the frames summed below come after the effect was set. The review
    // frame has to follow it without a new message.
    rig.Get(DriverProperty::FrameCount);
    LONG frames = 0;
    ASSERT_TRUE(Eventually([&] { return (frames += rig.Get(DriverProperty::FrameCount)) > 3; }));
    rig.Finish();
    rig.Stop();

    // A preview of 352 by 480 needs 288 * 352 / 480 = 211.2 of the source's columns, here 212 from
    // 70 to 282.
    OwnedFrame negative = Part(source.View(), {70, 0, 282, 288});
    std::ranges::for_each(negative.Bytes(), [](BYTE& value) { value = ~value; });
    const auto review = ConstFrame::Over(ResolveFrameToken(message.param1), {352, 480}, ColorFormat::Rgb565);
    EXPECT_LT(Difference(review, negative.View()), 10);

    // The first frame was recorded before the effect, so it must match the plain source. The
    // picture's path is built from the folder's, since HostPath gives "missing" for a file not yet
    // there.
    OutputOf({"ffmpeg", "-i", HostPath(u"\\a.mp4"), "-frames:v", "1", "-q:v", "1", HostPath(u"\\") + "/first.jpg"});
    EXPECT_LT(Difference(ReadPhoto(u"\\first.jpg").View(), source.View()), kSamePicture);
}

TEST(Recording, IsHeldBackUntilItIsStartedAndCanBeRepeated) {
    const RecordingRig rig({u"\\held.mp4"});
    rig.Run();
    EXPECT_NE(HostPath(u"\\held.mp4"), "missing");
    ASSERT_TRUE(Eventually([&] { return rig.Position() > kSecond / 5; }));
    rig.Stop();
    EXPECT_FALSE(rig.HasEvent() || rig.HasMessage());
    // The file exists while the graph runs, but as recording was never started, the stop must
    // remove it.
    EXPECT_EQ(HostPath(u"\\held.mp4"), "missing");

    for (const auto* const path : {u"\\one.mp4", u"\\two.3gp"}) {
        NameFile(rig.writer, path);
        rig.Start();
        rig.Finish();
        rig.Stop();
        // The clip may be very short, so any length will do; Play still checks that it decodes.
        EXPECT_GE(Play(path), 0);
    }
    NameFile(rig.writer, u"\\no folder\\three.mp4");
    EXPECT_TRUE(FAILED(rig.Run()));
}

TEST(Recording, NeverExceedsItsSizeLimit) {
    constexpr DWORD kLimit = 60'000;
    for (const auto* const path : {u"\\a.3gp", u"\\a.avi"}) {
        const RecordingRig rig({path, VideoCodec::Mpeg4, AudioCodec::Amr, {320, 240}, 200'000, kLimit});
        rig.Start();
        EXPECT_EQ(rig.NextEvent(), EC_USERABORT);
        rig.Finish();
        // At 200,000 bits a second the video alone fills 60,000 bytes in about 2.4 seconds. The
        // lower bound of 40,000 catches a recording that gives up too early.
        EXPECT_THAT(SizeOf(path), testing::AllOf(testing::Le(kLimit), testing::Gt(kLimit * 2 / 3)));
        EXPECT_GT(Play(path), 0.5);
    }
}

TEST(Recording, CutOffByAFullStorageStillPlays) {
    for (const auto* const path : {u"\\a.mp4", u"\\a.avi"}) {
        platform::SetHardware("free-space", "45000");
        const RecordingRig rig({path});
        rig.Start();
        EXPECT_EQ(rig.NextEvent(), EC_CAP_FILE_WRITE_ERROR);
        // The stop must still be answered after the write error, and it closes the file before the
        // clip is played.
        rig.Finish();
        EXPECT_GT(Play(path), 0.5);
    }
}

TEST(Recording, ThatCannotWriteAtAllLeavesNoFile) {
    const RecordingRig rig({u"\\a.mp4"});
    platform::SetHardware("free-space", "100");
    rig.Start();
    EXPECT_EQ(rig.NextEvent(), EC_CAP_FILE_WRITE_ERROR);
    rig.Finish();
    EXPECT_EQ(HostPath(u"\\a.mp4"), "missing");
}

}  // namespace
}  // namespace test

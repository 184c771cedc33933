// What the engine does when one of its own steps fails or is late.
#include "camera_rig.h"
#include "capture/graph/graph_manager_qct.h"
#include "foundation/messages.h"
#include "platform/core/bytes.h"
#include "platform/core/file_system.h"
#include "platform/core/hardware.h"

namespace test {
namespace {

enum class Fault { None, NoFileName, NoGraphState, StopGivesUp };

class FaultyGraphManager : public CGraphManagerQct {
public:
    // Keeps a reference, not a copy, so a test can change the fault between two calls without
    // building the layer again.
    explicit FaultyGraphManager(const Fault& fault) : m_fault(fault) {}

private:
    HRESULT SetImageFileName() override {
        return m_fault == Fault::NoFileName ? E_FAIL : CGraphManagerQct::SetImageFileName();
    }

    HRESULT SetVideoFileName() override {
        return m_fault == Fault::NoFileName ? E_FAIL : CGraphManagerQct::SetVideoFileName();
    }

    HRESULT RunStillImageGraph() override {
        if (m_fault != Fault::NoGraphState) {
            return CGraphManagerQct::RunStillImageGraph();
        }
        // The base method runs while the graph pointer is empty and so meets a missing graph. The
        // pointer is put back afterwards, because the preview that follows needs it.
        auto graph = std::move(m_pFilterGraph);
        const HRESULT result = CGraphManagerQct::RunStillImageGraph();
        m_pFilterGraph = std::move(graph);
        return result;
    }

    /// Like a wait that timed out, giving up leaves the writer's report untaken.
    HRESULT StopStillImageGraph() override {
        return m_fault == Fault::StopGivesUp ? StopGraph() : CGraphManagerQct::StopStillImageGraph();
    }

    const Fault& m_fault;
};

class EngineFault : public CameraRig {
protected:
    EngineFault() {
        CamLayerCreateInfo info{CAM_LAYER_TYPE_DSHOW, std::make_unique<FaultyGraphManager>(m_fault)};
        m_layer.Destroy();
        // The qualified call runs the base class's Create, which takes the graph manager from the
        // block, so the faulty one is used.
        EXPECT_TRUE(m_layer.CDShowCamLayer::Create(m_owner.Get(), &info));
    }

    // The layer owns a graph manager that refers to m_fault. That member dies before the rig's
    // m_layer does, so the layer has to be destroyed here.
    ~EngineFault() override { m_layer.Destroy(); }

    Fault m_fault = Fault::None;
};

TEST_F(EngineFault, AStillThatCannotBePreparedFailsItsBeginAndIsNotTriggered) {
    ASSERT_TRUE(Preview(StillProfile(kVga)));
    ASSERT_TRUE(Shoot());
    for (const Fault fault : {Fault::NoFileName, Fault::NoGraphState}) {
        m_fault = fault;
        EXPECT_FALSE(Begin(StreamKind::Still, kPhotoPath));
        ASSERT_TRUE(Preview(m_profile));
    }
    m_fault = Fault::None;
    ASSERT_TRUE(Shoot());
    // Only the two good shots may deliver a frame; a begin that failed must not trigger the
    // sensor.
    EXPECT_EQ(m_frames, 2);
}

TEST_F(EngineFault, AClipThatCannotBeNamedDoesNotOverwriteTheOneBefore) {
    constexpr std::u16string_view kFirstClip = u"\\My Documents\\first.mp4";
    ASSERT_TRUE(Preview(VideoProfile({320, 240}, RECORD_VIDEO_MPEG4 | RECORD_NO_AUDIO)));
    ASSERT_TRUE(Begin(StreamKind::Video, kFirstClip));
    ASSERT_TRUE(Preview(m_profile));
    // Replaces the finished clip with a known text, so that any later write to the first name
    // shows up.
    ASSERT_TRUE(platform::WriteWholeFile(kFirstClip, BytesOfText("kept")));

    m_fault = Fault::NoFileName;
    EXPECT_FALSE(Begin(StreamKind::Video, u"\\My Documents\\second.mp4"));
    EXPECT_THAT(platform::ReadWholeFile(kFirstClip).value(), testing::ElementsAre('k', 'e', 'p', 't'));
}

TEST_F(EngineFault, AReportThatCameTooLateDoesNotPassForTheNextShots) {
    ASSERT_TRUE(Preview(StillProfile({2592, 1944})));
    m_fault = Fault::StopGivesUp;
    ASSERT_TRUE(Begin(StreamKind::Still, kPhotoPath));
    ASSERT_TRUE(Receives({WM_DSHOW_CAM_FINISH_SAVE_IMAGE}));
    ASSERT_TRUE(Preview(m_profile));
    // Gives the first shot's report time to arrive while nobody waits for it.
    ASSERT_TRUE(PreviewRuns());

    m_fault = Fault::None;
    // The second shot cannot be written, so its own report must be a failure. If EndCam took the
    // first shot's late report of success instead, it would return true.
    ASSERT_TRUE(platform::SetHardware("fault", "write"));
    ASSERT_TRUE(Begin(StreamKind::Still, kPhotoPath));
    EXPECT_FALSE(m_layer.EndCam()) << "the end did not wait for this shot's own report";
}

}  // namespace
}  // namespace test

/*
 * Checks two ways of uploading pictures and clips: CPhotoAPIUploader, which reports through window
 * messages, and CUploaderAgentClient, which keeps a queue. The fixture is the host of both. It
 * passes progress and result messages from its window on to the photo uploader, so that uploader's
 * state moves on as the test pumps messages. Files that arrive are found under \Uploads, and each
 * refusal or failure is told by a return value or a result message.
 */
#include "foundation/messages.h"
#include "foundation/registry_helpers.h"
#include "platform/core/file_system.h"
#include "platform/core/scope_exit.h"
#include "platform/devices/upload/photo_api.h"
#include "platform/devices/upload/uploader_agent.h"
#include "services/upload/photo_api_uploader.h"
#include "services/upload/uploader_agent_client.h"
#include "support/device_bench.h"

namespace {

using test::ContentsOf;
using test::JournalStartingWith;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::u16string_view kPicture = u"\\My Documents\\IMAG0001.jpg";
constexpr std::u16string_view kUploaded = u"\\Uploads\\IMAG0001.jpg";

class Upload : public testing::Test, public UploaderHost {
protected:
    Upload() {
        test::PutFile(kPicture, "picture");
        m_window.onMessage = [this](MSG message) {
            if (message.message == WM_UPLOAD_PROGRESS) {
                m_photoApi.OnUploadProgress();
            } else if (message.message == WM_UPLOAD_ERROR) {
                // The result is in wParam, and success comes this way too, as PAPI_NO_ERROR.
                m_photoApi.OnUploadError(message.wParam);
            }
        };
    }

    HWND GetMainWindow() const override { return m_window.Get(); }
    // Records the state at each refresh, so that the list reads as a history: 0, 1, 0 is idle,
    // uploading, idle.
    void RefreshUploadIcons() override { m_iconStates.push_back(m_photoApi.IsUploading()); }

    bool AwaitResults(std::size_t count) {
        // Counts the result messages, successes included. Refused requests send none and must not
        // be part of the count.
        return m_window.PumpUntil([&] { return m_window.Received(WM_UPLOAD_ERROR).size() == count; });
    }

    // The uploaders are declared last and destroyed first, while the window and the list that the
    // host's methods use still exist.
    test::RecordingWindow m_window;
    std::vector<int> m_iconStates;
    CPhotoAPIUploader m_photoApi;
    CUploaderAgentClient m_agent;
};

TEST_F(Upload, ReportsProgressAndArrivesAlsoWhenTheFileIsDeletedMeanwhile) {
    ASSERT_TRUE(m_photoApi.Init(this));
    ASSERT_TRUE(m_photoApi.UploadFileToOperator(kPicture));
    // The request has returned by now, so the upload must not need the original file any more.
    ASSERT_TRUE(DeleteFile(kPicture));
    ASSERT_TRUE(AwaitResults(1));

    EXPECT_THAT(m_window.Received(WM_UPLOAD_ERROR), ElementsAre(PAPI_NO_ERROR));
    EXPECT_THAT(m_window.Received(WM_UPLOAD_PROGRESS), SizeIs(4));
    m_photoApi.OnUploadProgress();
    // Four progress messages and the extra call above lead to no more than these three refreshes.
    EXPECT_THAT(m_iconStates, ElementsAre(0, 1, 0)) << "only changes refresh the icon";
    EXPECT_EQ(ContentsOf(kUploaded), "picture");
    EXPECT_THAT(JournalStartingWith("upload arrived destination \"ZT\""), SizeIs(1));
    EXPECT_TRUE(m_window.AwaitCompanions(1));
}

TEST_F(Upload, TellsOfFailuresByMessage) {
    ASSERT_TRUE(m_photoApi.Init(this));
    EXPECT_FALSE(m_photoApi.UploadFileDefault(u"\\missing.jpg"));
    // A destination of eight characters is refused on the spot. One of seven is accepted, and that
    // it is not registered is told later by message.
    EXPECT_FALSE(m_photoApi.UploadFile(u"12345678", kPicture));
    EXPECT_TRUE(m_photoApi.UploadFile(u"1234567", kPicture));
    test::SetDevice("upload", "fail");
    EXPECT_TRUE(m_photoApi.UploadFileDefault(kPicture));

    // Four requests were made, but the first two were refused directly, so two results are due.
    ASSERT_TRUE(AwaitResults(2));
    EXPECT_THAT(m_window.Received(WM_UPLOAD_ERROR), ElementsAre(PAPI_NOT_REGISTERED, PAPI_CONNECTION_ERROR));
    EXPECT_FALSE(m_photoApi.IsUploading());
    EXPECT_THAT(FindFiles(u"\\Uploads\\*"), IsEmpty());
    EXPECT_TRUE(m_window.AwaitCompanions(1));
}

TEST_F(Upload, CanBeCancelled) {
    DeleteFile(u"\\Windows\\photouploader.exe");
    ASSERT_TRUE(m_photoApi.Init(this));
    constexpr std::size_t kUploads = 30;
    for (std::size_t count = 0; count < kUploads; ++count) {
        ASSERT_TRUE(m_photoApi.UploadFileDefault(kPicture));
    }
    EXPECT_TRUE(m_photoApi.CancelAllUploads());

    // Each of the 30 uploads gives its own result, whether it arrived or was cancelled, and one
    // more message closes the cancellation, 31 in all. That one must be the last.
    ASSERT_TRUE(AwaitResults(kUploads + 1));
    EXPECT_EQ(m_window.Received(WM_UPLOAD_ERROR).back(), PAPI_CANCEL_COMPLETE);
    EXPECT_FALSE(m_photoApi.IsUploading());
    // At least one upload has to be missing, or the cancellation would have stopped nothing.
    EXPECT_LT(FindFiles(u"\\Uploads\\*").size(), kUploads);
    EXPECT_THAT(FindFiles(u"\\Temp\\*"), IsEmpty());
}

TEST_F(Upload, FindsTheOperatorAndAsksAboutMetaDataOnlyWithTheSilentMessage) {
    const std::u16string destinations = u"Software\\Newbay\\Destinations";
    WriteRegDword(destinations + u"\\ZT\\PromptsForMetaData", 1, HKEY_CURRENT_USER);
    ASSERT_TRUE(m_photoApi.Init(this));
    // The destination asks for meta data, but that alone is not enough: the silent message has to
    // be switched on as well, which the second Init finds.
    EXPECT_FALSE(m_photoApi.WillPromptForMetaData(UploadTaskType::PhotoApi));
    m_photoApi.Release();
    WriteRegDword(u"SOFTWARE\\Ombrix\\Camera\\Image\\ShowUploadSilentMsg", 1);
    ASSERT_TRUE(m_photoApi.Init(this));
    EXPECT_TRUE(m_photoApi.WillPromptForMetaData(UploadTaskType::PhotoApi));

    RegDeleteKey(HKEY_CURRENT_USER, destinations + u"\\ZT");
    // An existing list without an entry gives an empty id, while a missing list gives the default
    // "PB".
    EXPECT_EQ(m_photoApi.GetOperatorDestinationId(), u"");
    RegDeleteKey(HKEY_CURRENT_USER, destinations);
    EXPECT_EQ(m_photoApi.GetOperatorDestinationId(), u"PB");
}

TEST_F(Upload, RefusesLibrariesThatLackAnExportOrAreMissing) {
    // A registration holds for the process, so the real libraries come back for the tests that follow.
    const ScopeExit registerTheRealOnes([] {
        platform::LibraryRegistration(kPhotoApiLibrary, platform::PhotoApiExports);
        platform::LibraryRegistration(kUploaderAgentLibrary, platform::UploaderAgentExports);
    });
    const platform::LibraryRegistration incompleteApi(kPhotoApiLibrary, [] {
        std::vector<platform::Export> exports = platform::PhotoApiExports();
        // One missing export, the last, is enough: Init must look for the whole set before it
        // succeeds.
        exports.pop_back();
        return exports;
    });
    const platform::LibraryRegistration emptyAgent(kUploaderAgentLibrary,
                                                   [] { return std::vector<platform::Export>(); });
    EXPECT_FALSE(m_photoApi.Init(this));
    EXPECT_FALSE(m_agent.Init(this));

    ASSERT_TRUE(DeleteFile(u"\\Windows\\PhotoAPI.dll") && DeleteFile(u"\\Windows\\OmbrixUploaderAgent.dll"));
    EXPECT_FALSE(m_photoApi.Init(this));
    EXPECT_FALSE(m_agent.Init(this));

    // After a failed Init the requests must be refused, and the host must not have been asked to
    // refresh its icons.
    EXPECT_FALSE(m_photoApi.UploadFileDefault(kPicture));
    EXPECT_FALSE(m_photoApi.CancelAllUploads());
    EXPECT_FALSE(m_agent.AddUploadPhotoTasks(kPicture));
    EXPECT_THAT(m_iconStates, IsEmpty());
}

TEST_F(Upload, TheAgentHasAFileInItsQueueUntilThatHasArrived) {
    ASSERT_TRUE(m_agent.Init(this));
    // A second Init is refused while the first one holds.
    EXPECT_FALSE(m_agent.Init(this));
    EXPECT_FALSE(m_agent.AddUploadVideoTasks(u"\\missing.mp4"));
    ASSERT_TRUE(m_agent.AddUploadPhotoTasks(kPicture));
    // The upload may be over before the first look at the queue, so a file that has already
    // arrived counts as well.
    EXPECT_TRUE(test::Eventually([&] { return m_agent.IsFileInQueue() || !ContentsOf(kUploaded).empty(); }));

    // The agent announces its changes by message. The fixture does not act on this one, so the
    // number of direct refreshes below stays at one.
    EXPECT_TRUE(m_window.PumpUntil([&] { return m_window.Received(WM_REFRESH_UPLOAD_ICONS).size() == 4; }));
    EXPECT_FALSE(m_agent.IsFileInQueue());
    EXPECT_EQ(ContentsOf(kUploaded), "picture");
    EXPECT_THAT(m_iconStates, SizeIs(1)) << "the agent's thread must not touch the screen";
    EXPECT_TRUE(m_window.AwaitCompanions(1));
}

TEST_F(Upload, ReleasingTheAgentInMidUploadLosesNothing) {
    ASSERT_TRUE(m_agent.Init(this));
    ASSERT_TRUE(m_agent.AddUploadPhotoTasks(kPicture) && m_agent.AddUploadVideoTasks(kPicture));
    m_agent.Release();
    // Checked without any waiting, so Release must not return before both files have arrived. The
    // same picture was given twice, and the pattern allows for a second name with something in
    // front.
    EXPECT_THAT(FindFiles(u"\\Uploads\\*IMAG0001.jpg"), SizeIs(2));
    EXPECT_FALSE(m_agent.IsFileInQueue());
    EXPECT_TRUE(m_window.AwaitCompanions(2));
}

}  // namespace

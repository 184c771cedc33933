/*
 * Turns the raw bytes of a capture request into a complete CAPTUREREQUIRE, checks it against what
 * can be served, and packs the outcome into reply bytes. ParseRequest settles the form of the
 * message by its code and exact size, and that form travels with the block so that the reply can
 * use the matching head. LimitMmsRequest and CheckRequireParameter then work on the block in
 * place, so later steps see corrected values and not what was sent. Replies are a fixed head,
 * followed after a success by the path of the capture.
 */
#include "app/sharing/request_records.h"

#include <algorithm>
#include <bit>
#include <new>

#include "foundation/log.h"
#include "foundation/path_helpers.h"
#include "platform/core/bytes.h"
#include "platform/core/text.h"
#include "platform/core/units.h"

namespace {

// What the shorter forms leave out. Both words also hold bits that mean nothing to the camera.
constexpr DWORD kForm1Permissions = 14;
constexpr DWORD kShortFormCaptureFlags = 25;
constexpr BYTE kShortFormQuality = 1;

constexpr DWORD kRefusedOrientation = 1;
// Data types from 0 to this one are refused unless they are kDataTypePath. Higher values get past
// this check, but a clip still needs a path, and MakeSuccessReply answers the others with a
// failure.
constexpr DWORD kLastRefusedDataType = 3;
/// The recorder keeps two kilobytes for the file's index, and needs one more for anything else.
constexpr DWORD kSmallestSizeLimit = 3 * kKilobyte;

constexpr DWORD kStillSizes = SIZE_160x120 | SIZE_320x240 | SIZE_640x480 | SIZE_1280x960 | SIZE_1600x1200 |
                              SIZE_2048x1536 | SIZE_2592x1944 | SIZE_3264x2448;
constexpr DWORD kClipSizes = SIZE_128x96 | SIZE_176x144;
constexpr DWORD kClipFormats = FORMAT_AVI | FORMAT_MP4 | FORMAT_3GP | FORMAT_3G2 | FORMAT_MESSAGING;

// Runs after the texts are terminated and the short form is filled in, so the log shows the block
// as the later steps use it.
void LogRequest(const CAPTUREREQUIRE& request) {
    AppLog(u"    cbSize = %d", request.cbSize);
    AppLog(u"    hWndToNotify = %p", request.hWndToNotify);
    AppLog(u"    nDestinationMode = %d", request.nDestinationMode);
    AppLog(u"    nFileType = %d", request.nFileType);
    AppLog(u"    nOrientation = %d", request.nOrientation);
    AppLog(u"    nResolution = %d", request.nResolution);
    AppLog(u"    dwVideoLimitSize = %d", request.dwVideoLimitSize);
    AppLog(u"    nDataType = %d", request.nDataType);
    AppLog(u"    szSaveFolder = %s", TextIn(request.szSaveFolder));
    AppLog(u"    dwAllowChangeParams = %d", request.dwAllowChangeParams);
    AppLog(u"    dwCaptureFlag = %d", request.dwCaptureFlag);
    AppLog(u"    bJpegQuality = %d", request.bJpegQuality);
    AppLog(u"    szCameraTitle = %s", TextIn(request.szCameraTitle));
    AppLog(u"    szFilename = %s", TextIn(request.szFilename));
}

// The two layouts of form 2 share one dwData, so the size alone tells them apart. The cbSize
// inside the message plays no part here.
std::optional<RequestKind> KindOf(DWORD dwData, std::size_t size) {
    if (dwData == kRequestForm1 && size == kForm1Bytes) {
        return RequestKind::Form1;
    }
    if (dwData == kRequestForm2 && size == kShortForm2Bytes) {
        return RequestKind::ShortForm2;
    }
    if (dwData == kRequestForm2 && size == sizeof(CAPTUREREQUIRE)) {
        return RequestKind::LongForm2;
    }
    return std::nullopt;
}

/// The smallest of the wanted sizes that is a known one.
DWORD OneSizeOf(DWORD wanted, DWORD known, DWORD otherwise) {
    // Isolates the lowest common bit: for 0b1100, countr_zero gives 2 and the result is 0b0100.
    // The test for zero must stay, because countr_zero would then give 32 and shifting a DWORD
    // that far is undefined.
    return (wanted & known) != 0 ? DWORD{1} << std::countr_zero(wanted & known) : otherwise;
}

bool IsSingleStillType(ProfileType type) {
    return type == ProfileType::Photo || type == ProfileType::Theme || type == ProfileType::Contact ||
           type == ProfileType::GpsPhoto;
}

// No name at all is acceptable. A given name is measured together with the folder as it was sent,
// even if that folder later turns out not to exist.
bool HasUsableName(const CAPTUREREQUIRE& request) {
    const std::u16string_view name = TextIn(request.szFilename);
    return name.empty() || (ValidateFileName(name) && FitsInPath(TextIn(request.szSaveFolder), name));
}

// The minimum concerns sizes only, so a time limit of any length passes. With the flag set, 3 *
// kKilobyte is accepted and one byte less is refused.
bool HasUsableLimit(const CAPTUREREQUIRE& request) {
    return request.dwVideoLimitSize == 0 || (request.dwCaptureFlag & CAPTURE_LIMIT_IS_SIZE) == 0 ||
           request.dwVideoLimitSize >= kSmallestSizeLimit;
}

// A type beyond ProfileType::Last counts as a clip too, so its reply carries the container's code
// and the size code unchanged.
bool IsClip(const CaptureResult& result) {
    return IsRecordingType(result.profile.CaptureType) || result.profile.CaptureType > ProfileType::Last;
}

DWORD ReportedSizeCode(const CaptureResult& result) {
    const DWORD size = result.profile.CaptSize[result.camera];
    // Stills other than the two small sizes are reported as 640x480: a photo set to SIZE_1600x1200
    // gives SIZE_640x480. Clips keep their own code.
    return IsClip(result) || size == SIZE_160x120 || size == SIZE_320x240 ? size : SIZE_640x480;
}

DWORD ReportedLimit(const CaptureProfile& profile) {
    if (!profile.dwRecLimit.enabled) {
        return 0;
    }
    // A profile holds its size limit in kilobytes while requests and replies use bytes, so this
    // reverses the division in ApplyClipRequest. A stored 300 is reported as 300 * kKilobyte; a
    // time limit is passed on as it is.
    return profile.dwRecLimit.isTime ? profile.RecLimitSize : profile.RecLimitSize * kKilobyte;
}

template <PlainRecord Head>
Reply ReplyOf(DWORD dwData, const Head& head, std::span<const BYTE> data = {}) {
    Reply reply{dwData, std::vector<BYTE>(sizeof head + data.size())};
    // The inner copy returns the position just after the head, which is where the data must start.
    // The vector already has room for both.
    std::ranges::copy(data, std::ranges::copy(BytesOf(head), reply.bytes.begin()).out);
    return reply;
}

Reply DescribeCapture(const ReceivedRequest& request, const CaptureResult& result) {
    // The extra character is the terminator that c_str() guarantees. It is counted in the byte
    // length as well: a path of 3 characters gives 8 bytes.
    const auto path = BytesOfText(std::u16string_view(result.path.c_str(), result.path.size() + 1));
    const auto pathBytes = static_cast<DWORD>(path.size());
    const DWORD format = IsClip(result) ? FormatCodeOf(result.container) : FORMAT_JPEG;
    if (request.kind == RequestKind::Form1) {
        const CaptureReply1 head{RequestStatus::Captured, pathBytes, format, result.size.cx, result.size.cy};
        return ReplyOf(kReplyForm1, head, path);
    }
    // cbSize covers the head alone, and cbData tells the receiver how many bytes of path follow
    // it.
    CaptureReply2 head{.cbSize = sizeof head,
                       .nStatus = RequestStatus::Captured,
                       .cbData = pathBytes,
                       .nCaptureMode = static_cast<DWORD>(result.profile.CaptureType),
                       .nFileType = format,
                       .nOrientation = request.block.nOrientation,
                       .nResolution = ReportedSizeCode(result),
                       .dwVideoLimitSize = ReportedLimit(result.profile),
                       .szSaveFolder = {}};
    CopyText(head.szSaveFolder, result.folder);
    return ReplyOf(kReplyForm2, head, path);
}

}  // namespace

std::optional<ReceivedRequest> ParseRequest(DWORD dwData, std::span<const BYTE> bytes) {
    const std::optional<RequestKind> kind = KindOf(dwData, bytes.size());
    if (!kind) {
        return std::nullopt;
    }
    // Starts out zeroed, so whatever a shorter form does not carry reads as zero or as an empty
    // text.
    CAPTUREREQUIRE block{};
    // Form 1 begins at hWndToNotify, so its bytes are shifted past the fields in front of it. The
    // copy has no bound of its own and relies on KindOf having fixed the length.
    const std::size_t start = kind == RequestKind::Form1 ? offsetof(CAPTUREREQUIRE, hWndToNotify) : 0;
    std::ranges::copy(bytes, WritableBytesOf(block).subspan(start).begin());
    // A text that fills its array loses its last character here; a shorter one is unaffected. This
    // has to come before anything reads the texts.
    for (WCHAR* text : {block.szSaveFolder, block.szCameraTitle, block.szFilename}) {
        text[MAX_PATH - 1] = 0;
    }

    if (kind == RequestKind::Form1) {
        // These two values are set here because a form 1 message starts behind cbSize and its
        // permissions are fixed.
        block.cbSize = kForm1Bytes;
        block.dwAllowChangeParams = kForm1Permissions;
    } else {
        if (kind == RequestKind::ShortForm2) {
            block.dwCaptureFlag = kShortFormCaptureFlags;
            block.bJpegQuality = kShortFormQuality;
        }
        LogRequest(block);
    }
    return ReceivedRequest{*kind, block};
}

void LimitMmsRequest(CAPTUREREQUIRE& request, DWORD mmsLimitKB) {
    if (ProfileType{request.nDestinationMode} != ProfileType::MmsVideo) {
        return;
    }
    const bool isSize = (request.dwCaptureFlag & CAPTURE_LIMIT_IS_SIZE) != 0;
    // A size limit arrives in bytes and is compared in bytes: with mmsLimitKB at 300, up to 300 *
    // kKilobyte is left alone.
    if (request.dwVideoLimitSize == 0 || request.dwVideoLimitSize > (isSize ? mmsLimitKB * kKilobyte : mmsLimitKB)) {
        request.dwVideoLimitSize = mmsLimitKB * kKilobyte;
        // Must accompany the new value, or ApplyClipRequest would take the byte count for a time.
        request.dwCaptureFlag |= CAPTURE_LIMIT_IS_SIZE;
    }
}

bool CheckRequireParameter(CAPTUREREQUIRE& request) {
    AppLog(u"  CheckRequireParameter()");
    const bool wantsPath = request.nDataType == kDataTypePath;
    if (request.nOrientation == kRefusedOrientation || (!wantsPath && request.nDataType <= kLastRefusedDataType) ||
        !HasUsableName(request)) {
        return false;
    }
    const ProfileType type{request.nDestinationMode};
    if (IsSingleStillType(type)) {
        // The size is replaced before the verdict, so the block may have changed even when the
        // result is false.
        request.nResolution = OneSizeOf(request.nResolution, kStillSizes, SIZE_640x480);
        // One JPEG bit among several formats is enough.
        return request.dwVideoLimitSize == 0 && (request.nFileType & FORMAT_JPEG) != 0;
    }
    if (IsRecordingType(type)) {
        request.nResolution = OneSizeOf(request.nResolution, kClipSizes, SIZE_176x144);
        return wantsPath && (request.nFileType & kClipFormats) != 0 && HasUsableLimit(request);
    }
    // Other types pass with their size, format and limit unexamined. ApplyStillRequest therefore
    // has to cope with a size word that is empty or has several bits.
    return true;
}

bool FitsInPath(std::u16string_view folder, std::u16string_view name) {
    // The 1 is the backslash between the two, and the strict comparison leaves room for the
    // terminator. With MAX_PATH at 260, a folder of 200 characters takes a name of 58 but not of
    // 59.
    return folder.size() + 1 + name.size() < MAX_PATH;
}

VideoFormat ChooseRequestedContainer(DWORD fileType, DWORD allowedFormats) {
    if ((fileType & allowedFormats) != 0) {
        return VideoFormatOf(fileType, VideoFormat::ThreeGp);
    }
    // The order of the list is the order of preference. If AVI was asked for and only 3GP and 3G2
    // are allowed, 3GP is chosen. AVI is left for a mask that holds none of the four, including an
    // empty one.
    for (const auto format : {VideoFormat::Mp4, VideoFormat::ThreeGp, VideoFormat::ThreeG2, VideoFormat::Messaging}) {
        if ((allowedFormats & FormatCodeOf(format)) != 0) {
            return format;
        }
    }
    return VideoFormat::Avi;
}

Reply MakeFailureReply(RequestKind kind, RequestStatus status) {
    // The head is taken by value and of either type, so one lambda fills in the status for both
    // forms. No path follows it.
    const auto failure = [status](DWORD dwData, auto head) {
        head.nStatus = status;
        return ReplyOf(dwData, head);
    };
    return kind == RequestKind::Form1 ? failure(kReplyForm1, CaptureReply1{}) : failure(kReplyForm2, CaptureReply2{});
}

Reply MakeSuccessReply(const ReceivedRequest& request, const CaptureResult& result) {
    if (request.block.nDataType != kDataTypePath) {
        return MakeFailureReply(request.kind, RequestStatus::Failed);
    }
    // Running out of memory while copying the path still gives the requester an answer, since the
    // failure reply needs room for the head alone.
    try {
        return DescribeCapture(request, result);
    } catch (const std::bad_alloc&) {
        return MakeFailureReply(request.kind, RequestStatus::Failed);
    }
}

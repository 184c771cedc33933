// The PhotoAPI upload library. The registry names its file; uploads land in "\Uploads". Any thread may call.
//
// The library may be absent, so its functions are reached through GetProcAddress.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/module.h"

/// Under HKEY_CURRENT_USER: the path of the library's file.
inline constexpr std::u16string_view kPhotoApiKey = u"Software\\Newbay";
inline constexpr std::u16string_view kPhotoApiPathValue = u"PhotoAPI";

inline constexpr std::u16string_view kPhotoApiLibrary = u"PhotoAPI.dll";

/// The wParam of an error or status notification.
enum PapiError : DWORD {
    PAPI_NO_ERROR = 0,
    PAPI_OUT_OF_MEMORY = 3,
    PAPI_CANCELLED = 4,
    PAPI_CORRUPT_FILE = 5,
    PAPI_CONNECTION_ERROR = 6,
    PAPI_TIMED_OUT = 7,
    PAPI_NOT_REGISTERED = 8,
    PAPI_AUTHENTICATION_ERROR = 9,
    PAPI_CANCEL_COMPLETE = 52,
};

/// The files of one upload. The caller owns the record and the library what is in it.
struct PapiFileData {
    std::vector<std::u16string> paths;
};

inline constexpr int kPapiDestinationIdUnits = 8;

struct PapiUploadRequest {
    char16_t destinationId[kPapiDestinationIdUnits] = {};
    const PapiFileData* files = nullptr;
};

inline constexpr LONG PAPI_PROGRESS_CANCELLED = 0;
inline constexpr LONG PAPI_PROGRESS_COMPLETE = 100;

struct PapiProgress {
    LONG percent = 0;  ///< Negative after an error.
    char16_t path[256] = {};
};
static_assert(sizeof(PapiProgress) == 516);

struct PapiDestinationInfo {
    char16_t id[kPapiDestinationIdUnits] = {};
    char16_t name[64] = {};
};

namespace photo_api {

/// Each kind of notification goes to one window, as a posted message with `lParam`. Removing the one for progress
/// makes the uploads that are under way finish at once.
bool PAPINotifyOnUploadProgress(HWND window, UINT message, LPARAM lParam);
bool PAPIRemoveNotifyOnUploadProgress();
bool PAPINotifyOnError(HWND window, UINT message, LPARAM lParam);
bool PAPIRemoveErrorNotification();
/// For PAPI_NO_ERROR after an upload and for PAPI_CANCEL_COMPLETE.
bool PAPINotify(HWND window, UINT message, LPARAM lParam);
bool PAPIRemoveNotification();

/// The record that goes with the oldest progress message not yet asked about, or else the latest again.
bool PAPIGetUploadProgress(PapiProgress& progress);
/// How the last upload ended.
PapiError PAPIGetUploadStatus();
bool PAPIAreFilesUploading();

/// Start with a cursor of 0. It is negative once the last destination was given. False when there is none to give.
bool PAPIEnumDestinationInfo(int& cursor, PapiDestinationInfo& info);
bool PAPIWillPromptForMetaData(std::u16string_view destinationId);

/// The number of files held afterwards; 0 for a file that is missing or whose path does not fit `maxPathUnits`.
int PAPIAddFile(PapiFileData& files, int maxPathUnits, std::u16string_view path);
int PAPICountFiles(const PapiFileData& files);
/// Start with a cursor of 0. Empty past the last.
std::u16string PAPIGetNextFile(const PapiFileData& files, int& cursor);
void PAPIFreeFileData(PapiFileData& files);

/// Takes copies of the files and starts the uploader, which comes to the front for a while. Progress and the result,
/// also of a request that was refused, arrive as notifications.
bool PAPIUpload(bool toDefaultDestination, const PapiUploadRequest& request);
void PAPICancelAllUploads();

}  // namespace photo_api

namespace platform {

std::vector<Export> PhotoApiExports();
inline const LibraryRegistration kPhotoApi{kPhotoApiLibrary, PhotoApiExports};

}  // namespace platform

// The flags, fields and codes of the application's state words.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/flag_word.h"
#include "capture/begin_params.h"
#include "foundation/capture_codes.h"
#include "foundation/orientation.h"
#include "osd/descriptors/descriptor.h"
#include "platform/core/geometry.h"
#include "services/sensor/gsensor.h"

/// m_dwCurrentMode. Exactly one of the first four is set; the others modify it.
enum CurrentMode : DWORD {
    MODE_IDLE = 0x1,
    MODE_PREVIEW = 0x2,
    MODE_REC_VIDEO = 0x8,
    MODE_REC_IMAGE = 0x10,

    MODE_SELFTIMER = 0x20,
    MODE_IPC = 0x200,  ///< another program's capture request is being served
    MODE_REVIEW = 0x400,
    MODE_MSGBOX = 0x1000,
    MODE_MENU = 0x8000,
    MODE_SUSPEND = 0x10000,     ///< the camera was released for lack of input
    MODE_EXT_REVIEW = 0x40000,  ///< the picture under review came from another program
    MODE_CONTROL_PANEL = 0x80000,
    MODE_ZOOM_UI = 0x200000,
    MODE_STARTUP_FADE = 0x400000,
};

// ---- m_dwViewState

enum ViewFlag : DWORD {
    VIEW_ENTERED = 0x1,  ///< the camera hardware is held
    VIEW_DISPLAY_AVAILABLE = 0x2000,
    VIEW_WARNING_PENDING = 0x4000,  ///< the start was refused, or a warning that ends the program is up
    VIEW_FRAME_TAKEN = 0x100000,    ///< the user-interface thread has taken the snapped frame over
    VIEW_FIRST_FRAME_READY = 0x800000,
    VIEW_COUNTDOWN_SOUND_STARTED = 0x1000000,
    VIEW_OSD_MEMORY_EMPTY = 0x2000000,
    VIEW_REQUEST_NOTICE = 0x4000000,  ///< a notice is up for a request, which then survives losing the foreground
    VIEW_FLASH_FITTED = 0x40000000,
    VIEW_SAVE_SAME_NAME = 0x80000000,
};

/// The type of the profile that the screen shows.
inline constexpr BitField<ProfileType> kShownType{5, 8};
/// The class of the stream that was last begun.
inline constexpr BitField<StreamClass> kStreamClass{16, 4};

// ---- m_dwCameraState

enum CameraStateFlag : DWORD {
    STATE_SINGLE_ZOOM_STEPS = 0x1,
    STATE_DATED_FOLDERS = 0x2,
    STATE_POWER_KEY_SEEN = 0x4,
    STATE_FIRST_ACTIVATION = 0x8,
    STATE_RESTORE_SHELL = 0x10,  ///< deactivation repaints what the camera covered and gives the keys back
    STATE_SHOW_FRAME_RATE = 0x20,
    STATE_DIALOG_HAS_CHECK = 0x20000,
};

enum class RequestKind : DWORD { Form1, ShortForm2, LongForm2 };

/// What the user chose on the action screen of a review.
enum class ConfirmAction : DWORD {
    Back = 0,
    Delete = 1,
    Send = 2,
    DetailView = 3,
    Accept = 10,
    Retake = 11,
    Cancel = 12,
};

inline constexpr BitField<RequestKind> kRequestKind{6, 3};
inline constexpr BitField<ConfirmAction> kConfirmAction{9, 6};
inline constexpr BitField<CameraModule> kCameraModule{15, 2};

// ---- m_dwShootOptions

enum class SelfTimer : DWORD { Off, TwoSeconds, TenSeconds };

constexpr int SecondsOf(SelfTimer setting) {
    return setting == SelfTimer::TwoSeconds ? 2 : setting == SelfTimer::TenSeconds ? 10 : 0;
}

enum class ShootOrientation : DWORD { Landscape, Portrait };

inline constexpr BitField<ShootOrientation> kShootOrientation{0, 2};
inline constexpr BitField<SelfTimer> kSelfTimer{2, 2};

// ---- m_dwFeatureFlags and m_dwOptionFlags

enum FeatureFlag : DWORD {
    FEATURE_THEME_PROFILE = 0x4,
    FEATURE_SHOW_REMAINING_PHOTOS = 0x8,
    FEATURE_SHOW_REMAINING_TIME = 0x10,
    FEATURE_MV_BITMAP = 0x20,
};

enum OptionFlag : DWORD {
    OPTION_CAPTURE_KEY_DELAY = 0x1,
    OPTION_DATE_STAMP = 0x2,
};

/// m_dwAutoFocusState.
enum AutoFocusFlag : DWORD {
    AF_ACCEPTING = 0x1,  ///< presses of the focus key count
    AF_PRESSED = 0x4,
    AF_RESULT_SHOWN = 0x8,
    AF_CAPTURE_WHEN_FOCUSED = 0x10,
    AF_HELD_FOR_RELEASE = 0x20,
    AF_RUNNING = 0x40,  ///< a focus run that the program asked for
    AF_CAPTURE_POSTED = 0x80,

    AF_ALL_PROGRESS = 0xFC,
};

// ---- The on-screen display

/// m_dwOsdShowMode.
enum class OsdShowMode : DWORD { Normal, AutoHide };

/// m_nOsdShowState.
enum class OsdShowState : DWORD {
    ModeName = 0,  ///< only the mode's name shows, and capture commands are dropped
    Hidden = 2,
    Shown = 3,
};

/// The sets of controls, for SetupOsdScreen and the word of those that are built.
enum OsdSet : DWORD {
    OSD_SET_MAIN = 0x1,
    OSD_SET_MENU = 0x2,
    OSD_SET_STARTUP = 0x8,
};

/// What the message box on the screen is about, which decides what its answer does.
enum class MsgBoxKind : DWORD {
    Plain = 0,
    MmsOversize = 1,
    GpsWaiting = 2,
    GpsLost = 3,
    GpsFailed = 4,
    StorageChoice = 5,
    SendContactPicture = 7,
    StorageFull = 8,
    WriteProtected = 9,
    SendVideoShare = 10,
    CancelUploads = 11,
    UploadPrompt = 12,
    SendMenu = 13,
};

/// The text of a notice: a string, then optionally a second one and a text that is not a string of the program.
struct NoticeText {
    NoticeText(UINT first, UINT second = 0, std::u16string more = {})
        : id(first), secondId(second), extra(std::move(more)) {}
    NoticeText(std::u16string text) : extra(std::move(text)) {}

    UINT id = 0;
    UINT secondId = 0;
    std::u16string extra;
};

/// All that the user has said in a message box.
struct MsgBoxOutcome {
    int answer = 0;
    MsgBoxKind kind = MsgBoxKind::Plain;
    bool dontAskAgain = false;
    std::array<bool, 2> checks{};
    std::optional<int> listSelection;
};

enum class ButtonSet : DWORD {
    Ok = 1,
    Done = 2,
    YesNo = 4,
    SelectCancel = 16,
    OkCancel = 32,
    Cancel = 64,
};

/// The string ids of the buttons, which are also their answers.
std::vector<UINT> ButtonsOf(ButtonSet set);

/// m_nErrorCode: the last failure that the user was told of, which decides what follows the notice.
enum class ErrorCode : DWORD {
    None = 0,
    CameraStart = 2005,
    Capture = 2006,
    Template = 2007,
    Request = 2008,
};

/// Results of the start-up steps and of entering the camera view. Other non-zero results are string ids.
enum StartResult : int {
    START_OK = 0,
    START_PREVIEW_REFUSED = 1,
    START_OUT_OF_MEMORY = -1,
    START_NO_WINDOW_CLASS = -101,
    START_NO_WINDOW = -103,
    START_FAILED = -104,
    START_LOW_BATTERY = -105,
};

/// The buffers that PrepareBuffer plans.
enum BufferFlag : DWORD {
    BUFFER_SAVE = 0x1,
    BUFFER_DISPLAY_LAYER = 0x2,
    BUFFER_REVIEW = 0x4,
    BUFFER_DATE_STAMP = 0x8,
    BUFFER_SERIES = 0x10,

    BUFFERS_OF_PROFILE = BUFFER_SAVE | BUFFER_REVIEW | BUFFER_DATE_STAMP,
    BUFFERS_OF_VIEW = BUFFERS_OF_PROFILE | BUFFER_DISPLAY_LAYER,
};

/// The on-screen display and every review picture cover the portrait screen, in RGB565.
inline constexpr SIZE kOsdSize = kPortraitScreen;
inline constexpr RECT kOsdRect = RECT::At({}, kOsdSize);
inline constexpr std::size_t kScreenPictureBytes = sizeof(WORD) * kOsdSize.cx * kOsdSize.cy;

/// m_hProcEvents, in the order in which the events thread waits for them.
enum ProcEvent : std::size_t {
    EVT_EXIT,
    EVT_LOW_BATTERY,
    EVT_AF_PRESSED,
    EVT_AF_RELEASE,
    EVT_AF_LOCK,
    EVT_AF_FAILED,
    PROC_EVENT_COUNT,
};

/// How far a touch has brought the focus. While it holds, coming to rest does not focus again.
enum class TouchFocus { None, Held, Done };

/// What the user hears of a finished focus run before its shot.
struct FocusFeedback {
    bool playsSound = false;
    bool isSilent = false;  ///< all sounds are off
};

/// What ApplySensorProperties does.
enum class SensorSetup { Defaults = 2, Stored = 3, ColorAndReadBack = 4, Color = 5 };

/// How SearchCaptureMode looks for a profile.
enum ModeSearch : DWORD {
    SEARCH_GIVEN = 0,
    SEARCH_NEXT = 0x1,
    SEARCH_FORWARDS = 0x2,
    SEARCH_BACKWARDS = 0x4,
};

enum class Direction { Previous = -1, None = 0, Next = 1 };

/// The zoom indexes that a profile offers.
struct ZoomRange {
    int min = 0;
    int max = 0;

    bool IsEmpty() const { return min == max; }
};

/// The zoom bar has `size` steps, and its thumb is at `position`.
struct ZoomBar {
    POINT origin;
    int size = 1;
    int position = 0;
};

/// How the phone was held when the capture key was pressed.
struct CaptureOrientation {
    DeviceOrientation sensor = ORIENTATION_LANDSCAPE;
    bool slideDown = false;
    Rotation sourceRotation = Rotation::Clockwise90;
};

/// The screen's orientation. Only the maker's orientation switches ever change it.
struct OsdOrientation {
    Rotation OsdComponentRotation = Rotation::Clockwise90;
    OsdCoordinates OsdCoordinateType = OsdCoordinates::Portrait;
    Rotation SensorSourceRotation = Rotation::Clockwise90;
};

/// What the command line replaced, so that a capture request can back up the user's own settings.
struct LaunchRecord {
    int profileIndex = 0;
    std::optional<DWORD> captureFormat;
    std::optional<DWORD> captureSize;
    std::optional<bool> recordAudio;
    std::optional<BYTE> jpegQuality;
};

// From the program's entry to its message loop.

#include "app/cam_gfunc.h"
#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "app/startup/command_line.h"
#include "foundation/auto_test.h"
#include "foundation/deb_log.h"
#include "foundation/error_box.h"
#include "foundation/low_memory.h"
#include "foundation/registry_helpers.h"
#include "foundation/utility_library.h"
#include "imaging/color/vo_color_conv.h"
#include "platform/core/bytes.h"
#include "platform/core/clock.h"
#include "platform/core/com.h"
#include "platform/core/debug_output.h"
#include "platform/core/errors.h"
#include "platform/devices/contact_chooser.h"
#include "platform/window/display.h"
#include "platform/window/message_box.h"
#include "platform/window/system_info.h"
#include "platform/window/window.h"

namespace {

constexpr DWORD kDefaultSensorType = 0x1040;
constexpr DWORD kUnreadableSensorType = 0xFFFF;
constexpr DWORD kMinRecordMemory = 0x80000;
constexpr DWORD kMaxRecordMemory = 0x500000;
constexpr int kAgentWindowHeight = 20;
constexpr DWORD kAudioOptionSilent = 1;

// Bits that are already there stay, and a missing value counts as 0: 5 with 2 added becomes 7.
// Repeating the call changes nothing.
void AddRegistryBits(std::u16string_view path, DWORD bits) {
    WriteRegDword(path, ReadRegDwordOr(path, 0) | bits);
}

/// Once, on a processor that can encode them: offers H.264, VGA clips and AAC.
void FixUpVideoSettingsForCpu() {
    const DWORD start = GetTickCount();
    const std::u16string checkedPath = MakerPath(u"General\\IsCheckedCPU");
    // The mark is written only on a processor that qualifies, so any other is tested again at each
    // start. EncodeNewVideo set to 1 stands in for the processor test.
    if (ReadRegDwordOr(checkedPath, 0) != 1 &&
        (ReadRegDwordOr(MakerPath(u"General\\EncodeNewVideo"), 0) == 1 || CamGFunc::IsCpu7X00())) {
        AppLog(u" It is 7X00 device");
        AddRegistryBits(MakerPath(u"P2\\EncodeFormat"), FORMAT_MESSAGING);
        AddRegistryBits(MakerPath(u"Recparam\\EncodeFormatMP4"), SIZE_VIDEO_640x480);
        if (ReadRegDwordOr(MakerPath(u"P2\\CaptureFormat"), 0) == FORMAT_MP4) {
            WriteRegDword(MakerPath(u"P2\\MainCamCaptSize"), SIZE_VIDEO_640x480);
        }
        WriteRegDword(MakerPath(u"Common\\EnableAudioAAC"), 1);
        // Written last, so a run that is cut short before this point is done again at the next
        // start.
        WriteRegDword(checkedPath, 1);
    }
    AppLog(u"Check CPU type %d", GetTickCount() - start);
}

// GetTickCount counts from the start of the system, so this refuses a launch too soon after it.
// With the default of 55000, a start at 40000 ms is refused and one at 60000 ms goes on.
bool IsSystemBusy() {
    constexpr DWORD kDefaultBusyPeriodMs = 55000;
    const DWORD period = ReadRegDwordOr(MakerPath(u"General\\SystemBusyPeriod"), kDefaultBusyPeriodMs);
    const DWORD now = GetTickCount();
    if (now > period) {
        return false;
    }
    AppLog(u" Camera should not be launched in system busy period %d/%d", now, period);
    return true;
}

void BringFirstInstanceForward(HWND window) {
    AppLog(u"SetForegroundWindow(1st instance)");
    if (FindWindow(kContactChooserClass)) {
        // The chooser's windows are dealt with before the camera is asked to come forward.
        EnumWindows([window](HWND other) { return EnumCloseContactChooserProc(other, window); });
    }
    PostMessage(window, WM_SET_FOREGROUND_WINDOW);
}

/// A start from a terminal ends at once, so the user is told where it went.
std::string_view WhatTheFirstInstanceDoes(const CommandLine& request, bool inFront) {
    if (request.mode == CommandLine::kCaptureNow) {
        return "the camera runs already on this phone, and acts as at a press of the camera key";
    }
    if (request.mode != CommandLine::kEmpty) {
        return "the camera runs already on this phone, and was handed the command line";
    }
    return inFront ? "the camera runs already on this phone, and is busy"
                   : "the camera runs already on this phone, and comes to the front";
}

// Decides what the running camera is told. In front and ready, it takes a picture whatever the
// line says. Otherwise a line that is not empty is passed on, and an empty one only brings the
// camera forward, or does nothing if it is in front already. Without a main window, as while the
// first instance is still starting, nothing is sent.
void HandOverToFirstInstance(std::u16string_view commandLine) {
    const HWND window = FindWindow(kMainWindowClass);
    if (!window) {
        return;
    }
    CommandLine request = CamGFunc::ParseCommandLine(commandLine);
    const bool inFront = GetForegroundWindow() == window;
    // TakeSharedResources writes 0 here and GiveBackSharedResources writes 1; a missing value
    // counts as ready.
    if (inFront && ReadRegDwordOr(kDeActivatePath, 0, HKEY_CURRENT_USER) == 0) {
        AppLog(u"1st Camera is ready, send capture command from 2nd camera");
        request.mode = CommandLine::kCaptureNow;
    } else if (inFront) {
        AppLog(u"1st Camera is not ready, ignore 2nd camera");
    }

    if (request.mode != CommandLine::kEmpty) {
        AppLog(u"Send WM_COPYDATA to 1st instance, nMode = %d", request.mode);
        // The added zero ends the text for the receiver. WM_COPYDATA is sent, not posted, so the
        // temporary string lives until the receiver is done with it.
        SendCopyData(window, nullptr, request.mode, BytesOfText(request.trimmed + u'\0'));
    } else if (!inFront) {
        BringFirstInstanceForward(window);
    }
    platform::TellUser(WhatTheFirstInstanceDoes(request, inFront));
}

int RunMessageLoop() {
    MSG message;
    // GetMessage gives 0 for WM_QUIT and -1 for an error, and both end the loop. The wParam of
    // WM_QUIT is the exit status.
    while (GetMessage(message) == 1) {
        DispatchMessage(message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

// Settles whether this process may run at all before it makes anything. The registry fix-up, the
// busy period and the sensor are dealt with ahead of the mutex, so a second instance goes through
// them too. The mutex handle then lives until this method returns, which covers the whole run.
int CVqCameraApp::WinMain(std::u16string_view commandLine) {
    DebLog_RegisterZone(kCameraZone, u"CameraZone", u"VqCamera", __LINE__);
    AppLog(u"Enter WinMain(), lpCmdLine = %s, Time = %d", commandLine, GetTickCount());
    AutoTestInit(u"Camera");
    FixUpVideoSettingsForCpu();
    if (IsSystemBusy() || !ReadSensorType()) {
        return 0;
    }

    UniqueHandle onlyInstance = CreateMutex(u"_VqCSP_MUTEX_");
    if (!onlyInstance) {
        return 0;
    }
    // Has to be asked before any other system call, which could replace the code CreateMutex has
    // left.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        // Given up before the hand-over, so this process does not keep the name in use if the
        // first instance ends meanwhile.
        onlyInstance.Reset();
        HandOverToFirstInstance(commandLine);
        return 0;
    }
    if (CamGFunc::DetectStressTool()) {
        return 0;
    }

    const std::u16string existsPath = MakerPath(u"CameraExist");
    WriteRegDword(existsPath, 1);
    // From here on each return sets the value back to 0.
    const ScopeExit leave([&] { WriteRegDword(existsPath, 0); });
    return RunFirstInstance(commandLine);
}

// 0 means a device without a camera and ends the launch. A missing or unreadable value is replaced
// by the default type, and the launch goes on.
bool CVqCameraApp::ReadSensorType() {
    m_dwSensorType = ReadRegDwordOr(u"Drivers\\BuiltIn\\Camera\\SensorType", kDefaultSensorType);
    if (m_dwSensorType == 0) {
        AppLog(u" : None camera SKU");
        return false;
    }
    if (m_dwSensorType == kUnreadableSensorType) {
        AppLog(u" : fail, can't read the correct sensor value");
        m_dwSensorType = kDefaultSensorType;
    }
    AppLog(u" : Camera sensor type : 0x%x", m_dwSensorType);
    return true;
}

int CVqCameraApp::RunFirstInstance(std::u16string_view commandLine) {
    InitUtilityLibrary(GetModuleHandle(), GetModuleHandle(), IDS_APP_TITLE);
    if (const HRESULT result = CoInitializeEx(COINIT_MULTITHREADED); FAILED(result)) {
        AppLog(u"Init com service failed, hrRet : %d", result);
        MessageBox(nullptr, LoadText(IDS_ERR_CAMERA_INIT), LoadText(IDS_APP_TITLE), MB_OK);
        return 0;
    }
    // Scope guards run in reverse order, so the windows are destroyed before COM is closed down.
    const ScopeExit uninitialise(CoUninitialize);

    // Asked here before there is a window, and again by Activate, which catches a policy that
    // comes into force during the run.
    if (IsDisabledByPolicy()) {
        MessageBox(nullptr, LoadText(IDS_ERR_CAMERA_DISABLED), LoadText(IDS_APP_TITLE), MB_TOPMOST | MB_SETFOREGROUND);
        return 0;
    }
    // The windows' procedures must not outlive this object, however the run ends.
    const ScopeExit destroyWindows([this] { DestroyWindow(m_hAgentWnd); });
    if (RegisterWindowClasses() != START_OK || !InitInstance(commandLine)) {
        return 0;
    }
    const int status = RunMessageLoop();
    // Reached only after the message loop, so a start that failed leaves the stored settings as
    // they were.
    SaveSettings();
    return status;
}

StartResult CVqCameraApp::RegisterWindowClasses() {
    m_nRecordMemLimit = ReadRegDwordOr(MakerPath(u"Common\\ProMemLimit4Recording"), kMinRecordMemory);
    // A value outside the range becomes the minimum, not the nearest bound: 0x600000 gives
    // 0x80000.
    if (m_nRecordMemLimit < kMinRecordMemory || m_nRecordMemLimit > kMaxRecordMemory) {
        m_nRecordMemLimit = kMinRecordMemory;
    }
    if (CheckVpdWarning()) {
        return START_LOW_BATTERY;
    }
    if (RegisterClass({std::bind_front(&CVqCameraApp::WndProcMain, this), std::u16string(kMainWindowClass)}) &&
        RegisterClass({std::bind_front(&CVqCameraApp::WndProcAgent, this), std::u16string(kAgentWindowClass)})) {
        return START_OK;
    }
    // Marks the warning as pending before its box opens, as the other start failures do.
    m_dwViewState.Set(VIEW_WARNING_PENDING);
    ShowErrorMessageBox(nullptr, {.textId = IDS_ERR_LAUNCH, .secondTextId = IDS_ERR_WINDOW_CLASS}, MB_ICONEXCLAMATION);
    return START_NO_WINDOW_CLASS;
}

bool CVqCameraApp::InitInstance(std::u16string_view commandLine) {
    m_pColorConv.reset(new (std::nothrow) COmbrixVoColorConv);
    if (!m_pColorConv) {
        AppLog(u" Memory not enough for ColorConv.");
        return false;
    }
    // The minor version has two digits, so versions 2 and 5 end the path in 2.05.
    m_szAppRoot = Format(u"%s\\%s\\%s\\%d.%02d", u"Software", u"Ombrix", u"Camera", kVersionMajor, kVersionMinor);
    m_rcMainWindow = SystemParametersInfo(SPI_GETWORKAREA);
    m_rcScreen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};

    // The settings come first, because ApplyCommandLine writes the options of this start over
    // them.
    LoadSettings();
    const CommandLine options = CamGFunc::ParseCommandLine(commandLine);
    ApplyCommandLine(options);

    m_pReviewFrameBuf.resize(RawFrameSize(m_szReviewFrame, ColorFormat::Rgb565));
    // The buffers must exist before the windows: the first activation runs inside CreateWindows,
    // and StartupAnimation draws nothing without them.
    if (!AllocateOSDBuffer() || !CreateWindows()) {
        return false;
    }
    if (options.actionScreen) {
        AppLog(u"Post WM_ACTIONSCREEN");
        // Posted, so it is handled only once the message loop runs.
        PostMessage(m_hWnd, WM_ACTIONSCREEN);
    }
    return true;
}

// Lays the options over the loaded settings and collects each value it replaces. An option that
// was not given leaves its setting alone.
void CVqCameraApp::ApplyCommandLine(const CommandLine& options) {
    LaunchRecord replaced{.profileIndex = CurrentProfileIndex()};
    // A mode without a profile, such as that of an empty line, keeps the current profile.
    if (const int index = FindCaptureModeIndex(static_cast<ProfileType>(options.mode)); index != kNoProfile) {
        m_Preferences.Put(pref::kProfileIndex, index);
    }

    // Fetched after the index may have changed, so the options below apply to the profile this
    // start asked for.
    CaptureProfile& profile = CurrentProfile();
    if (options.captureFormat != 0) {
        AppLog(u" : Real capture format  :%u", options.captureFormat);
        const bool records = IsRecordingType(profile.CaptureType);
        // A profile that takes stills is set to JPEG whatever format was given.
        replaced.captureFormat = std::exchange(profile.CaptureFormat, records ? options.captureFormat : FORMAT_JPEG);
        if (records) {
            m_Preferences.nVideoFormat = VideoFormatOf(options.captureFormat, VideoFormat::Avi);
        }
    }
    if (options.captureSize != 0) {
        AppLog(u" : Real resolution :%u", options.captureSize);
        const CameraModule camera = ActiveCamera();
        replaced.captureSize =
            std::exchange(profile.CaptSize[camera], profile.OfferedSizeFor(camera, options.captureSize));
    }
    if (options.audio != 0) {
        AppLog(u" : Real recording audio : %u", options.audio);
        replaced.recordAudio = m_Preferences.Get(pref::kRecordAudio);
        // An audio option of 1 turns the sound off; 2, for example, turns it on.
        m_Preferences.Put(pref::kRecordAudio, options.audio != kAudioOptionSilent);
    }
    // Quality is optional rather than 0 when absent, so a given 0 counts as a value.
    if (options.quality) {
        AppLog(u" : Real Image Quality : %u", *options.quality);
        replaced.jpegQuality = std::exchange(m_Preferences.chJpegQuality, QualityLetterOf(*options.quality));
    }

    // Only a start for a request keeps the replaced values. Any other start drops the record, and
    // its options stay in the settings.
    if (options.requestLaunch) {
        m_LaunchRecord = replaced;
        m_bIpcLaunch = true;
        m_bSkipSaveOnce = true;
    }
}

bool CVqCameraApp::CreateWindows() {
    // The top edge lies at the lower end of the screen, so on a screen 800 high the window covers
    // rows 800 to 819 and is out of sight.
    m_rcAgentWindow = RECT::At({0, m_rcScreen.bottom}, {m_rcScreen.Width(), kAgentWindowHeight});
    // Made before the main window, because the activation inside that window's creation may
    // already need this handle.
    m_hAgentWnd = CreateWindow(kAgentWindowClass, {}, WS_DISABLED, m_rcAgentWindow);
    if (!m_hAgentWnd) {
        return false;
    }
    SetWindowPos(m_hAgentWnd, HWND_BOTTOM, m_rcAgentWindow);

    // OnCreate keeps the handle, and the first activation, which starts the camera, follows within this call.
    if (!CreateWindow(kMainWindowClass, m_strWindowTitle, WS_VISIBLE)) {
        return false;
    }
    SetProp(m_hWnd, u"DisableMagnifier", 1);
    // Replaces the work area that InitInstance took as a first value by the place the window
    // really has.
    m_rcMainWindow = GetWindowRect(m_hWnd);
    AppLog(RegisterPersistApplication(kMainWindowClass.data(), u"Camera.exe")
               ? u"Register Camera App as Persist App success"
               : u"Register Camera App as Persist App fail");
    ShowWindow(m_hWnd, SW_SHOW);
    return true;
}

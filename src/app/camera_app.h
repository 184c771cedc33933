// The application object. Its operations are declared here in groups, each titled with the file that defines it.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/screen/osd_layout.h"
#include "app/settings/capture_profile.h"
#include "app/settings/maker_settings.h"
#include "app/settings/preference_values.h"
#include "app/sharing/osd_dialog.h"
#include "app/sharing/request_records.h"
#include "app/sharing/send_targets.h"
#include "app/sharing/settings_backup.h"
#include "app/shooting/capacity_estimates.h"
#include "app/shooting/concurrence_client.h"
#include "app/shooting/raw_picture.h"
#include "app/shooting/shot_series.h"
#include "app/shooting/shot_state.h"
#include "app/ui_thread_calls.h"
#include "capture/camera_properties.h"
#include "capture/layer/cam_middle_layer.h"
#include "capture/panorama_resource.h"
#include "capture/storage/dcf_manager.h"
#include "capture/storage/storage_list.h"
#include "capture/theme/pic_theme_resource.h"
#include "capture/theme/template_list.h"
#include "foundation/command_ids.h"
#include "foundation/log.h"
#include "foundation/memory_pool.h"
#include "foundation/messages.h"
#include "foundation/orientation.h"
#include "foundation/string_ids.h"
#include "foundation/timer_ids.h"
#include "imaging/color/hw_color_conv.h"
#include "imaging/dib_buffer.h"
#include "imaging/display/direct_draw_objects.h"
#include "imaging/display/display_layer.h"
#include "imaging/stamp/date_stamp.h"
#include "osd/animation/focus_animation.h"
#include "osd/animation/layer_animations.h"
#include "osd/control_ids.h"
#include "osd/descriptors/descriptor_sets.h"
#include "osd/menu/menu_control.h"
#include "osd/message_box/combo_box.h"
#include "osd/message_box/message_box.h"
#include "osd/osd_manager.h"
#include "osd/panels/capture_mode_panel.h"
#include "osd/panels/quick_settings_panel.h"
#include "osd/resource_manager.h"
#include "osd/select_focus.h"
#include "platform/core/module.h"
#include "platform/core/sync.h"
#include "platform/devices/messaging_limits.h"
#include "platform/window/messages.h"
#include "platform/window/notifications.h"
#include "services/camera_gps.h"
#include "services/key_manager.h"
#include "services/sensor/gsensor.h"
#include "services/sound/sound_ids.h"
#include "services/upload/photo_api_uploader.h"
#include "services/upload/uploader_agent_client.h"
#include "services/video_share_watcher.h"

struct CommandLine;
struct ScreenSituation;
struct PictureChoice;

inline constexpr int kVersionMajor = 6;
inline constexpr int kVersionMinor = 26;

inline constexpr std::u16string_view kMainWindowClass = u"VqCSP20_Main";
inline constexpr std::u16string_view kAgentWindowClass = u"VqCW_AGENT";

/// There is one for the whole run. Everything in it belongs to the user-interface thread, except for the members that
/// are atomic or a FlagWord and the operations that say otherwise. Other threads hand their work over by messages and
/// through m_UiCalls.
class CVqCameraApp final : private IFocusHost,
                           private IMessageBoxHost,
                           private IMenuHost,
                           private ICaptureModeHost,
                           private GSensorHost,
                           private UploaderHost,
                           private VideoShareHost {
public:
    CVqCameraApp();
    ~CVqCameraApp();
    CVqCameraApp(const CVqCameraApp&) = delete;
    CVqCameraApp& operator=(const CVqCameraApp&) = delete;

    /// Runs the program until its main window is closed. Gives the exit status, which is 0 also for a refused start.
    int WinMain(std::u16string_view commandLine);

private:
    /// While one lives, paints only collect their area, so that a run of changes to the controls gives one paint.
    /// Batches do not nest: the first that ends lets paints through again.
    class [[nodiscard]] OsdUpdateBatch {
    public:
        explicit OsdUpdateBatch(CVqCameraApp& app) : m_app(app) { m_app.m_nDuringUpdateOsd = 1; }
        ~OsdUpdateBatch() { m_app.m_nDuringUpdateOsd = 0; }
        OsdUpdateBatch(const OsdUpdateBatch&) = delete;
        OsdUpdateBatch& operator=(const OsdUpdateBatch&) = delete;

    private:
        CVqCameraApp& m_app;
    };

    // ==== Questions and small actions that every topic uses: camera_app.cpp

    // Any thread may call these.
    bool InMode(DWORD anyOfModes) const { return m_dwCurrentMode.Has(anyOfModes); }
    bool IsCameraView() const { return m_dwViewState.Has(VIEW_ENTERED); }
    CameraModule ActiveCamera() const { return m_dwCameraState.Get(kCameraModule); }
    bool IsMainCameraActive() const override { return ActiveCamera() == CameraModule::Main; }
    bool IsPortraitSetting() const override;
    bool IsForeground() const;
    void PostCommand(UINT id, UINT code = 0) const;
    void PostKeyDown(UINT key) const;
    void PostClose() const;
    void PostToUiThread(UiThreadCalls::Work work) { m_UiCalls.Post(m_hWnd, std::move(work)); }
    /// Starts the timer anew.
    void ArmTimer(UINT id, DWORD periodMs) const { SetTimer(m_hWnd, id, periodMs); }
    /// Whether it was running.
    bool DisarmTimer(UINT id) const { return KillTimer(m_hWnd, id); }
    /// False without a camera layer.
    bool SetCameraProperty(CameraPropertyId id, const CameraPropertyValue& value = {});
    std::optional<LONG> GetCameraProperty(CameraPropertyId id);
    /// The whole window, or a part of it.
    void Invalidate(const std::optional<RECT>& area = std::nullopt) const;

    /// Invalidate, and paint at once.
    void Repaint(const std::optional<RECT>& area = std::nullopt) const;
    int CurrentProfileIndex() const { return m_Preferences.Get(pref::kProfileIndex); }
    bool IsProfileIndex(int index) const { return index >= 0 && index < m_nProfileCount; }
    CaptureProfile& CurrentProfile() { return m_aProfiles.at(CurrentProfileIndex()); }
    const CaptureProfile& CurrentProfile() const { return m_aProfiles.at(CurrentProfileIndex()); }
    ProfileType CurrentType() const { return CurrentProfile().CaptureType; }
    /// The current profile's size for the active camera.
    DWORD CurrentSizeCode() const { return CurrentProfile().CaptSize[ActiveCamera()]; }
    int StorageIndex() const { return m_Preferences.Get(pref::kStorageIndex); }
    bool HasSecondCamera() const;
    /// Touch focus is switched on, the profile offers it and the main camera is active.
    bool UsesTouchFocus() const;
    bool IsDisabledByPolicy() const;
    /// The shutter and timer sounds are switched on, or forced.
    bool SoundsOn() const { return m_Preferences.Get(pref::kShutterSound) || m_bFES; }
    /// Plays a sound of the resource library when sounds are on. `flags` adds to those of every such sound.
    void PlayCameraSound(SoundId sound, DWORD flags = 0, int count = 1);
    /// The same, whatever the setting. Any thread may call it.
    void PlayResourceSound(SoundId sound, DWORD flags = 0, int count = 1) const;
    /// Arms ENTER_SUSPEND_EVENT anew, unless the camera never suspends or is on external power.
    void RestartSuspendTimer() const;
    /// Stops the auto-focus animation and takes it off the screen.
    void HideFocusAnimation();
    /// Clears the flags, ends the polling and hides the focus frame.
    void EndFocusDisplay(DWORD clearedFlags);
    /// Makes the preview overlay, and with it the whole on-screen display, invisible until the next paint.
    void HideOverlay();
    /// Notes that the controls, or only the mode's name, show, and has them hidden again after their time.
    void MarkControlsShown(OsdShowState state);
    /// Notes that the controls are to hide, and ends their timer.
    void MarkControlsHidden();

    // ==== What lower layers need of the application: host_interfaces.cpp
    HWND GetMainWindow() const override { return m_hWnd; }
    OSAngle GetDisplayAngle() const override { return m_nOSAngle; }
    void SetTouchHeld(bool held) override;
    COsdMgr* GetActiveOsd() override { return m_pOsdMgr; }
    HBITMAP GetOsdScratchBitmap() const override { return m_OsdScratchBitmap.Get(); }
    CDdrawARGB8888Animation& GetFocusAnimation() override { return m_AniAutoFocus; }
    void SetFocusProperty(DriverProperty property, DWORD value) override;
    bool RemindsOfLiteUpload() const override;
    DWORD GetBoxPainting() const override { return m_dwBoxPainting; }
    DWORD GetCurrentMode() const override { return m_dwCurrentMode.Value(); }
    void SetCameraSteady(bool steady) override;
    bool AllowsSteadinessFocus() override;
    bool IsTouchFocusDone() const override { return m_touchFocus == TouchFocus::Done; }
    void DropTouchFocus() override;
    bool IsVideoShareProfile() const override { return CurrentType() == ProfileType::VideoShare; }
    void SetVideoShareIcon(bool available) override;
    void ShowVideoShareButton(bool show) override;

    // ==== Start-up: startup/

    // win_main.cpp
    int RunFirstInstance(std::u16string_view commandLine);
    bool ReadSensorType();
    StartResult RegisterWindowClasses();
    bool InitInstance(std::u16string_view commandLine);
    void ApplyCommandLine(const CommandLine& options);
    bool CreateWindows();

    // window_creation.cpp
    int OnCreate(HWND window);
    bool CreateCameraObjects();
    void RegisterRegistryNotifications();
    void WatchTemplateFiles() const;
    bool CreateMessageBox();
    void LoadMmsLimitLibrary();
    void StartServices();

    // activation.cpp
    void OnActivate(UINT state);
    bool Activate();
    bool TakeDisplay();
    void TakeSharedResources();
    void RefreshMmsLimit();
    void ResumeCameraView();
    void RestoreView();
    void RestoreReviewOrMessageBox();
    void Deactivate();
    void StopAnimations();
    void AbandonRequest();
    void GiveBackSharedResources();

    // startup_screen.cpp
    bool CanShowStartupUI() const;
    void StartupAnimation();
    bool LoadAniResource();
    bool SetUpStartupScreen();
    void CreateAnimations();
    bool SetUpMainScreen();
    bool StartLoadRCThread();
    /// On the loading thread, as is the next.
    bool LoadRCResource(HMODULE module);
    bool LoadControlPanelResources(HMODULE module);
    /// False when the pictures could not be loaded, which ends the program.
    bool WaitLoadRCThread(bool showError);
    void OnFirstCameraView();
    void StartUploadClients();
    bool IsUploadModeAllowed() const override;

    // ==== The main window: window/

    // window_procedure.cpp. Here and in the files below, an On...Message or On...Command says whether it knew the id.
    LRESULT WndProcMain(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool OnInputMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnSystemMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnCaptureMessage(UINT message, WPARAM wParam);
    bool OnServiceMessage(UINT message, WPARAM wParam);
    void Paint(HDC (*begin)(HWND, PAINTSTRUCT&), bool (*end)(HWND, const PAINTSTRUCT&));
    void ComeToFront() const;
    void OnSettingChange(WPARAM change);
    void OnSlideKey();
    void FollowDisplay(bool fromSlideKey);
    void OnPolicyChange();
    void ControlSuspendTimer(bool run) const;
    void OnRecordFrame();
    void OnSeriesFinished(bool locationExists);
    void OnReviewImageReady(WPARAM address);
    void OnResourcesLoaded();
    void OnClamshellOpen(WPARAM wParam, LPARAM lParam);
    int OnClamshellClose();
    void LaunchTaskManager();

    // hand_over.cpp
    void OnCopyData(const COPYDATASTRUCT& data);
    void ReviewHandedFrame(const COPYDATASTRUCT& frame);
    void RunPendingCommand();
    void ActAtOnce();
    void ActOnCameraView();

    // shut_down.cpp
    void OnClose();
    /// Each is true when it has asked a window to close, and a further WM_CLOSE will follow.
    bool CloseContactChooserFirst();
    bool CloseWarningFirst();
    void ShutDown();
    void ReleaseCameraObjects();
    void GiveUpActivation();

    // start_menu.cpp
    void OnStartMenu();
    void UncoverStartMenu();
    /// A burst or sport series runs, and is not yet under review.
    bool IsTakingSeries() const;
    void InterruptForStartMenu();
    void FinishInterruptedSeries();
    void DetectStartMenuEnd();
    void RepaintAroundStartMenu();

    // card_changes.cpp
    void OnDeviceChange(WPARAM event, const DEV_BROADCAST_PORT* port);
    void OnCardArrived();
    void OnCardRemoved();
    bool IsCardMounted();
    void RememberWhetherCardIsPresent();
    void CheckStorage();
    void AskForStorage();
    static void StopAskingForStorage();
    void ChooseWritableStorage();

    // pen.cpp
    /// The focus is being found for a shot, and other input has to wait.
    bool IsFocusBusy() const;
    bool ControlsWillHide() const;
    void OnPenDown(WPARAM keys, POINT point);
    void HoldTimersForPen() const;
    void OnTapBesideControls(POINT point);
    void OnPenUp(POINT point);

    // keys.cpp
    void OnKeyDown(UINT key);
    /// May exchange the key for the one that it stands for.
    bool AcceptsKey(UINT& key);
    /// The user has done something, so the review stays until it is answered.
    void KeepReviewOpen() const;
    void OnCaptureKey();
    /// False when the key does not count as acted on.
    bool OnArrowKey(UINT key);
    void StepZoom(Direction direction);
    void OnKeyUp(UINT key);

    // message_box_answers.cpp
    void OnMessageBoxControl(UINT id);
    void RepaintMessageBox();
    void MsgBoxAnswer();
    /// Without acting on any answer.
    void CloseMessageBox();
    void DismissReviewAndMessageBox();
    void ApplyOutcome(const MsgBoxOutcome& outcome);
    void RememberChecks(const MsgBoxOutcome& outcome);
    void OnStorageChosen(const MsgBoxOutcome& outcome);
    void OnSendTargetChosen(const MsgBoxOutcome& outcome);
    void SendAndLeaveReview(UINT target);
    void OnYes(MsgBoxKind kind);
    /// Gives the code that it has cleared.
    ErrorCode ForgetError();
    void OnNo(MsgBoxKind kind);
    void OnDeclined(MsgBoxKind kind);
    void GiveUpGpsPhoto();

    // commands.cpp
    /// 1 for an id that nobody knows, else 0.
    int OnCommand(UINT id, UINT code = 0);
    bool PassesGates(UINT id);
    bool OnListCommand(UINT id, UINT code);
    bool OnCaptureCommand(UINT id, UINT code);
    bool OnReviewCommand(UINT id);
    bool OnStepCommand(UINT id, UINT code);
    bool OnScreenCommand(UINT id, UINT code);
    bool OnLeavingCommand(UINT id);

    // setting_commands.cpp
    bool OnChoiceCommand(UINT id, UINT code);
    void JumpToZoom(BYTE index);
    void ChooseVideoFormat(int profileIndex, VideoFormat format);
    /// An entry below 0 lifts the limit.
    void ChooseRecordLimit(int profileIndex, int entry);
    void StepStorage(int step);
    void StepBrightness(Direction direction, std::optional<LONG> level = std::nullopt);
    void OnZoomButton(UINT timer, bool pressed);
    void ContinueSmoothZoom(UINT timer);
    void ToggleControls();
    void HideControls();

    // capture_commands.cpp
    void OnCapture();
    void FocusBeforeCapture();
    void PlayFocusAnimation();
    void RefocusOnCentre();
    void OnShutter(bool released);
    void CountSelfTimerDown();
    void CancelSelfTimer();
    void EndCountdown();
    void StopRecording(bool writeFailed);
    void ReturnFromRecording(bool failed);
    void DropKeysPressedMeanwhile();
    void BackToPreview();
    void ChooseAction(ConfirmAction action);
    void MoveActionChoice(Direction direction);
    void TurnReviewedShot(Direction direction);
    void SwitchProfile(DWORD search, int index);
    void LeaveProfile();
    void PreviewNewProfile();
    void ChooseTemplate(int index);
    /// Loads the chosen template in place of the one before.
    bool ExchangeTemplate();
    void ForceStopComposition();

    // timers.cpp
    void OnTimer(UINT id);
    /// These timers fire once.
    bool OnFocusTimer(UINT id);
    void OnControlTimer(UINT id);
    void DetectIdle();
    void EnterSuspend();
    void ReportDisplayError();
    void EnterViewWhenInFront();
    void EndReviewWhenDue();
    void OnFpsTimer();
    void DetectContactChooser();
    void CheckFullScreen();
    void ReportMissingUploader();
    void CaptureAutomatically();
    void StopBurstOfReleasedKey();
    void EndTimedMessageBox();
    void ReturnFromEmail();

    // ==== Modes: modes/

    // camera_view.cpp
    /// A StartResult, or the string id of what went wrong.
    int ToCameraView();
    int StartPreview();
    void FindRememberedStorage();
    void OpenGSensor();
    void PlayStartupFadeNow();
    void EndStartupFade();
    void StartViewChecks();
    void ExitCameraView();
    void ApplyCameraSettings();

    // camera_modes.cpp
    void LeaveCurrentMode();
    /// False when it was refused or failed.
    bool OnEnterPreview();
    void ForgetLastShot();
    void OnLeavePreview();
    void OnLeaveRecImage();
    void ReEnterPreview(bool refreshMenu = true, bool refreshMsg = true);
    void OnFileChangeInfo(const FILECHANGEINFO& info);

    // capture_button.cpp
    void OnCaptureButton();
    void AwaitCaptureKeyDelay() const;
    bool IsReadyToCapture() const;
    bool HasRoomForCapture();
    bool HasMemoryForRecording();
    void RefuseCapture(const NoticeText& reason);
    /// True when the shot has to wait for a countdown, which has then begun.
    bool StartsSelfTimer();
    /// The countdown's sound for the seconds that are left.
    void PlayCountdownSound();
    void HideControlsForShot();
    /// Whether the screen flashes white for a shot of the current profile.
    bool HasCaptureFlash() const;
    bool StartCaptureFlash();
    /// Fades from the white back to the picture, and returns when that is over.
    void EndCaptureFlash();
    void LeavePreviewForShot();
    bool StartCapture();
    bool EnterCapture();
    bool TakeStill();

    // still_entry.cpp
    void OnEnterRecImage();
    void BeginStillStream();
    bool StartsNewPicture() const;
    /// Whether the program itself encodes, names and writes the shots. Otherwise the camera writes m_strLastCapture.
    bool ProgramWritesFiles() const;
    void LendCompositionResources();
    void SendExifSettings();
    void ShowEntryFailure(UINT whatFailedId, UINT errorId);

    // recording.cpp
    void OnEnterRecVideo();
    void BeginRecording();
    void OnLeaveRecVideo();

    // file_naming.cpp
    DcfMediaType CurrentMediaType() const;
    /// How files are named at present.
    FileNamer CurrentNamer(bool mayUseRequestedName = true) const;
    /// The path of the next file of the current profile: the one that a request names, or the next DCF name. Also
    /// sets m_strSaveFolder and the three next numbers. Throws a CError when there is none.
    std::u16string NameNextFile(DWORD format, bool mayUseRequestedName = true);
    void AdoptFileNumbers(const NextFileNumbers& numbers);
    /// Reads the three next file numbers from the current storage.
    void RefreshFileNumbers();
    /// Before each picture of the current profile is encoded: FileNamer::AnnounceNextPicture.
    void SaveNextExifFileName() const;

    // buffers.cpp
    /// 0, or the string id of the failure, whose notice has been shown.
    int PrepareBuffer(DWORD flags);
    bool CalMemRequired(DWORD flags);
    bool AllocateBuffer(DWORD flags);
    DWORD CalSaveBufferSize() const;
    bool IsReviewingSeries() const;
    /// The date stamp is supported and switched on.
    bool WantsDateStamp() const;
    bool NeedsStampBitmap() const;
    bool CreateReviewBitmap();
    bool AllocateProfileBuffers(DWORD flags);
    bool AllocateSportFrames();
    /// Gives the buffers that then have to be allocated.
    DWORD ReleaseReplannedBuffers(DWORD flags);
    bool PrepareTheme();
    /// Makes the template's size the current profile's.
    void AdoptTemplateSize();
    void ReleasePool();
    void ReleaseReviewBitmap();
    void ReleaseViewBuffers();
    void ReleaseMemoryBuffer();

    // events_thread.cpp
    bool StartEventsThread();
    /// Waits a bounded time for it, and closes its events. Does nothing the second time.
    void StopEventsThread();
    /// These three run on the events thread.
    void ProcEvents();
    void OnFocusKeyPressed();
    void OnFocusResult(bool locked);
    void OnFocusKeyReleased();
    /// Nothing when no shot waits for the result.
    std::optional<FocusFeedback> ShowFocusResult(bool locked);
    void CaptureAfterFocus(bool locked);
    void EndFocusRun();

    // power_thread.cpp
    bool StartPowerThread();
    /// As StopEventsThread.
    void StopPowerThread();
    /// These three run on the power-handling thread.
    void Proc4Powerhandling();
    void OnPowerOff();
    void OnPowerOn(bool backlightWasKept);
    void PauseForPowerOff();
    void ResumeAfterPowerOn();

    // notices.cpp
    void ShowOsdMessageBox(UINT captionId, const NoticeText& text, ButtonSet buttons,
                           MsgBoxKind kind = MsgBoxKind::Plain);
    /// The system's box. Gives its answer.
    int ShowMessageBoxById(HWND owner, UINT captionId, const NoticeText& text, UINT style = 0);
    /// In the system's box. The program ends when it is closed.
    void WarnOfLowMemory();
    /// A failure of the start: sets the warning flag and ErrorCode::CameraStart, and shows the notice in the camera's
    /// own box once there is one, before that in the system's.
    void ShowStartFailure(const NoticeText& text, ButtonSet buttons);
    /// Sets ErrorCode::Capture and shows the notice with one button.
    void ShowCaptureFailure(const NoticeText& text);
    void ConfirmOsdMessageBox();
    /// Shows a box that has just been filled: over the review picture, or over the updated controls.
    void RedrawForMessageBox();
    void ApplyActionScreenResult();
    void ApplyRequestChoice(ConfirmAction choice);

    // device_state.cpp
    /// True when the battery driver forbids the camera; the caller then ends the program.
    bool CheckVpdWarning();
    void ReclaimMemory();
    void SetOkButtonStyle(bool on);
    void KeepBackLight();
    void ReleaseBacklight();
    bool WantsBacklight() const { return m_Preferences.bKeepBacklight || m_bBacklightForced; }
    /// Any thread may call these three.
    void EnsureFesVolume() const;
    bool UpdateActiveCallState() const;
    bool IsNoActiveCall() override { return !UpdateActiveCallState(); }

    // auto_test_log.cpp
    void AutoTestLog() override;

    // gps.cpp
    void StartGPS();
    void CloseGPS(bool initCameraAgain);
    void ShowGpsWaitMessage();
    void SetGpsIconState(bool fixed);
    /// One tick each of GPS_START_EVENT and GPS_POSITION_EVENT.
    void SearchGpsPosition();
    void FollowGpsPosition();

    // ==== Settings: settings/

    // settings_store.cpp
    void LoadSettings();
    void LoadPreferences();
    void LoadStateFromMakerValues();
    void LoadOrientation();
    void LoadStrings();
    bool SaveSettings();
    std::u16string GetProfileString(std::u16string_view section, std::u16string_view name,
                                    std::u16string_view otherwise = {}) const;
    bool WriteProfileString(std::u16string_view section, std::u16string_view name, std::u16string_view text) const;
    bool GetProfileBinary(std::u16string_view section, std::u16string_view name, std::span<BYTE> buffer) const;
    bool WriteProfileBinary(std::u16string_view section, std::u16string_view name, std::span<const BYTE> data) const;
    /// Replaces m_Preferences by the stored record, when there is a whole one. Its profile index is made valid.
    bool ReadStoredPreferences();
    /// Sets the review setting and what follows from it.
    void SetReviewTimer(ReviewTimer timer);

    // profiles.cpp
    void LoadCaptureProfiles();
    void ApplyMmsLimit(CaptureProfile& profile);
    void SaveCaptureProfiles();
    /// What the operator allows for the clip of an MMS; 0 when that is not known.
    DWORD AskMmsLimitKB() const;
    /// The index of the first profile of that type, or kNoProfile.
    int FindCaptureModeIndex(ProfileType type) const;
    /// The same profile, or null.
    CaptureProfile* FindProfile(ProfileType type);
    /// A panorama or a picture theme has some of its shots.
    bool IsCompositionUnderWay() const;
    void SwitchCaptureProfile(Direction direction);
    /// Makes the next profile, or the one at `index`, the current one. `search` holds ModeSearch bits.
    void SearchCaptureMode(DWORD search, int index);
    int FindProfileForCamera(int index, DWORD search) const;
    int FindNextProfile(DWORD search) const;
    void AdoptCurrentProfile();
    LONG CurrentFrameRate() const;
    void OnResolutionButton();
    bool StepResolution();
    /// With `step`, takes `size` or, for 0, the next one that is offered.
    void ChangeResolution(bool step, DWORD size = 0);

    // setting_changes.cpp. Without a step each only brings its controls up to date.
    bool ShowsStatusIcons() const;
    void ChangeSelfTimer(bool step);
    void ChangeFlashMode(bool step);
    void CheckFlashlightConflict();
    /// With `step`, takes `value` or, for 0, the next one.
    void ChangeWhiteBalance(bool step, BYTE value = 0);
    /// Takes `level`, or else a step in the direction. False when the level stays or the camera refuses it.
    bool ChangeBrightness(Direction direction, std::optional<LONG> level = std::nullopt);
    void ChangeISO(bool step);
    /// Sends the ISO setting to the camera; a video profile has a fixed one.
    void SendIso();
    LONG IsoCode() const;
    /// With `step`, takes `mode` or else the next one.
    void SetMeteringArea(bool step, std::optional<DWORD> mode = std::nullopt);
    void SwitchCamera(bool step, bool apply);
    void RestartWithActiveCamera();
    /// Tells the camera whether touch focus is in use.
    void SendFocusMechanism();
    void ApplyImageAdjustments();

    // zoom.cpp
    ZoomRange GetZoomRange() const;
    /// True when the zoom has changed.
    bool ChangeZoom(Direction direction);

    // storage_choice.cpp
    /// A step above 0 moves to the next storage; 0 and -1 keep it, but 0 changes nothing during a request.
    void SelectStorage(int step);
    /// Sets the index and the name. An index outside m_StorageList is the main memory.
    void ChooseStorage(int index);
    void ChooseBaseFolder();
    void ChooseProfileFolder();
    void EnterDatedFolder();
    /// Makes and deletes a file there. Gives the system's error, or 0.
    static DWORD TryWritingTo(std::u16string_view storageName);
    /// Looks for two seconds at most. False when the number of storages has stayed.
    bool AwaitStorageListChange();
    void WaitStorageAndSuggest();
    int StorageTypeToIndex(DWORD type);
    /// Falls back to the main memory when the chosen card is gone.
    void LeaveMissingStorage();

    // settings_menu.cpp
    bool CreateSettingsMenu();
    void OpenSettingsMenu();
    void CloseSettingsMenu();
    /// Lets an open menu take a key or a command, and carries out its answer. True when that is used up.
    bool OfferToMenu(const std::function<MenuResult(COsdMenuControl&)>& input);
    void OnMenuResult(MenuResult result);
    void ShowLevelsInMenu();
    void ApplyMenuLevel();
    void ResetAdjustmentLevels();
    /// The finger has lifted: a row that it touched is chosen.
    void OnMenuPenUp();
    /// Starts or stops the scrolling of a text that is too long for its row.
    void RunMenuMarquee(bool run);
    /// One tick of MENU_MARQUEE_EVENT.
    void OnMenuMarqueeTimer();
    /// The menu's background and, on its About page, the logo.
    void PaintMenuBackground(HDC dc);
    void LayoutMenuForOrientation(Rotation rotation);
    /// Gives the menu the three next file numbers.
    void ShowFileNumbersInMenu();
    bool AreThemesWide() const override { return m_Preferences.bWideScreenTheme; }
    bool HasColorEffect() const override { return m_Preferences.byEffect != kNoEffect; }
    std::optional<OfferedSizes> GetRecordableSizes(DWORD format) const override;
    void LoadFileNumbers(int storage) override;
    void StartNewFolder(int storage, MenuItem counter) override;

    // menu_values.cpp
    void FillMenuFromSettings();
    MenuCamera MenuCameraInUse() const;
    void FillMenuStorages();
    void FillMenuProfiles();
    void FillMenuTemplates();
    void PruneMenuItems();
    /// Applies the settings that act while the menu is open.
    void ApplyMenuLiveChanges();
    void ApplyMenuColorEffect();
    void ApplyMenuMetering();
    void ApplyMenuCamera();
    /// Takes over all other settings, and starts the preview anew with them.
    void ApplyMenuOnClose();
    void ApplyMenuCommonSettings();
    void ApplyMenuDateStamp();
    void ApplyMenuBacklight();
    void ApplyMenuProfiles();
    void ApplyMenuRecording(ProfileType type, DWORD format);
    /// True when another template has become the current one.
    bool ApplyMenuTemplate();
    void ResumeHidingControls();
    void ResumeProfileAfterMenu(bool templateChanged);
    /// The first profile of the mode with that option in the menu, or m_nProfileCount.
    int FindCaptureModeIndexByBit(int option) const;

    // ==== Shooting: shooting/

    // begin_block.cpp
    PictureChoice CurrentPictureChoice() const;
    SIZE GetImageCaptureSize() const;
    void SetRecordFileFormat(VideoFormat container);
    /// For the stream that the current mode calls for. Also sets the zoom, m_sizeSensor and m_dwFrameFlags.
    void FillCameraParameter(CameraParameter& camera);
    void ChooseStream(CameraParameter& camera);
    FrameCallback StillFrameCallback();
    void FillStreamRectangles(CameraParameter& camera);
    void PublishWheelCount() const;
    /// All but the CameraParameter.
    bool FillBeginCamParams(CamMiddleLayerParams& params);
    void FillJpegEncodeParams(JpegEncodeParams& jpeg) const;
    bool FillVideoRecordParams(VideoRecordParams& video, SIZE size, std::u16string_view folder);
    void FillAudioRecordParams(AudioRecordParams& audio) const;
    /// The turn that makes the shot upright, by how the phone was held for it.
    Rotation PictureRotation() const;

    // camera_session.cpp
    /// START_OK or START_FAILED.
    int Camera_Init();
    /// 0, or the string id of the failure.
    int Camera_Begin();
    /// False when what was being written is lost.
    bool Camera_End();
    void Camera_Deinit();

    // sensor_properties.cpp
    void ApplySensorProperties(SensorSetup setup, bool showError);
    bool SendDefaultProperties();
    bool SendStoredProperties();
    bool SendColorSetting();
    bool SendLevel(Adjustment adjustment, LONG level);
    /// An effect is shown with the default colours.
    LONG ColorLevel(Adjustment adjustment) const;
    bool ReadLevelsBack();

    // auto_focus.cpp
    void StartAutoFocus();
    void SendFocusStart();
    void StartAutoFocusWithIndicator();
    void StopAutoFocus();
    void ResetAutoFocus();
    void CancelAutoFocus();

    // single_shot.cpp
    /// Forgets the shot before: its frame and that it was waited for.
    void ResetShotState();
    /// On the camera's event thread, which it holds until the user-interface thread is done with the frame.
    void CaptureCBFcn(std::span<BYTE> frame, HANDLE snapEvent, HANDLE syncEvent);
    /// Waits for the callback's frame. Without one it ends the stream and gives the string id of the failure, else 0.
    UINT TakeSnappedFrame(DWORD timeoutMs);
    void ReleaseFrameCallback() const;
    void FailShot(UINT errorId);
    void PlayShutterSound();
    void StartCaptureImage();
    void StartCaptureImage2();
    void ShowQuickReview();
    void FinishShotWithoutQuickReview();
    bool OffersContactPicture() const;
    void OfferContactPicture(bool overReview);
    /// False when the file could not be written, of which the user has then been told.
    bool WaitDShowSaveImage();
    bool WaitDShowSaveImageWithCursor(bool showCursor);

    // frame_saving.cpp
    /// Stamps the next frame, when the setting and the profile ask for that.
    void ApplyDateStamp(std::span<BYTE> scratch, SIZE pictureSize, ColorFormat format);
    /// ApplyDateStamp as it is now, for any thread; empty when nothing is to be stamped.
    Stamper CurrentStamper();
    bool IsPictureUpsideDown() const;
    EncodeSettings CurrentEncodeSettings();
    /// Encodes the frame into the next file, which becomes m_strLastCapture. 0, or the string id of the failure.
    UINT SaveSnapImage(const CaptureFrameInfo& shot, const EncodeSettings& settings, bool mayUseRequestedName);
    /// Writes a smaller copy as a new capture, which becomes m_strLastCapture. 0 only when that file exists.
    int ReencodeJpegFile(std::u16string_view path, SIZE newSize);

    // series.cpp
    /// Before the stream of a burst or sport series begins.
    void PrepareSeries();
    int SeriesLength() const;
    /// After it has begun.
    void StartSeriesSaveThread();
    /// On that thread.
    void BurstSaveThread(const std::shared_ptr<ShotSeries>& series, HANDLE firstShotShown);
    void OnSeriesShot();
    void OnSeriesEnded(SeriesEnd end);
    void AdoptSeriesNaming();
    void EndSeriesStream();
    /// Ends a running series and waits until its files are written, so that its buffers and names may be touched.
    void FinishSeriesSaving();
    /// FinishSeriesSaving, then forgets the shots and clears the counters and flags.
    void ResetSeries();
    /// The file of the shot under review; empty when there is none.
    std::u16string ReviewedShotPath();
    /// Takes the shot under review out of the series, and gives its path. The one before it is then under review.
    std::u16string DropReviewedShot();
    bool AwaitsSeriesReview() const;
    /// Reviews the first shot, or goes back to the preview.
    void ConcludeSeries();
    void OnFinishBurst1(bool locationExists);
    void OnFinishBurst();

    // panorama.cpp
    /// Before the first shot: hands the geometry and the buffers to the camera.
    void PreparePanorama();
    void CapturePanoramaShot();
    bool SavePanoramaShot();
    void FinishPanoramaCapture();
    void ResetPanoramaCapture();
    /// Makes a frame of a stitched panorama the picture under review.
    void ShowGoodAction(const RawPicture& frame);
    void PaintPanoramaGuide(std::span<WORD> frameBuffer);

    // theme_templates.cpp
    /// Nothing without a picture-theme profile.
    std::optional<TemplateRules> CurrentTemplateRules() const;
    /// The search by the present settings, for any thread.
    std::function<void()> PlanTemplateSearch();
    void StartTemplateSearch();
    /// On the caller's thread. True when there is a template.
    bool SearchTemplates();
    /// Waits for the search.
    void StopTemplateSearch();
    /// Finds the chosen template in the list, or else chooses the default.
    void LocateChosenTemplate();
    void AddTemplateFile(std::u16string_view path);
    void RemoveTemplateFile(std::u16string_view path);

    // theme_capture.cpp
    bool EnterThemeCapture();
    /// Settles m_Theme's path and size class.
    void ResolveTemplate();
    void LoadTemplate();
    /// Runs `load`. When it throws, falls back to the first profile, shows why and gives false.
    bool TryTemplateStep(const std::function<void()>& load, std::u16string_view lowMemoryLine);
    bool ReloadFrameTemplate();
    /// Goes back to the template's first window.
    void RewindThemeLayer();
    /// Whether the next shot is the first of a composition.
    bool IsFirstThemeShot() const;
    void CaptureCompositionImage();
    void FinishComposition();
    void ResetThemeState();

    // review.cpp
    /// The user is to be asked whether to upload each capture.
    bool UploadPromptApplies() const;
    /// A finished capture stays on the screen, by the setting or for that question.
    bool ReviewsShots() const;
    /// An empty picture stands for the review buffer's first.
    void Switch2Review(bool startTimer, std::span<BYTE> picture, bool uploadPrompt = false);
    /// Starts the review of a capture whose picture is in the review buffer.
    void ReviewNewCapture(bool startTimer = true);
    /// Shows the picture under review again, as after a change of the controls over it.
    void RedrawReview();
    /// The review buffer's two pictures; empty without that buffer.
    std::span<BYTE> ReviewWorkPicture() const;
    std::span<BYTE> ReviewShownPicture() const;
    /// Makes the review picture of a frame that the driver gave, which has the preview's size.
    void ComposeReviewFrame(std::span<const BYTE> frame);
    /// Gives that frame as the screen shows it, in the save buffer.
    std::optional<RawPicture> ProcessDShowReviewFrame(std::span<const BYTE> frame);
    /// Gives the frame in RGB565, at `size` before the turn.
    std::optional<RawPicture> ScaleRotateToSaveBuffer(const RawPicture& frame, SIZE size, Rotation rotation);
    /// Centres it on the preview's place in the review buffer's first picture, which is black elsewhere.
    void PlaceReviewPicture(const std::optional<RawPicture>& picture);
    /// Composes the shot at the series' review index and shows it.
    void ShowReviewedShot();
    void ComposeReviewedShot();
    void ReviewSportFrame(int index);
    void ReviewBurstFrame(int index);
    /// Reviews the last capture, which the settings keep from run to run, as after it was taken.
    void OnActionScreen();
    /// Whether the current profile's review has the actions for a picture, or a clip.
    bool ReviewsAsCurrentProfile(bool clip) const;
    /// Makes the review picture of m_strLastCapture, black where nothing of it can be shown.
    void ComposeStoredCapture(bool clip);

    // preview_frames.cpp
    /// Any thread may call it.
    void RecordingCBFcn(DWORD type, DWORD value) const;
    void DrawFpsOverlay(DWORD frames);
    void DrawRecordFrame();
    SIZE GetOrientedSize(SIZE size) const;

    // capacity.cpp
    void LoadRecordLimitList(int profileIndex);
    /// On the storage that the captures go to.
    ULONGLONG FreeStorageBytes() const;
    void UpdateRemainingCapacity();
    void UpdateRemainingStills(ULONGLONG freeBytes);
    void UpdateRemainingTime(ULONGLONG freeBytes);
    void UpdateShotCounter();
    void UpdateThemeShotCounter();
    void UpdatePanoramaShotCounter();
    void SetShotCounter(int shot, int total);

    // ==== The screen: screen/

    // osd_setup.cpp
    bool AllocateOSDBuffer();
    void ReleaseOSDBuffer();
    bool OpenDDraw();
    void ReleaseDDraw();
    /// Builds the OsdSets that are named and not yet built.
    bool SetupOsdScreen(DWORD sets);
    void LayoutAllOsdSets();
    /// The main descriptors, and what is kept of them.
    void LayoutOsdForOrientation(Rotation rotation);
    bool BuildOsdSet(OsdSet set, COsdMgr& manager, const OsdDescriptorSet& descriptors, HMODULE module);
    bool BuildStartupSet();
    bool BuildMainSet();
    bool BuildMenuSet();
    /// Gives the main set the texts and colours that its descriptors lack.
    void DressMainSet();
    void SetOsdScreenRotation(DWORD sets);

    // osd_update.cpp
    void UpdateOsdScreen(bool reviewWithoutActions = false);
    ScreenSituation DescribeScreen(bool reviewWithoutActions) const;
    void ShowControlsFor(const ScreenSituation& situation);
    void UpdateReviewControls();
    void UpdateCaptions(const ScreenSituation& situation);
    void UpdateServiceIcons(const ScreenSituation& situation);
    void RefreshSettingIcons();
    void RefreshUploadIcons() override;

    // painting.cpp. `frame` holds the frame buffer, and an `area` lies in the portrait frame.
    void OnPaint(HDC dc, const PAINTSTRUCT& paint);
    bool CanPaint() const;
    void PaintArea(HDC windowDc, const RECT& onDisplay);
    OsdDrawContext MakeDrawContext(HDC frame, const RECT& onDisplay) const;
    void DrawOsd(HDC frame, const RECT& onDisplay, const RECT& area);
    void FillBandsBesidePreview(HDC frame, const RECT& area);
    void DrawControls(OsdDrawContext& context);
    void DrawViewfinderAids(HDC frame, const RECT& area);
    void BlankInactiveWindow(HDC windowDc, const RECT& onDisplay);
    /// Puts the template, the panorama's guide or the review picture where the frame buffer is transparent.
    void ComposeUnderOsd(const RECT& area);
    void ComposeThemeTemplate(const RECT& area);
    void ComposeReviewPicture(const RECT& area);
    void ShowOnOverlay(HDC frame, const RECT& area);

    // recording_indicator.cpp
    /// One tick of RECORDING_TIME_EVENT.
    void DrawRecordingIndicator();
    void DrawLoneControl(HDC frame, const PlacedControl& control, const std::u16string& text = {});
    void DrawRecordBar(HDC frame, DWORD elapsedMs, bool dotShows);

    // orientation.cpp
    void OrientationChanged(bool fromSlideKey);
    bool HandleOrientationChange();
    void TurnReviewPictureAround();
    static bool IsOsdRotated(Rotation rotation) { return rotation != Rotation::None; }
    bool ChangeOsdOrientation(bool reset);
    bool AdjustCorrectRotation(OsdOrientation& orientation) const;
    void PublishOsdOrientation() const;
    UINT RemapDirectionKey(UINT key) const;

    // layout.cpp
    /// Whether the current profile is shown and captured in 5:3.
    bool IsWideScreen() const;
    RECT GetPreviewScreenRect();
    SIZE GetPreviewScreenSize() const { return m_rcPreviewScreen.Size(); }
    void UpdatePreviewLayout();
    void ChangeUILayout();
    void ShowZoomUI();

    // control_panels.cpp
    void SetupControlPanels();
    /// Does nothing when none is open.
    void CloseControlPanel(bool redraw);
    /// For IDC_CMD_CONTROL_PANEL_1 and _2: opens that panel, in place of the other, or closes it.
    void ToggleControlPanel(UINT opener);
    /// Opens the panel that is selected, if there is one.
    void OpenSelectedControlPanel();
    /// Does nothing when none is open.
    void RestartPanelAutoClose();
    /// Gives an item of the quick-settings panel its state.
    void SetQuickSettingState(UINT command, int state, bool visible = true);
    /// Tells the capture-mode panel of a new mode icon (IDC_OSD_CAPTURE_MODE) or camera (IDC_CMD_SWITCH_CAMERA).
    void SyncModePanel(UINT command, int value);
    /// Each gives the key or the command to the open control panel and to the menu, and carries out what they ask
    /// for. True when it is used up.
    bool OfferKeyToPanelAndMenu(UINT key);
    bool OfferCommandToPanelAndMenu(UINT id);
    bool MayOpenControlPanel() const override;
    void SetControlPanelMode(bool open) override;
    void DeferPainting(bool defer) override { m_nDuringUpdateOsd = defer; }
    void UpdateOsdAroundPanel() override;
    bool OffersCaptureMode(ProfileType type, CameraModule camera) const override;
    bool IsSecondCameraMirrored() const override { return m_bSecondMirror; }

    // ==== Sharing: sharing/

    // capture_requests.cpp
    LRESULT WndProcAgent(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// A message that is refused changes nothing.
    bool AcceptRequest(const COPYDATASTRUCT& message);
    void CloseMenuAndReview();
    void ReceiveRequire();
    void EnterViewForRequest();
    /// Answers the request and gives the user's settings back. Does nothing outside a request.
    void ReturnRequire(RequestStatus status);
    CaptureResult DescribeLastCapture() const;
    /// Outside a request everything is allowed.
    bool RequestAllows(RequestPermission permission) const;
    static bool IsContactChooserRequester();

    // request_settings.cpp. These run outside the camera view, whose buffers and streams depend on what they change.
    IpcSettingsBackup BackUpSettings();
    void RestoreSettings(const IpcSettingsBackup& backup);
    /// False when a requested name leaves no room for the folder that it goes into, which is known only now.
    bool ApplyRequestSettings();
    void ChooseRequestedFolder();
    bool RequestedPathFits() const;

    // review_actions.cpp
    void SendFile();
    void OfferSendTargets(SendMenuKind menu);
    void ShowReviewBox(void (COsdMessageBox::*show)(const MsgBoxContent&), const MsgBoxContent& content);
    /// Asks first. The next three carry the answers out.
    void DeleteReviewedFile();
    void DeleteReviewedPicture();
    void DeleteReviewedShot();
    void DeleteAllShots();
    void RemoveReviewedShot();
    /// Gives its number back, if it had the last. A missing file is passed over.
    void RemoveCaptureFile(const std::u16string& path) const;

    // smaller_copy.cpp
    void SendSmallerCopy();
    /// Makes m_strResizedCopy, which then is m_strLastCapture. A failure leaves nothing behind.
    bool MakeSmallerCopy();

    // send_commands.cpp
    /// Nothing when there are no targets, or too many.
    std::optional<std::vector<MsgBoxChoice>> PrepareSendMenu(SendMenuKind menu);
    /// Sends m_strLastCapture. True when the review is over with that.
    bool HandleSendCommand(UINT id);
    bool SendByMms();
    bool SendByEmail();
    /// Nothing is painted from now until the next activation, or until m_bLaunchedOther is cleared.
    void YieldScreen();
    bool SendToTarget(UINT id);
    bool StartVideoShare(std::u16string_view commandLine);
    /// Starts the contact picker for a live video share, or says why it cannot.
    void StartLiveVideoShare();

    // uploads.cpp
    void UploadCaptureTo(UINT id);
    bool UploadLastCapture(UINT id);
    bool AddUploadTask(UINT id);

    // dialogs.cpp
    void ShowOsdDialog(const OsdDialog& dialog);
    /// Nothing for a dialog that cannot be offered.
    std::optional<MsgBoxContent> ComposeDialog(const OsdDialog& dialog);
    void OpenDialogBox(const OsdDialog& dialog, const MsgBoxContent& content);
    void PromptVideoShare();
    void PromptUploadAfterCapture(bool ask, bool direct);

    // album.cpp
    void LaunchAlbum(bool lastCapture);
    bool OpenLastCapture(bool albumInstalled);
    bool OpenSaveFolder(bool albumInstalled);

    // contact_picture.cpp
    void AssignToContact();
    void RunContactChooser();

    // ==== State

    // The state words: see app_state.h
    FlagWord m_dwCurrentMode{MODE_IDLE};
    FlagWord m_dwViewState;
    FlagWord m_dwCameraState{STATE_FIRST_ACTIVATION};
    FlagWord m_dwShootOptions;
    FlagWord m_dwFeatureFlags;
    FlagWord m_dwOptionFlags;
    FlagWord m_dwAutoFocusState;
    ErrorCode m_nErrorCode = ErrorCode::None;

    // Settings
    PreferenceValues m_Preferences{};
    MakerSettings m_Maker;
    ProfileTable m_aProfiles;
    int m_nProfileCount = 0;
    DWORD m_dwModeMask = 0;  ///< the ModeBit of every profile, and of those for the second camera
    DWORD m_dwModeMask2nd = 0;
    std::u16string m_szAppRoot;  ///< the user's key
    DWORD m_dwSensorType = 0;
    BYTE m_byStoredColorSelector = 0;  ///< written back as it was read
    bool m_bDefaultsApplied = false;   ///< there was no stored record, and the brightness has not been sent yet
    bool m_bSkipSaveOnce = false;
    CameraFlashMode m_nFlashMode = CAMERA_FLASH_AUTO;
    bool m_bFlashConflict = false;
    DWORD m_nStillFlash = 0;  ///< 1 would ask for the light with each still or clip; CAMERA_FLASH is used instead
    DWORD m_nVideoFlash = 0;
    bool m_bSecondMirror = false;
    bool m_bFES = false;
    DWORD m_dwFesVolume = 0;
    DWORD m_dwSuspendTimeout = 0;  ///< milliseconds; 0 is never
    DWORD m_dwCapKeyDelayTime = 0;
    DWORD m_dwReviewDuration = 0;
    DWORD m_nRecordMemLimit = 0;
    DWORD m_dwMmsLimitKB = 0;
    RecordLimitList m_RecordLimits;
    DWORD m_dwFileFormatMask = 0;  ///< what SetRecordFileFormat offers to capture requests
    DWORD m_dwMaxVideoSize = 0;

    // Storage
    CStorageList m_StorageList;
    std::u16string m_strStorageName;
    std::u16string m_strSaveFolder;
    std::u16string m_strLastCapture;
    std::u16string m_strClipPath;
    bool m_bDcfLayout = false;
    bool m_bStorageChecked = false;
    bool m_bNoStorageDialog = false;  ///< the storage check is over, and left no question open
    bool m_bWriteProtected = false;   ///< its notice has been shown since the preview began
    ULONGLONG m_nRemainingStills = 0;
    DWORD m_nRemainingSeconds = 0;

    // Libraries
    UniqueModule m_hResourceLibrary;  ///< the pictures and sounds
    UniqueModule m_hUtilityLibrary;
    MmsGetMOVideoSizeLimitFunction* m_pfnGetVideoSizeLimit = nullptr;
    UniqueModule m_hMmsLimitLibrary;
    std::u16string m_strMmsMenuText;

    // Windows and input
    HWND m_hWnd;
    HWND m_hAgentWnd;
    std::atomic<HWND> m_hStartMenu;  ///< while it covers the camera
    RECT m_rcMainWindow;
    RECT m_rcAgentWindow;
    RECT m_rcScreen;
    std::u16string m_strWindowTitle;
    bool m_bCreated = false;
    std::atomic<bool> m_bActivate = false;
    bool m_bLaunchedOther = false;  ///< another program is being brought up, and nothing is painted
    bool m_bSuppressCapture = false;
    bool m_bSkipNextEnter = false;
    int m_nPendingCommand = -1;  ///< a CommandLine's mode, for CAPTURE_COMMAND
    DWORD m_dwLastArrowKeyTick = 0;
    DWORD m_dwLastTapTick = 0;
    bool m_bTurnedBySlideKey = false;  ///< the system's own notice of the same turn is still to come
    bool m_bSeriesFinished = true;     ///< clear while a series that the start menu stopped is being saved
    bool m_bChooserCloseRequested = false;
    bool m_bWarningCloseRequested = false;
    std::atomic<bool> m_bLongPress = false;
    std::atomic<TouchFocus> m_touchFocus = TouchFocus::None;
    std::atomic<bool> m_bTouchHeld = false;  ///< the finger still rests where it put the focus
    bool m_bRearmHideUI = true;              ///< clear while suspending closes the menu
    std::optional<DWORD> m_dwSavedWaveVolume;
    HREGNOTIFY m_hSlideKeyNotify;
    HREGNOTIFY m_hPolicyNotify;
    UiThreadCalls m_UiCalls;

    // The display
    OSAngle m_nOSAngle{};
    OsdOrientation m_Orientation;
    RECT m_rcPreviewScreen;  ///< the area for the preview: 4:3 or 5:3
    RECT m_rcPreview;        ///< where the picture lies in it
    bool m_bWideLayoutApplied = true;
    DibBuffer m_OsdFrameBuffer;
    DibBuffer m_OsdWorkBitmap;
    DibBuffer m_OsdScratchBitmap;
    DisplayLayerAdapter m_DisplayLayer;
    CDDraw m_DDraw;
    CDDPrimarySurface m_PrimarySurface;
    CDDOverlaySurface m_PreviewOverlay;
    CDDOverlaySurface m_AnimationOverlay;
    int m_nDuringUpdateOsd = 1;  ///< see OsdUpdateBatch
    RECT m_rcOsdDirty;           ///< what was to be painted meanwhile
    int m_nInactivePaintCount = 0;
    ZoomBar m_ZoomBar;
    COLORREF m_crZoomBar = kWhite;
    std::vector<BYTE> m_RotationBuf;  ///< the picture theme's template, turned for the screen
    COLORREF m_crOsdKeyColor = 0;     ///< what a review picture is dimmed towards

    // The controls
    CRcMgr m_OsdResManager;
    OsdDescriptorSet m_MainDescriptors = MakeMainDescriptors();
    OsdDescriptorSet m_MenuDescriptors = MakeMenuDescriptors();
    OsdDescriptorSet m_StartupDescriptors = MakeStartupDescriptors();
    OsdLayout m_OsdLayout;
    COsdMgr m_OsdMgrMain;
    COsdMgr m_OsdMgrMenu;
    COsdMgr m_OsdMgrStartup;
    COsdMgr* m_pOsdMgr = &m_OsdMgrMain;  ///< the one that is on the screen
    DWORD m_dwOsdSetsBuilt = 0;
    OsdShowMode m_dwOsdShowMode = OsdShowMode::Normal;
    std::atomic<OsdShowState> m_nOsdShowState = OsdShowState::ModeName;
    bool m_bUIShown = false;  ///< the controls show, and HIDE_UI_EVENT will hide them
    bool m_bForceStartupUI = false;
    bool m_bFirstViewDone = false;
    bool m_bShowUploadIndicator = false;
    bool m_bUploadButtonShifted = false;
    CMsgComboBox m_MsgComboBox;
    std::unique_ptr<COsdMessageBox> m_pOsdMsgBox;
    MsgBoxKind m_nMsgBoxKind = MsgBoxKind::Plain;
    DWORD m_dwBoxPainting = 0;
    std::unique_ptr<COsdMenuControl> m_pOsdMenu;
    CQuickSettingsPanel m_QuickSettingsPanel{*this};
    CCaptureModePanel m_CaptureModePanel{*this};
    CControlPanel* m_pControlPanel = nullptr;  ///< the one that was last asked for, until it closes
    CSelectFocus m_FocusSelect;
    bool m_bRecordDotShown = false;  ///< the phase of the recording indicator

    // Animations
    CRcMgr m_FlashResources;
    CQCTAlphaFadingAnimation m_AniFade;
    CQCTAlphaEmphasizeAnimation m_AniFlash;
    CRcMgr m_AniResources;
    CDdrawARGB8888Animation m_AniAutoFocus{[this] { return InMode(MODE_PREVIEW); }};

    // Buffers
    COmbrixMemManagement m_MemPool;
    std::span<BYTE> m_pSaveBuf;  ///< of the pool, as are the next two
    std::span<BYTE> m_pPanoramaBuf;
    std::vector<std::span<BYTE>> m_apBurstBuf;
    SIZE m_sizePanoramaBuf;
    std::vector<BYTE> m_BurstReviewBuf;   ///< also takes each encoded shot of a burst
    std::vector<BYTE> m_pReviewFrameBuf;  ///< the thumbnail
    SIZE m_szReviewFrame;
    DibBuffer m_ReviewBitmap;  ///< two screen pictures, one after the other
    DateStamp m_DateStamp;
    std::vector<BYTE> m_RecordReviewBuf;  ///< while recording

    // The camera, and the capture under way
    std::unique_ptr<COmbrixColorConv> m_pColorConv;
    COmbrixQctHWColorConv m_HWColorConv;  ///< Costs nothing until it is used; frames go through m_pColorConv.
    std::unique_ptr<CCamMiddleLayer> m_pCamLayer;
    CriticalSection m_csPreview;  ///< held while the template is exchanged
    UniqueHandle m_hImgSnapEvent;
    UniqueHandle m_hCBSyncEvent;
    UniqueHandle m_hFinishBurstEvent;
    UniqueHandle m_hReviewFrameEvent;  ///< guards the review picture that is shown
    CaptureOrientation m_CaptureOrientation;
    bool m_bForceStopCapture = false;
    bool m_bRecordFailed = false;  ///< The last recording could not start, or its file could not be written.
    int m_nSelfTimerCount = 0;     ///< seconds left
    DWORD m_dwSelfTimerStartTick = 0;
    DWORD m_dwPreviewStartTick = 0;
    /// From the preview mode until its stream runs. A paint on the way runs what other programs send meanwhile.
    bool m_bStartingPreview = false;
    DWORD m_dwRecordStartTick = 0;
    DWORD m_dwKeepAwakeTick = 0;
    DWORD m_dwReviewStartTick = 0;
    std::span<BYTE> m_ReviewPicture;  ///< the one last given to Switch2Review
    std::unique_ptr<CConcurrenceClient> m_pConcurrence;
    SIZE m_sizeSensor;         ///< the frames of the stream that was last begun
    DWORD m_dwFrameFlags = 0;  ///< FrameFlag bits
    FrameRateCount m_FrameRate;
    bool m_bRecordFrameKept = false;
    SnappedFrame m_SnappedFrame;
    bool m_bSaveAwaited = false;  ///< WaitDShowSaveImage has run for this shot
    SeriesState m_Series;
    std::shared_ptr<ShotSeries> m_pSeries;  ///< shared with the frame callback and the save thread
    std::atomic<int> m_nCurPanoramaShot = 0;
    CPanoramaResource m_Panorama;
    ThemeState m_Theme;
    int m_nCurLayer = 0;
    CTemplateList m_Templates;
    CPicThemeResource m_ThemeTemplate;  ///< full size; the camera composes into it
    CPicThemeResource m_ThemePreview;   ///< its copy for the screen
    std::atomic<bool> m_bTemplateSearchDone = false;
    std::atomic<bool> m_bStopTemplateSearch = false;

    // Capture requests and sharing
    CAPTUREREQUIRE m_Require{};
    DWORD m_dwReceiveMsg = 0;                      ///< the request's dwData
    std::optional<IpcSettingsBackup> m_IpcBackup;  ///< while a request has changed the settings
    std::u16string m_strRequireFolder;
    bool m_bIpcLaunch = false;  ///< a requester started the program, which waits for its request
    bool m_bIpcIconChanged = false;
    std::optional<LaunchRecord> m_LaunchRecord;
    std::optional<std::vector<SendCommandEntry>> m_PictureTargets;  ///< loaded on first use, as is the next
    std::optional<std::vector<SendCommandEntry>> m_ClipTargets;
    SendMenuKind m_LastSendMenu = SendMenuKind::Picture;
    bool m_bMmsWarningPending = false;  ///< the user has been told that the file is too large
    bool m_bUploadTaskAdded = false;    ///< by the last send command
    std::u16string m_strResizedCopy;
    bool m_bChooserRunning = false;

    // Power
    bool m_bOnACPower = false;
    std::atomic<bool> m_bSuspended = false;
    std::atomic<bool> m_bCaptureWhileSuspended = false;
    std::atomic<bool> m_bBacklightKeeped = false;
    bool m_bBacklightForced = false;  ///< a recording or a series keeps it on, whatever the setting
    UniqueHandle m_hLCDPower;

    // Services
    CCameraGPS m_CameraGPS;
    DWORD m_dwGpsStartTick = 0;
    DWORD m_nGpsWaitRefreshes = 0;
    CVideoShareWatcher m_VideoShare;
    CUploaderAgentClient m_UploaderAgent;
    CPhotoAPIUploader m_PhotoApi;
    CGSensor m_GSensor{*this};
    KeyManager m_KeyManager;
    std::vector<DWORD> m_reportedState;  ///< what AutoTestLog last sent; empty before its first report

    // Threads, and the events that they wait for
    std::array<UniqueHandle, PROC_EVENT_COUNT> m_hProcEvents;
    UniqueHandle m_hLongPressEvent;
    UniqueHandle m_hAlbumSyncEvent;
    UniqueHandle m_hProcEventsThread;
    std::atomic<bool> m_bEndEventsThread = false;  ///< its other waits may use the exit event up
    UniqueHandle m_hExitPowerHandlingEvent;
    UniqueHandle m_hPowerMsgQueue;
    UniqueHandle m_hPowerNotify;
    UniqueHandle m_htPowerHandling;
    UniqueHandle m_hLoadRCThread;
    UniqueHandle m_hTemplateSearchThread;
    UniqueHandle m_hBurstSaveThread;
};

// What the on-screen display needs before it can be drawn: its buffers, its surfaces and its three sets of controls.

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "foundation/registry_helpers.h"
#include "foundation/utility_library.h"
#include "osd/picture_ids.h"
#include "platform/core/clock.h"

namespace {

constexpr int kOsdBitsPerPixel = 16;
constexpr SIZE kAnimationOverlaySize{275, 305};

constexpr COLORREF kDefaultSuspendBackground = 0xE4BB9B;
constexpr COLORREF kSuspendFrameColor = 0x7F7F7F;
constexpr int kZoomFrameThickness = 3;

// Releasing first lets the allocation be repeated, for example at another time in the program's
// run, without leaking the old bitmap.
bool RenewBuffer(DibBuffer& buffer, SIZE size, bool clear) {
    CamGFunc::ReleaseDIBBuffer(buffer);
    return CamGFunc::CreateDIBBuffer(size, buffer, kOsdBitsPerPixel, clear);
}

HMODULE LibraryOrOwnResources(const UniqueModule& library) {
    return library ? library.Get() : GetUtilLibGlobals().resourceInstance;
}

// An empty text leaves the control with whatever it had, instead of blanking it.
void SetTextIfAny(COsdMgr& manager, UINT id, UINT textId) {
    if (const std::u16string text = LoadText(textId); !text.empty()) {
        manager.SetText(id, text);
    }
}

}  // namespace

// Stops at the first failure; buffers made before it stay until ReleaseOSDBuffer or the next call.
// The frame buffer need not be cleared because DrawOsd fills the area it paints with the key
// colour first. The work bitmap has width and height exchanged, unlike the other two.
bool CVqCameraApp::AllocateOSDBuffer() {
    return RenewBuffer(m_OsdFrameBuffer, kOsdSize, false) && RenewBuffer(m_OsdWorkBitmap, kOsdSize.Exchanged(), true) &&
           RenewBuffer(m_OsdScratchBitmap, kOsdSize, true);
}

void CVqCameraApp::ReleaseOSDBuffer() {
    const LogScope scope(u"CVqCameraApp::ReleaseOSDBuffer +++", u"CVqCameraApp::ReleaseOSDBuffer ---");
    for (DibBuffer* buffer : {&m_OsdFrameBuffer, &m_OsdWorkBitmap, &m_OsdScratchBitmap}) {
        CamGFunc::ReleaseDIBBuffer(*buffer);
    }
}

bool CVqCameraApp::OpenDDraw() {
    AppLog(u"+OpenDDraw");
    const DWORD start = GetTickCount();
    const auto createOverlay = [this](CDDOverlaySurface& overlay, SIZE size, SurfaceFormat format) {
        return overlay.Create(m_DDraw, m_PrimarySurface, size, format) == DDResult::Success;
    };
    // The order matters: the surfaces are made from m_DDraw, and the preview overlay takes its
    // size from the primary surface. The && chain stops at the first failure, and ReleaseDDraw
    // then drops whatever had been made.
    const bool opened = m_DDraw.Create(m_hWnd) == DDResult::Success &&
                        m_PrimarySurface.Create(m_DDraw) == DDResult::Success &&
                        m_PrimarySurface.FillSolidRect(std::nullopt, kKeyColor, false) == DDResult::Success &&
                        createOverlay(m_PreviewOverlay, m_PrimarySurface.GetBounds().Size(), SurfaceFormat::Rgb565) &&
                        createOverlay(m_AnimationOverlay, kAnimationOverlaySize, SurfaceFormat::Argb8888);
    if (!opened) {
        ReleaseDDraw();
    }
    // Unsigned subtraction keeps the time right when the tick counter wraps: from 0xFFFFFFFB to 5
    // gives 10.
    AppLog(u"-OpenDDraw, bRet: %d, time: %d", opened, GetTickCount() - start);
    return opened;
}

void CVqCameraApp::ReleaseDDraw() {
    const LogScope scope(u"+ReleaseDDraw", u"-ReleaseDDraw");
    // The focus animation's thread may still be showing a frame, in its overlay and onto the primary surface.
    m_AniAutoFocus.WhileShowingNoFrame([this] {
        // The surfaces go before the DirectDraw object they were made from.
        m_PrimarySurface.ReleaseInterface();
        m_PreviewOverlay.ReleaseInterface();
        m_AnimationOverlay.ReleaseInterface();
        m_DDraw.ReleaseInterface();
    });
}

// Builds those requested sets that do not exist yet, then applies the screen rotation to every
// requested set. It can be called again: a set that was built keeps its bit, so after a failure
// the next call only tries the rest. Asking for the main set dresses it again even if it was built
// long ago, which rereads its colours and texts.
bool CVqCameraApp::SetupOsdScreen(DWORD sets) {
    // The layout below uses the message box, so both objects must exist before the first call.
    if (!m_pOsdMsgBox || !m_pOsdMenu) {
        return false;
    }
    // Once a set is built its controls have their own positions, so the layout is done only while
    // nothing has been built.
    if (m_dwOsdSetsBuilt == 0) {
        LayoutAllOsdSets();
    }
    // If startup and main are asked for and startup exists, only the main bit is left. Main is
    // built before menu because it loads the resource library and sets the key colours that the
    // menu uses.
    const DWORD missing = sets & ~m_dwOsdSetsBuilt;
    if (((missing & OSD_SET_STARTUP) != 0 && !BuildStartupSet()) ||
        ((missing & OSD_SET_MAIN) != 0 && !BuildMainSet()) || ((missing & OSD_SET_MENU) != 0 && !BuildMenuSet())) {
        return false;
    }
    SetOsdScreenRotation(sets);
    if ((sets & OSD_SET_MAIN) != 0) {
        DressMainSet();
    }
    return true;
}

void CVqCameraApp::LayoutAllOsdSets() {
    const auto layout = [this](Rotation rotation) {
        LayoutOsdForOrientation(rotation);
        LayoutMenuForOrientation(rotation);
        m_pOsdMsgBox->LayoutForOrientation(kOsdSize, rotation, IsOsdRotated(rotation));
        LayoutStartupOsd(m_StartupDescriptors, m_Orientation.OsdComponentRotation);
    };
    // Controls copy their positions when they are made, so those of the other orientation are needed now.
    if (m_Maker.ChangeOsdOrientation || m_Maker.DynamicOsdOrientation) {
        OsdOrientation other = m_Orientation;
        AdjustCorrectRotation(other);
        layout(other.OsdComponentRotation);
    }
    // The current orientation must come last: each pass overwrites m_OsdLayout and the origin of
    // the zoom bar, and these have to end up matching what is on the screen.
    layout(m_Orientation.OsdComponentRotation);
}

void CVqCameraApp::LayoutOsdForOrientation(Rotation rotation) {
    m_OsdLayout = LayoutMainOsd(m_MainDescriptors, rotation);
    // The bar is drawn by DrawLevelBar and not by a control, so its origin has to be moved along
    // with the zoom frame.
    m_ZoomBar.origin = m_OsdLayout.zoomFrame;
}

bool CVqCameraApp::BuildOsdSet(OsdSet set, COsdMgr& manager, const OsdDescriptorSet& descriptors, HMODULE module) {
    if (!manager.SetupControls(m_hWnd, module, descriptors, &m_OsdResManager)) {
        return false;
    }
    manager.SetOrientation(m_Orientation.OsdComponentRotation, m_Orientation.OsdCoordinateType, true);
    manager.SetScreenSize(kOsdSize);
    // Marked only after success, so that a failed set is tried again and SetOsdScreenRotation
    // leaves it out.
    m_dwOsdSetsBuilt |= set;
    return true;
}

bool CVqCameraApp::BuildStartupSet() {
    AppLog(u"[Cam-AP Startup]: %d Before setup startup UI", GetTickCount());
    // Held only for the duration of this method, unlike the main library, which stays in
    // m_hResourceLibrary.
    const UniqueModule library(LoadLibrary(kStartupLibraryName));
    if (!BuildOsdSet(OSD_SET_STARTUP, m_OsdMgrStartup, m_StartupDescriptors, LibraryOrOwnResources(library))) {
        AppLog(u":Startup OSD SetupControls Fail");
        return false;
    }
    AppLog(u"[Cam-AP Startup]: %d After setup startup UI", GetTickCount());
    return true;
}

bool CVqCameraApp::BuildMainSet() {
    fnFineTuneFontSize(m_MainDescriptors);
    // Fonts and key colours must be in the descriptors before BuildOsdSet makes controls of them.
    // The menu's colours are set here too, which is one reason to build the main set first.
    ApplyDefaultKeyColors(m_MainDescriptors, m_MenuDescriptors);
    // The registry can name another resource library. If loading fails the handle is empty and the
    // program's own resources are used, for the main and the menu set alike.
    m_hResourceLibrary.Reset(LoadLibrary(ReadRegStringOr(MakerPath(u"Common\\RCDLL"), kOsdLibraryName)));
    const bool built =
        BuildOsdSet(OSD_SET_MAIN, m_OsdMgrMain, m_MainDescriptors, LibraryOrOwnResources(m_hResourceLibrary));
    if (!built) {
        AppLog(u"(%lu)OSD SetupControls Fail", GetTickCount());
    }
    return built;
}

bool CVqCameraApp::BuildMenuSet() {
    const bool built =
        BuildOsdSet(OSD_SET_MENU, m_OsdMgrMenu, m_MenuDescriptors, LibraryOrOwnResources(m_hResourceLibrary));
    if (!built) {
        AppLog(u"(%lu)OSD Menu SetupControls Fail", GetTickCount());
    }
    return built;
}

void CVqCameraApp::DressMainSet() {
    const OsdUpdateBatch batch(*this);
    COsdMgr& osd = m_OsdMgrMain;
    osd.SetText(IDC_OSD_SUSPEND_MSG, LoadText(IDS_SUSPENDED));
    osd.SetBkColor(IDC_OSD_SUSPEND_MSG, ReadOsdColor(u"SuspendMsgBKColor", kDefaultSuspendBackground));
    osd.SetFrameColor(IDC_OSD_SUSPEND_MSG, kSuspendFrameColor);
    osd.SetTextColor(IDC_OSD_SUSPEND_MSG, ReadOsdColor(u"SuspendMsgTxtColor", kWhite));

    // Kept in a member because DrawViewfinderAids draws the level bar in it on later paints; the
    // frame around the bar gets the same colour.
    m_crZoomBar = ReadOsdColor(u"ZoomBarColor", kWhite);
    osd.SetFrameColor(IDC_OSD_ZOOM_FRAME, m_crZoomBar);
    osd.Command(IDC_OSD_ZOOM_FRAME, OSDCMD_SET_BORDER, kZoomFrameThickness);

    osd.SetBarColors(IDC_OSD_BOTTOM_BAR, kBlack);
    osd.SetBarColors(IDC_OSD_SIDE_BAR, kOsdBlendColor);
    SetTextIfAny(osd, IDC_CMD_ALBUM_TEXT, IDS_ALBUM);
    SetTextIfAny(osd, IDC_CMD_MENU_TEXT, IDS_QUICK_SETTINGS);
}

void CVqCameraApp::SetOsdScreenRotation(DWORD sets) {
    const std::pair<OsdSet, COsdMgr*> managers[] = {
        {OSD_SET_MAIN, &m_OsdMgrMain}, {OSD_SET_MENU, &m_OsdMgrMenu}, {OSD_SET_STARTUP, &m_OsdMgrStartup}};
    for (const auto& [set, manager] : managers) {
        // A manager is touched only if its set is both requested and built.
        if ((sets & m_dwOsdSetsBuilt & set) != 0) {
            manager->SetScreenRotation(ScreenRotationOf(m_nOSAngle));
        }
    }
}

/*
 * Turns a snapshot of the application's state into a list of control ids, each with a flag for
 * visible or hidden. It reads nothing but the ScreenSituation and changes no control; the caller
 * applies the list. The rules are grouped by area of the screen and share a few predicates on mode
 * bits, show state and theme layer. No id is listed twice, so the order of the groups does not
 * affect the result. The free functions answer single questions with the same predicates.
 */
#include "app/screen/osd_visibility.h"

#include "osd/control_ids.h"

namespace {

/// The first shot of a picture theme goes into layer 1 or 2.
constexpr int kLastStartLayer = 2;

// Holds a reference to the situation, which must outlive the object. It is used once: Apply is
// callable only on an rvalue, because it moves the result out.
class VisibilityRules {
public:
    explicit VisibilityRules(const ScreenSituation& situation) : m_now(situation) {}

    std::vector<ControlVisibility> Apply() && {
        AddReview();
        AddBottomRow();
        AddShooting();
        AddStates();
        return std::move(m_result);
    }

    // True if any one of the given bits is set, not only if they all are.
    bool In(DWORD modes) const { return (m_now.mode & modes) != 0; }
    // Hidden counts as ready too; only the time when the mode's name is displayed does not.
    bool IsReady() const { return m_now.showState != OsdShowState::ModeName; }

    /// The controls that hide by themselves are up, unless one of the modes is on.
    bool ControlsUp(DWORD unless = 0) const { return IsNormal(unless) && m_now.showState == OsdShowState::Shown; }

private:
    bool Is(ProfileType type) const { return m_now.type == type; }
    bool Offers(DWORD property) const { return (m_now.properties & property) != 0; }
    bool IsEarlyLayer() const { return m_now.themeLayer >= 1 && m_now.themeLayer <= kLastStartLayer; }
    // Layers 1 and 2 give false, layer 3 and up give true. Layer 0 lies outside the early range as
    // well, so it also gives true for a theme.
    bool IsPastFirstThemeShot() const { return Is(ProfileType::Theme) && !IsEarlyLayer(); }
    bool IsPanning() const { return Is(ProfileType::Panorama) && m_now.panoramaRunning; }

    // Review and message box always rule this out; `unless` adds further modes. The show state is
    // not looked at, which lets callers combine it with IsReady or with Shown.
    bool IsNormal(DWORD unless) const {
        return m_now.showMode == OsdShowMode::Normal && !In(MODE_REVIEW | MODE_MSGBOX | unless);
    }

    void Add(std::initializer_list<UINT> ids, bool visible) {
        for (const UINT id : ids) {
            m_result.push_back({id, visible});
        }
    }

    void AddReview() {
        const bool review = In(MODE_REVIEW) && !In(MODE_MSGBOX) && !m_now.reviewWithoutActions;
        const bool actions = review && !In(MODE_IPC);
        const bool series = review && IsSeriesType(m_now.type);
        Add({IDC_OSD_SIDE_BAR}, review);
        // Tests the modes directly instead of using `review`, so these three stay up under a
        // message box and when the review is without actions.
        Add({IDC_CMD_AS_IPC_ACCEPT, IDC_CMD_AS_IPC_RETAKE, IDC_CMD_AS_IPC_CANCEL}, In(MODE_REVIEW) && In(MODE_IPC));
        Add({IDC_CMD_AS_BACK, IDC_CMD_AS_DELETE, IDC_CMD_AS_SEND}, actions);
        // Exactly one of the two detail views shows while the actions do, depending on whether the
        // profile is a video one.
        Add({IDC_OSD_DETAIL_VIEW_2}, actions && Offers(PROPERTY_VIDEO));
        Add({IDC_CMD_AS_DETAIL_VIEW}, actions && !Offers(PROPERTY_VIDEO));
        Add({IDC_OSD_REVIEW_INDEX}, series);
        // With a single shot there is nothing to page through, though the index still shows.
        Add({IDC_CMD_REVIEW_PREV, IDC_CMD_REVIEW_NEXT}, series && m_now.seriesShots > 1);
    }

    void AddBottomRow() {
        // Album and control panel are offered only before a sequence has begun: no panorama is
        // running and the theme is still on its start layer. With start layer 2 and current layer
        // 1 they are hidden.
        const bool mayLeaveMode =
            ControlsUp(MODE_IPC) && !m_now.panoramaRunning && m_now.themeLayer == m_now.themeStartLayer;
        const bool toggles = !In(MODE_MSGBOX | MODE_REVIEW | MODE_SUSPEND);
        Add({IDC_OSD_BOTTOM_BAR}, ControlsUp(MODE_SUSPEND) && !IsPanning() && !IsPastFirstThemeShot());
        Add({IDC_CMD_CONTROL_PANEL_2, IDC_OSD_PANEL_2_BACK},
            ControlsUp() && !m_now.panoramaRunning && !IsPastFirstThemeShot());
        Add({IDC_CMD_ALBUM, IDC_OSD_ALBUM_BACK, IDC_CMD_CONTROL_PANEL_1, IDC_OSD_PANEL_1_BACK}, mayLeaveMode);
        Add({IDC_CMD_ALBUM_TEXT}, mayLeaveMode && !In(MODE_CONTROL_PANEL) && m_now.softKeys);
        Add({IDC_CMD_MENU_TEXT}, ControlsUp(MODE_CONTROL_PANEL) && m_now.softKeys);
        // Hidden and Shown have different toggle controls; while the mode's name is displayed
        // neither kind shows.
        Add({IDC_CMD_TOGGLE_OSD}, toggles && m_now.showState == OsdShowState::Hidden);
        Add({IDC_OSD_TOGGLE_OSD_2, IDC_OSD_TOGGLE_OSD_3}, toggles && m_now.showState == OsdShowState::Shown);
    }

    void AddShooting() {
        const bool zoom = ControlsUp(MODE_CONTROL_PANEL) && m_now.zoomOffered;
        const bool flash = Offers(m_now.mainCameraActive ? PROPERTY_FLASH : PROPERTY_SECOND_CAMERA_FLASH);
        const bool theme = Is(ProfileType::Theme);
        Add({IDC_CMD_EXIT}, ControlsUp());
        // Depends on a clear viewfinder and not on ControlsUp, so the shutter remains when the
        // other controls have hidden themselves. The flash button follows the same rule.
        Add({IDC_CMD_SHUTTER}, IsViewfinderClear(m_now));
        Add({IDC_CMD_FLASH}, flash && IsViewfinderClear(m_now) && !IsPanning() && !IsPastFirstThemeShot());
        Add({IDC_CMD_ZOOM_IN, IDC_CMD_ZOOM_OUT}, zoom && m_now.zoomIcons);
        Add({IDC_OSD_ZOOM_FRAME}, zoom);
        // Choosing another template is possible on layers 1 and 2 only. From layer 3 on, the stop
        // button below takes over.
        Add({IDC_CMD_NEXT_TEMPLATE}, theme && IsEarlyLayer() && IsNormal(MODE_CONTROL_PANEL) && IsReady());
        // Ignores the show state and the control panel, so a running capture can be stopped while
        // the other controls are hidden.
        Add({IDC_CMD_FORCE_STOP_CAPTURE}, !In(MODE_REVIEW | MODE_SUSPEND | MODE_MSGBOX) &&
                                              (IsPanning() || (theme && m_now.themeLayer > kLastStartLayer)));
    }

    void AddStates() {
        const bool states = ControlsUp(MODE_CONTROL_PANEL);
        const bool countsShots = Is(ProfileType::Panorama) || Is(ProfileType::Theme) || IsSeriesType(m_now.type);
        Add({IDC_OSD_REMAIN}, states);
        Add({IDC_CMD_SELFTIMER}, states && Offers(PROPERTY_SELF_TIMER) && m_now.selfTimerSet);
        // Without a second camera the button is not listed at all and keeps its state. With one,
        // it shows only while that camera is active.
        if (m_now.hasSecondCamera) {
            Add({IDC_CMD_SWITCH_CAMERA}, states && !In(MODE_IPC) && !m_now.mainCameraActive);
        }
        // Marks a video that will be recorded without sound.
        Add({IDC_OSD_PROFILE_MARK},
            states && !m_now.recordsSound && Offers(PROPERTY_VIDEO) && !Is(ProfileType::VideoShare));
        Add({IDC_OSD_SHOT_COUNT}, countsShots && IsNormal(MODE_CONTROL_PANEL | MODE_SUSPEND) && IsReady());
        // The reverse of the rules that ask for IsReady: these four show only while the mode's
        // name is displayed.
        Add({IDC_OSD_CAPTURE_MODE, IDC_OSD_CAPTURE_MODE_BACK, IDC_OSD_PROFILE_NAME, IDC_OSD_PROFILE_NAME_BACK},
            IsNormal(MODE_CONTROL_PANEL) && !IsReady());
        Add({IDC_OSD_SUSPEND_MSG}, In(MODE_SUSPEND) && !In(MODE_REVIEW));
    }

    const ScreenSituation& m_now;
    std::vector<ControlVisibility> m_result;
};

}  // namespace

std::vector<ControlVisibility> VisibilityOfControls(const ScreenSituation& situation) {
    return VisibilityRules(situation).Apply();
}

// Hidden controls do not count against it, nor does the show mode; only the four modes and the
// display of the mode's name do.
bool IsViewfinderClear(const ScreenSituation& situation) {
    const VisibilityRules rules(situation);
    return !rules.In(MODE_MSGBOX | MODE_REVIEW | MODE_CONTROL_PANEL | MODE_SUSPEND) && rules.IsReady();
}

bool ShowsVideoShareButton(const ScreenSituation& situation) {
    return situation.type == ProfileType::VideoShare &&
           VisibilityRules(situation).ControlsUp(MODE_CONTROL_PANEL | MODE_SUSPEND);
}

// A message box is not among the excluded modes, so the animation may go on under one.
bool ShowsFocusAnimation(const ScreenSituation& situation) {
    const VisibilityRules rules(situation);
    return rules.In(MODE_PREVIEW) && !rules.In(MODE_REVIEW | MODE_CONTROL_PANEL | MODE_SUSPEND) &&
           situation.mainCameraActive && rules.IsReady();
}

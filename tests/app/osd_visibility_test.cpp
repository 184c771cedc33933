#include "app/screen/osd_visibility.h"

#include <gmock/gmock.h>

#include "app/screen/osd_layout.h"
#include "osd/control_ids.h"
#include "osd/descriptors/descriptor_sets.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

std::vector<UINT> Shown(const ScreenSituation& situation) {
    std::vector<UINT> ids;
    for (const auto [id, visible] : VisibilityOfControls(situation)) {
        if (visible) {
            ids.push_back(id);
        }
    }
    return ids;
}

TEST(OsdVisibility, HiddenControlsLeaveWhatAShotNeeds) {
    EXPECT_THAT(
        Shown({.showState = OsdShowState::Hidden, .showMode = OsdShowMode::AutoHide, .properties = PROPERTY_FLASH}),
        UnorderedElementsAre(IDC_CMD_SHUTTER, IDC_CMD_FLASH, IDC_CMD_TOGGLE_OSD));
    EXPECT_THAT(Shown({.showState = OsdShowState::ModeName}),
                UnorderedElementsAre(IDC_OSD_CAPTURE_MODE, IDC_OSD_CAPTURE_MODE_BACK, IDC_OSD_PROFILE_NAME,
                                     IDC_OSD_PROFILE_NAME_BACK));
    EXPECT_THAT(Shown({.mode = MODE_PREVIEW | MODE_MSGBOX, .properties = ~DWORD{0}}), IsEmpty());
}

TEST(OsdVisibility, EachKindOfReviewHasItsOwnActions) {
    EXPECT_THAT(
        Shown({.mode = MODE_REVIEW | MODE_IPC}),
        UnorderedElementsAre(IDC_OSD_SIDE_BAR, IDC_CMD_AS_IPC_ACCEPT, IDC_CMD_AS_IPC_RETAKE, IDC_CMD_AS_IPC_CANCEL));
    EXPECT_THAT(Shown({.mode = MODE_REVIEW, .type = ProfileType::Video, .properties = PROPERTY_VIDEO}),
                UnorderedElementsAre(IDC_OSD_SIDE_BAR, IDC_CMD_AS_BACK, IDC_CMD_AS_DELETE, IDC_CMD_AS_SEND,
                                     IDC_OSD_DETAIL_VIEW_2));
    EXPECT_THAT(Shown({.mode = MODE_REVIEW, .type = ProfileType::Burst, .seriesShots = 2}),
                IsSupersetOf({IDC_OSD_REVIEW_INDEX, IDC_CMD_REVIEW_PREV, IDC_CMD_REVIEW_NEXT}));
    EXPECT_THAT(Shown({.mode = MODE_REVIEW, .type = ProfileType::Sport, .seriesShots = 1}),
                Not(Contains(IDC_CMD_REVIEW_NEXT)));
    EXPECT_THAT(Shown({.mode = MODE_REVIEW, .reviewWithoutActions = true}), IsEmpty());
}

TEST(OsdVisibility, ACompositionUnderWayCanOnlyGoOnOrStop) {
    for (ScreenSituation situation :
         {ScreenSituation{.type = ProfileType::Panorama, .panoramaRunning = true},
          ScreenSituation{.type = ProfileType::Theme, .themeLayer = 3, .themeStartLayer = 2}}) {
        situation.properties = PROPERTY_FLASH;
        situation.zoomOffered = false;
        EXPECT_THAT(Shown(situation),
                    UnorderedElementsAre(IDC_CMD_SHUTTER, IDC_CMD_FORCE_STOP_CAPTURE, IDC_CMD_EXIT, IDC_OSD_SHOT_COUNT,
                                         IDC_OSD_REMAIN, IDC_OSD_TOGGLE_OSD_2, IDC_OSD_TOGGLE_OSD_3));
    }
}

TEST(OsdLayout, FollowsTheRotation) {
    OsdDescriptorSet set = MakeMainDescriptors();

    const OsdLayout usual = LayoutMainOsd(set, Rotation::Clockwise90);
    const OsdLayout unturned = LayoutMainOsd(set, Rotation::None);
    const OsdLayout upsideDown = LayoutMainOsd(set, Rotation::Clockwise270);

    EXPECT_EQ(set.controls[usual.recordTime.index].id, IDC_OSD_REMAIN);
    EXPECT_EQ(usual.recordTime.rect, (RECT{434, 535, 466, 703}));
    EXPECT_EQ(unturned.recordTime.rect, (RECT{535, 14, 703, 46}));
    EXPECT_EQ(upsideDown.recordTime.rect, (RECT{14, 97, 46, 265}));
    EXPECT_EQ(usual.zoomTextWithBar.x - usual.zoomTextWithoutBar.x, -124);
    EXPECT_EQ(unturned.zoomTextWithBar.y - unturned.zoomTextWithoutBar.y, 124);
    EXPECT_EQ(upsideDown.zoomTextWithBar.x - upsideDown.zoomTextWithoutBar.x, 124);
}

}  // namespace

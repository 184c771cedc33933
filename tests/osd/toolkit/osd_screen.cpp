/*
 * Runs a control manager in a full-screen window and draws it into memory, so that tests can tap
 * controls and compare pixels. Mouse input goes straight to the manager, and its commands return
 * through the window procedure to onCommand. Callers give landscape points, which are turned into
 * portrait ones before they reach the manager or the frame.
 */
#include "osd_screen.h"

#include <cstdlib>

#include "foundation/orientation.h"
#include "osd/picture_ids.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/screen_service.h"
#include "platform/window/message_ids.h"
#include "support/test_window.h"

namespace test {

using platform::ViewToScreen;

OsdScreen::OsdScreen(const OsdDescriptorSet& set, bool loadPictures) : library(LoadLibrary(kOsdLibraryName)) {
    m_window = ShowFullScreenWindow([this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COMMAND) {
            // Recorded before the handler runs, so TakeCommands also lists commands that onCommand
            // ignores.
            m_commands.push_back(wParam);
            onCommand(LOWORD(wParam));
        }
        return DefWindowProc(window, message, wParam, lParam);
    });
    CamGFunc::CreateDIBBuffer(kPortraitScreen, m_frame, 16, true);
    // The work bitmap has its sides exchanged; the frame and the scratch bitmap are portrait.
    CamGFunc::CreateDIBBuffer(kPortraitScreen.Exchanged(), m_work, 16, true);
    CamGFunc::CreateDIBBuffer(kPortraitScreen, m_scratch, 16, true);

    EXPECT_TRUE(osd.SetupControls(Window(), library.Get(), set, &resources));
    osd.SetOrientation(Rotation::Clockwise90, OsdCoordinates::Portrait, false);
    for (const OsdIconDesc& icon : set.icons) {
        EXPECT_TRUE(!loadPictures || osd.ReloadResource(icon.pictureId, icon.imageKind, library.Get()));
    }
}

std::vector<WORD> OsdScreen::Paint(COLORREF background) {
    const RECT whole = RECT::At({}, kPortraitScreen);
    const MemoryDC dc(nullptr, m_frame.Get());
    // Wipes the previous frame, so that hidden controls leave no traces in a comparison.
    FillRect(dc.Get(), whole, background);
    OsdDrawContext context{
        .dc = dc.Get(), .updateRect = whole, .workBitmap = m_work.Get(), .scratchBitmap = m_scratch.Get()};
    EXPECT_TRUE(osd.Draw(context));
    return {m_frame.Pixels16().begin(), m_frame.Pixels16().end()};
}

WORD OsdScreen::Pixel(POINT point) const {
    const POINT onScreen = ViewToScreen(point);
    return m_frame.Pixels16()[onScreen.y * kPortraitScreen.cx + onScreen.x];
}

void OsdScreen::Screenshot(const std::string& name, COLORREF background) {
    Paint(background);
    const char* folder = std::getenv("OSD_SCREENSHOTS");
    if (folder == nullptr) {
        return;
    }
    platform::ViewImage image;
    for (LONG y = 0; y < platform::kViewSize.cy; ++y) {
        for (LONG x = 0; x < platform::kViewSize.cx; ++x) {
            const COLORREF color = FromRgb565(Pixel({x, y}));
            // Exchanges red and blue: a COLORREF has red in its low byte, so 0x0000FF becomes
            // 0xFF0000.
            image.pixels.push_back(RGB(GetBValue(color), GetGValue(color), GetRValue(color)));
        }
    }
    EXPECT_TRUE(platform::SavePng(image, folder + ("/" + name) + ".png"));
}

RECT OsdScreen::PlaceOf(UINT id) {
    // The position is portrait but the size is landscape, so width and height change places before
    // the rectangle is turned.
    return platform::ScreenToView(RECT::At(osd.GetPosition(id), osd.GetSize(id).Exchanged()));
}

POINT OsdScreen::CentreOf(UINT id) {
    const RECT place = PlaceOf(id);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

bool OsdScreen::Press(POINT point) {
    return osd.OnMouseDown(ViewToScreen(point));
}

bool OsdScreen::Move(POINT point) {
    return osd.OnMouseMove(ViewToScreen(point));
}

bool OsdScreen::Release(POINT point) {
    return osd.OnMouseUp(ViewToScreen(point));
}

void OsdScreen::Tap(UINT id) {
    // Taken once, so the release hits the same point even if the press moves the control.
    const POINT centre = CentreOf(id);
    EXPECT_TRUE(osd.IsVisible(id)) << id;
    EXPECT_TRUE(Press(centre)) << id;
    Release(centre);
}

}  // namespace test

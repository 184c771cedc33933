// A window with one set of controls, as the application sets it up. Points are on the landscape screen.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "imaging/dib_buffer.h"
#include "osd/osd_manager.h"
#include "osd/resource_manager.h"
#include "platform/core/module.h"
#include "platform/window/window.h"

namespace test {

class OsdScreen {
public:
    explicit OsdScreen(const OsdDescriptorSet& set, bool loadPictures = true);

    /// Draws all controls over `background`, and gives the frame's 565 pixels.
    std::vector<WORD> Paint(COLORREF background = kKeyColor);
    /// Of the last paint.
    WORD Pixel(POINT point) const;
    /// Paints, and saves the picture in the folder that OSD_SCREENSHOTS names, if it names one.
    void Screenshot(const std::string& name, COLORREF background = kKeyColor);

    RECT PlaceOf(UINT id);
    POINT CentreOf(UINT id);
    bool Press(POINT point);
    bool Move(POINT point);
    bool Release(POINT point);
    void Tap(UINT id);

    /// The wParam of each WM_COMMAND since the last call.
    std::vector<WPARAM> TakeCommands() { return std::exchange(m_commands, {}); }
    HWND Window() const { return m_window.Get(); }

    UniqueModule library;
    CRcMgr resources;
    COsdMgr osd;
    std::function<void(UINT id)> onCommand = [](UINT) {};

private:
    std::vector<WPARAM> m_commands;
    UniqueWindow m_window;
    DibBuffer m_frame;
    DibBuffer m_work;
    DibBuffer m_scratch;
};

}  // namespace test

// The filter that shows the preview.
#pragma once

#include "platform/media/filter.h"

/// Offers IZUVVideoRender. Its window is reached through the graph's IVideoWindow.
inline constexpr CLSID CLSID_CameraVideoRenderer{
    0xFF61DE36, 0x9F8A, 0x4BCB, {0xB4, 0x9C, 0xA1, 0xA0, 0x4D, 0xCB, 0x05, 0x6C}};

enum class RendererProperty : int {
    RotateAngle = 1,  ///< Quarter turns clockwise, 0 to 3.
    CleanFrame = 5,   ///< 1: the window shows black in place of the frames. 0: the frames again.
};

struct IZUVVideoRender : IUnknown {
    static constexpr IID kIid{0xAA8E7884, 0x43DA, 0x4030, {0x99, 0xE9, 0x15, 0x61, 0x7A, 0x3A, 0x31, 0xE2}};

    virtual HRESULT SetProperty(RendererProperty property, int value) = 0;
};

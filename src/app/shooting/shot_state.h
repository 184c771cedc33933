// What the application knows about the still, series, panorama or picture theme that is being taken.
#pragma once

#include <atomic>
#include <span>
#include <string>
#include <vector>

#include "capture/theme/template_list.h"
#include "platform/core/geometry.h"
#include "platform/core/handle.h"

/// A burst or sport series. The frame callback fills it, and the save thread then owns it until it ends.
struct SeriesState {
    int length = 0;
    std::atomic<int> shotsTaken = 0;
    int reviewIndex = 0;

    std::atomic<bool> stopped = false;      ///< the callback takes no more frames
    std::atomic<bool> keyReleased = false;  ///< ends a burst
    std::atomic<bool> cancelled = false;    ///< the start menu has opened
    std::atomic<bool> poweredOff = false;   ///< nothing of the series is written
};

/// The picture theme's template, and how far its composition has come.
struct ThemeState {
    std::u16string strTemplateFolder;
    std::u16string strFrameFile;
    int nTemplateIndex = 0;
    int nSizeClass = 0;
    bool bReady = false;
    bool bTemplateChanged = false;
    int nPhotos = 0;  ///< the template's layers
    int nStartLayer = 0;
    int nMarkedLayer = -1;  ///< the layer whose window the preview copy has transparent
};

/// The limits that a clip can be given: sizes in kilobytes, then times in seconds.
struct RecordLimitList {
    std::vector<DWORD> entries;
    int firstTime = -1;  ///< the index at which the times begin
    int selected = 0;
};

enum class RecordParam { FrameRate, BitRate, RateControlModel };

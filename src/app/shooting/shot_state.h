// What the application knows about the still, series, panorama or picture theme that is being taken.
#pragma once

#include <atomic>
#include <mutex>
#include <span>
#include <string>

#include "platform/core/types.h"

/// How long the camera may take to deliver a frame.
inline constexpr DWORD kFrameTimeoutMs = 10000;

/// m_dwFrameFlags.
enum FrameFlag : DWORD {
    FRAME_SHOW_RATE = 0x2000,
    FRAME_SHOW_STREAM_RATE = 0x4000,  ///< and the stream has more than one frame
};

struct FrameRateCount {
    DWORD frames = 0;
    DWORD startTick = 0;
};

/// The driver's frame of a still, on its way from the camera's event thread to the user-interface thread.
class SnappedFrame {
public:
    void Put(std::span<BYTE> frame) {
        const std::lock_guard lock(m_mutex);
        m_frame = frame;
    }

    std::span<BYTE> Get() const {
        const std::lock_guard lock(m_mutex);
        return m_frame;
    }

private:
    mutable std::mutex m_mutex;
    std::span<BYTE> m_frame;
};

/// What the application and a burst or sport series tell each other.
struct SeriesState {
    std::atomic<int> shotsTaken = 0;
    int reviewIndex = 0;
    bool streaming = false;  ///< the camera's stream has yet to be ended

    std::atomic<bool> keyReleased = false;  ///< ends a burst
    std::atomic<bool> cancelled = false;    ///< the start menu has opened
    std::atomic<bool> poweredOff = false;   ///< nothing of the series is written
};

/// The picture theme's template, and how far its composition has come.
struct ThemeState {
    std::u16string strTemplateFolder;
    std::u16string strFrameFile;
    std::u16string strLoadedPath;  ///< a template on a card lies outside strTemplateFolder
    int nTemplateIndex = 0;
    int nSizeClass = 0;
    bool bReady = false;
    bool bTemplateChanged = false;
    int nPhotos = 0;  ///< the template's layers
    int nStartLayer = 0;
    int nMarkedLayer = -1;  ///< the layer whose window the preview copy has transparent
};

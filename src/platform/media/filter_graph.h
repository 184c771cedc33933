// The filter graph, which holds filters, connects them, runs them and collects their events.
//
// Any thread may call any of these, except IVideoWindow, which belongs to the thread of the owner window.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/media/filter.h"

/// Offers IGraphBuilder, IMediaControl, IMediaEvent, IMediaSeeking and IVideoWindow.
inline constexpr CLSID CLSID_FilterGraph = MediaGuid(0x001);
/// Offers ICaptureGraphBuilder2.
inline constexpr CLSID CLSID_CaptureGraphBuilder = MediaGuid(0x002);

/// A time or a position, in units of 100 ns.
using REFERENCE_TIME = LONGLONG;
inline constexpr REFERENCE_TIME kReferenceTimePerSecond = 10'000'000;
/// As a start or stop time: never.
inline constexpr REFERENCE_TIME MAXLONGLONG = std::numeric_limits<LONGLONG>::max();

// Event codes.
inline constexpr LONG EC_USERABORT = 2;                ///< The clip has reached its size limit. Raised once.
inline constexpr LONG EC_STREAM_CONTROL_STOPPED = 26;  ///< The clip is closed. The second parameter is the cookie.
inline constexpr LONG EC_STREAM_CONTROL_STARTED = 27;  ///< The second parameter is the cookie.
inline constexpr LONG EC_CAP_FILE_COMPLETED = 0x101;   ///< A trigger is done with; its file, if any, is on the storage.
inline constexpr LONG EC_CAP_FILE_WRITE_ERROR = 0x104;  ///< A still or a clip could not be written.

enum FILTER_STATE { State_Stopped, State_Paused, State_Running };

/// Disconnecting and removing are safe while the graph runs.
struct IGraphBuilder : IUnknown {
    static constexpr IID kIid = MediaGuid(0x210);

    /// Keeps a reference. S_FALSE when the filter is in this graph already.
    virtual HRESULT AddFilter(IBaseFilter* filter, std::u16string_view name) = 0;
    /// Breaks the filter's connections first. VFW_E_NOT_IN_GRAPH when it was never added.
    virtual HRESULT RemoveFilter(IBaseFilter* filter) = 0;
    virtual HRESULT Connect(IPin* output, IPin* input) = 0;
    /// Frees the pin and its peer. S_FALSE when it was free.
    virtual HRESULT Disconnect(IPin* pin) = 0;
};

struct IMediaControl : IUnknown {
    static constexpr IID kIid = MediaGuid(0x211);

    /// Filters that are not connected do nothing. A connected video writer opens its file, and Run fails if it cannot.
    virtual HRESULT Run() = 0;
    /// Waits for no thread of the caller's and raises no event. Clears stream control and puts the position to 0.
    virtual HRESULT Stop() = 0;
    virtual HRESULT GetState(DWORD timeoutMs, FILTER_STATE& state) = 0;
};

struct MediaEvent {
    LONG code = 0;
    std::intptr_t param1 = 0;
    std::intptr_t param2 = 0;
};

struct IMediaEvent : IUnknown {
    static constexpr IID kIid = MediaGuid(0x212);

    /// The handle belongs to the graph. It is signalled for as long as events remain.
    virtual HRESULT GetEventHandle(HANDLE& handle) = 0;
    /// Takes the oldest event, whose parameters own nothing. E_ABORT when none came in time.
    virtual HRESULT GetEvent(MediaEvent& event, DWORD timeoutMs) = 0;
};

struct IMediaSeeking : IUnknown {
    static constexpr IID kIid = MediaGuid(0x213);

    /// The real time since Run; 0 while the graph is stopped.
    virtual HRESULT GetCurrentPosition(REFERENCE_TIME& position) = 0;
};

/// The window of the graph's video renderer; every call gives E_NOINTERFACE when the graph has none. What is set here
/// survives Stop and reconnection.
struct IVideoWindow : IUnknown {
    static constexpr IID kIid = MediaGuid(0x214);

    /// The video window is a child of the owner, and exists for as long as it has one.
    virtual HRESULT put_Owner(HWND owner) = 0;
    /// The window to which mouse messages are posted, with their parameters unchanged.
    virtual HRESULT put_MessageDrain(HWND drain) = 0;
    virtual HRESULT put_WindowStyle(DWORD style) = 0;
    virtual HRESULT put_Visible(bool visible) = 0;
    /// In the owner's coordinates.
    virtual HRESULT SetWindowPosition(LONG left, LONG top, LONG width, LONG height) = 0;
};

/// Wherever a category or a major type is asked for, GUID_NULL stands for any.
struct ICaptureGraphBuilder2 : IUnknown {
    static constexpr IID kIid = MediaGuid(0x215);

    virtual HRESULT SetFiltergraph(IGraphBuilder* graph) = 0;
    /// Connects a free output pin of the source to the sink, through the intermediate filter unless that is null.
    /// A failure leaves nothing connected.
    virtual HRESULT RenderStream(const GUID& category, const GUID& majorType, IBaseFilter* source,
                                 IBaseFilter* intermediate, IBaseFilter* sink) = 0;
    /// The first pin that fits, connected or not.
    virtual HRESULT FindPin(IBaseFilter* filter, PIN_DIRECTION direction, const GUID& category, ComPtr<IPin>& pin) = 0;
    /// Lets the graph's streams of PIN_CATEGORY_CAPTURE reach the clip between two positions; without this call they
    /// are held back. A start that has passed means at once, and does not disturb a stream that has started.
    /// EC_STREAM_CONTROL_STARTED and EC_STREAM_CONTROL_STOPPED carry the cookies.
    virtual HRESULT ControlStream(const GUID& category, REFERENCE_TIME start, REFERENCE_TIME stop, WORD startCookie,
                                  WORD stopCookie) = 0;
};

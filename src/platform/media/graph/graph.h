// The class behind CLSID_FilterGraph.
#pragma once

#include <string>

#include "platform/media/graph/filter_base.h"

namespace platform {

class FilterGraph final : public ComObject<IGraphBuilder, IMediaControl, IMediaEvent, IMediaSeeking, IVideoWindow> {
public:
    ~FilterGraph() override;

    // The reference is good for as long as the graph lives.
    GraphContext& Context() const { return *m_context; }

    HRESULT AddFilter(IBaseFilter* filter, std::u16string_view name) override;
    HRESULT RemoveFilter(IBaseFilter* filter) override;
    HRESULT Connect(IPin* output, IPin* input) override;
    HRESULT Disconnect(IPin* pin) override;

    HRESULT Run() override;
    HRESULT Stop() override;
    HRESULT GetState(DWORD timeoutMs, FILTER_STATE& state) override;

    HRESULT GetEventHandle(HANDLE& handle) override;
    HRESULT GetEvent(MediaEvent& event, DWORD timeoutMs) override;

    HRESULT GetCurrentPosition(REFERENCE_TIME& position) override;

    HRESULT put_Owner(HWND owner) override;
    HRESULT put_MessageDrain(HWND drain) override;
    HRESULT put_WindowStyle(DWORD style) override;
    HRESULT put_Visible(bool visible) override;
    HRESULT SetWindowPosition(LONG left, LONG top, LONG width, LONG height) override;

private:
    struct Member {
        ComPtr<Filter> filter;
    };

    enum class Group { Sources, Others };

    // Call with the mutex held. Within a group, filters start in the order in which they were
    // added.
    HRESULT StartFilters(Group group);
    // Call with the mutex held, except from the destructor. It also resets the clock and the
    // state, so it serves to undo a Run that failed halfway.
    void StopFilters();

    // Defined in graph.cpp, and so usable only there.
    template <typename Method, typename... Arguments>
    HRESULT CallRenderer(Method method, Arguments... arguments);

    // Filters share it, so one that is still at work can raise events after the graph is gone. Its
    // address also serves to tell whether a filter belongs to this graph.
    const std::shared_ptr<GraphContext> m_context = std::make_shared<GraphContext>();
    std::mutex m_mutex;  ///< No thread of a filter takes it, so it may be held while they are joined.
    std::vector<Member> m_members;
    // Becomes State_Running only when all filters have started; State_Paused is never set.
    FILTER_STATE m_state = State_Stopped;
};

}  // namespace platform

/*
 * Holds the filters of one graph, starts and stops them in order, and answers for their events,
 * position and video window. Run starts the filters that receive, then the clock, then the
 * sources; stopping begins with the sources. The mutex guards the member list and the state, while
 * connections have a lock of their own in the pins. Events and the clock live in a context shared
 * with each added filter, so filters report there without calling the graph. Filters must be added
 * before their pins can be connected.
 */
#include "platform/media/graph/graph.h"

#include <algorithm>

#include "platform/media/media_classes.h"

namespace platform {

FilterGraph::~FilterGraph() {
    // All filters stop, sources first, before any connection is broken. LeaveGraph then stops each
    // one again, which a filter has to bear, and frees it for another graph if someone still holds
    // it.
    StopFilters();
    for (const Member& member : m_members) {
        member.filter->LeaveGraph();
    }
}

HRESULT FilterGraph::AddFilter(IBaseFilter* filter, std::u16string_view /*name*/) {
    ComPtr<Filter> added(dynamic_cast<Filter*>(filter));
    if (!added) {
        return filter == nullptr ? E_POINTER : E_INVALIDARG;
    }
    const std::lock_guard lock(m_mutex);
    if (const auto graph = added->Graph()) {
        // A second entry would make Run start the filter twice. A filter that belongs to another
        // graph has to be removed there first.
        return graph == m_context ? S_FALSE : E_INVALIDARG;
    }
    added->JoinGraph(m_context);
    m_members.push_back({std::move(added)});
    return S_OK;
}

HRESULT FilterGraph::RemoveFilter(IBaseFilter* filter) {
    ComPtr<Filter> removed;
    {
        const std::lock_guard lock(m_mutex);
        const auto member = std::ranges::find_if(m_members, [=](const Member& m) { return m.filter.Get() == filter; });
        if (member == m_members.end()) {
            return filter == nullptr ? E_POINTER : VFW_E_NOT_IN_GRAPH;
        }
        // Moved out so that the filter survives the erasure and can be stopped below without the
        // lock, while other calls on the graph go on.
        removed = std::move(member->filter);
        m_members.erase(member);
    }
    removed->LeaveGraph();
    return S_OK;
}

HRESULT FilterGraph::Connect(IPin* output, IPin* input) {
    auto* const from = dynamic_cast<Pin*>(output);
    auto* const to = dynamic_cast<Pin*>(input);
    if (from == nullptr || to == nullptr) {
        return E_POINTER;
    }
    // Checks the output's filter only; ConnectTo makes sure that the input's filter is in the same
    // graph.
    return from->Owner().Graph() == m_context ? from->ConnectTo(*to) : VFW_E_NOT_IN_GRAPH;
}

HRESULT FilterGraph::Disconnect(IPin* pin) {
    auto* const own = dynamic_cast<Pin*>(pin);
    if (own == nullptr) {
        return E_POINTER;
    }
    return own->Disconnect() ? S_OK : S_FALSE;
}

HRESULT FilterGraph::Run() {
    const std::lock_guard lock(m_mutex);
    // A running graph is left as it is, so a filter added meanwhile starts only after a Stop and
    // another Run.
    if (m_state == State_Running) {
        return S_OK;
    }
    // Opening a clip takes a while, which must not count as recorded time.
    HRESULT result = StartFilters(Group::Others);
    if (SUCCEEDED(result)) {
        // Must come before the sources start, so that the clock already runs when their first
        // sample arrives.
        m_context->StartClock();
        result = StartFilters(Group::Sources);
    }
    if (FAILED(result)) {
        // Some filters may have started and others not. Stop is called on all of them, since it
        // has to work on a filter that never started.
        StopFilters();
        return result;
    }
    m_state = State_Running;
    return S_OK;
}

HRESULT FilterGraph::StartFilters(Group group) {
    for (const Member& member : m_members) {
        if (member.filter->IsSource() != (group == Group::Sources)) {
            continue;
        }
        // The first failure ends the walk; Run does the cleaning up.
        if (const HRESULT result = member.filter->Start(); FAILED(result)) {
            return result;
        }
    }
    return S_OK;
}

HRESULT FilterGraph::Stop() {
    const std::lock_guard lock(m_mutex);
    StopFilters();
    return S_OK;
}

void FilterGraph::StopFilters() {
    // Sources go first, so that they stop delivering before the filters that receive from them are
    // stopped.
    for (const bool sources : {true, false}) {
        for (const Member& member : m_members) {
            if (member.filter->IsSource() == sources) {
                member.filter->Stop();
            }
        }
    }
    m_context->StopClock();
    m_state = State_Stopped;
}

HRESULT FilterGraph::GetState(DWORD /*timeoutMs*/, FILTER_STATE& state) {
    // Run and Stop hold this lock until they are done, so a caller waits for them and sees only
    // stopped or running, never a state in between.
    const std::lock_guard lock(m_mutex);
    state = m_state;
    return S_OK;
}

HRESULT FilterGraph::GetEventHandle(HANDLE& handle) {
    handle = m_context->EventHandle();
    return handle ? S_OK : E_FAIL;
}

HRESULT FilterGraph::GetEvent(MediaEvent& event, DWORD timeoutMs) {
    // The result of the wait is not needed, as TakeEvent decides. Another thread may have taken
    // the event first, which gives E_ABORT, and one that arrives just at the timeout is still
    // returned. No lock is held, so a long wait does not hold up Run or Stop.
    WaitForSingleObject(m_context->EventHandle(), timeoutMs);
    const auto oldest = m_context->TakeEvent();
    event = oldest.value_or(MediaEvent{});
    return oldest ? S_OK : E_ABORT;
}

HRESULT FilterGraph::GetCurrentPosition(REFERENCE_TIME& position) {
    position = m_context->Position();
    return S_OK;
}

template <typename Method, typename... Arguments>
HRESULT FilterGraph::CallRenderer(Method method, Arguments... arguments) {
    ComPtr<IVideoWindow> renderer;
    {
        const std::lock_guard lock(m_mutex);
        // Stops at the first member that offers IVideoWindow. The reference keeps it alive once
        // the lock is gone, even if it is removed from the graph.
        for (auto member = m_members.begin(); member != m_members.end() && !renderer; ++member) {
            member->filter.As(renderer);
        }
    }
    // Window calls run procedures, which may call the graph.
    return renderer ? (*renderer.*method)(arguments...) : E_NOINTERFACE;
}

HRESULT FilterGraph::put_Owner(HWND owner) {
    return CallRenderer(&IVideoWindow::put_Owner, owner);
}

HRESULT FilterGraph::put_MessageDrain(HWND drain) {
    return CallRenderer(&IVideoWindow::put_MessageDrain, drain);
}

HRESULT FilterGraph::put_WindowStyle(DWORD style) {
    return CallRenderer(&IVideoWindow::put_WindowStyle, style);
}

HRESULT FilterGraph::put_Visible(bool visible) {
    return CallRenderer(&IVideoWindow::put_Visible, visible);
}

HRESULT FilterGraph::SetWindowPosition(LONG left, LONG top, LONG width, LONG height) {
    return CallRenderer(&IVideoWindow::SetWindowPosition, left, top, width, height);
}

void RegisterFilterGraph() {
    RegisterComClass<FilterGraph>(CLSID_FilterGraph);
}

}  // namespace platform

/*
 * Provides events and named mutexes as kernel objects reached through handles. A private event
 * holds its flag and data word in memory, while a named one reaches both through a SharedName, so
 * that programs share them. The public functions find the object by its handle and use Event's
 * virtual methods, so they need not know which of the two they have.
 */
#include "platform/core/sync.h"

#include "platform/core/bytes.h"
#include "platform/core/kernel_object.h"
#include "platform/core/shared_name.h"

namespace platform {
namespace {

constexpr SharedName::Kind kEventKind{"event-", 1};
constexpr SharedName::Kind kMutexKind{"mutex-"};

class Event : public KernelObject {
public:
    explicit Event(EventReset reset) : m_reset(reset) {}

    virtual PollableFlag& Flag() const = 0;
    virtual DWORD Data() const = 0;
    virtual bool SetData(DWORD data) = 0;

    int WaitDescriptor() const override { return Flag().Descriptor(); }
    // For an automatic event the test and the reset are one call, so a signal is not left standing
    // for a second waiter. A manual one is only looked at.
    bool TryAcquire() override { return m_reset == EventReset::Auto ? Flag().Clear() : Flag().IsSet(); }

private:
    EventReset m_reset;
};

class PrivateEvent final : public Event {
public:
    using Event::Event;

    PollableFlag& Flag() const override { return m_flag; }
    DWORD Data() const override { return m_data; }
    bool SetData(DWORD data) override {
        m_data = data;
        return true;
    }

private:
    // Mutable because Flag is const but hands out a flag that callers set and clear.
    mutable PollableFlag m_flag;
    std::atomic<DWORD> m_data = 0;
};

class NamedEvent final : public Event {
public:
    // The layout of the shared file. Programs that use the same name must agree on it.
    struct State {
        DWORD data = 0;
        EventReset reset = EventReset::Auto;
    };

    // The reset mode comes from the file, not from the caller, so whoever opens an existing event
    // follows its creator's choice. The base class is initialised first, so the name is read
    // before it is moved from.
    explicit NamedEvent(std::unique_ptr<SharedName> name) : Event(StateOf(*name).reset), m_name(std::move(name)) {}

    PollableFlag& Flag() const override { return m_name->Flag(0); }
    DWORD Data() const override { return StateOf(*m_name).data; }
    // Writes the data word alone and leaves the reset mode beside it untouched.
    bool SetData(DWORD data) override { return m_name->File().Write(offsetof(State, data), BytesOf(data)); }

private:
    static State StateOf(SharedName& name) {
        State state;
        // A failed read gives the defaults, not a partly filled state.
        return name.File().Read(0, WritableBytesOf(state)) ? state : State();
    }

    std::unique_ptr<SharedName> m_name;
};

// Does nothing but keep the name held for as long as the object lives.
class Mutex final : public KernelObject {
public:
    explicit Mutex(std::unique_ptr<SharedName> name) : m_name(std::move(name)) {}

private:
    std::unique_ptr<SharedName> m_name;
};

template <typename Object>
UniqueHandle HandleForName(std::unique_ptr<SharedName> name) {
    return name ? AddHandle(std::make_shared<Object>(std::move(name))) : UniqueHandle();
}

UniqueHandle CreatePrivateEvent(EventReset reset, EventState initial) {
    auto event = std::make_shared<PrivateEvent>(reset);
    // A flag that could not be made, or not be set when the event should start signalled, counts
    // as a failure.
    if (!event->Flag() || (initial == EventState::Signalled && !event->Flag().Set())) {
        return Fail<UniqueHandle>(ERROR_TOO_MANY_OPEN_FILES);
    }
    // Comes before AddHandle so as not to overwrite an error from there.
    SetLastError(ERROR_SUCCESS);
    return AddHandle(std::move(event));
}

}  // namespace
}  // namespace platform

using namespace platform;

UniqueHandle CreateEvent(EventReset reset, EventState initial, std::u16string_view name) {
    // Only events have a private form; CreateMutex passes on even an empty name.
    if (name.empty()) {
        return CreatePrivateEvent(reset, initial);
    }
    const NamedEvent::State state{.reset = reset};
    return HandleForName<NamedEvent>(
        SharedName::Create(kEventKind, name, {BytesOf(state), initial == EventState::Signalled}));
}

UniqueHandle CreateEvent(std::u16string_view name) {
    return CreateEvent(EventReset::Auto, EventState::Clear, name);
}

UniqueHandle OpenEvent(std::u16string_view name) {
    return HandleForName<NamedEvent>(SharedName::Open(kEventKind, name));
}

bool SetEvent(HANDLE event) {
    const auto object = ObjectFromHandle<Event>(event);
    return object && object->Flag().Set();
}

bool ResetEvent(HANDLE event) {
    const auto object = ObjectFromHandle<Event>(event);
    if (object) {
        // An event that was already clear is no failure, so the result depends on the handle
        // alone.
        object->Flag().Clear();
    }
    return object != nullptr;
}

bool SetEventData(HANDLE event, DWORD data) {
    const auto object = ObjectFromHandle<Event>(event);
    return object && object->SetData(data);
}

DWORD GetEventData(HANDLE event) {
    const auto object = ObjectFromHandle<Event>(event);
    return object ? object->Data() : 0;
}

UniqueHandle CreateMutex(std::u16string_view name) {
    return HandleForName<Mutex>(SharedName::Create(kMutexKind, name, {}));
}

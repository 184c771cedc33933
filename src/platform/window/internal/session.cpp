#include "platform/window/internal/session.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <thread>

#include "platform/core/errors.h"
#include "platform/core/immortal.h"
#include "platform/core/waiting.h"
#include "platform/window/desktop.h"
#include "platform/window/internal/delivery.h"
#include "platform/window/internal/listeners.h"

namespace platform {
namespace {

struct DesktopListeners : Listeners<> {};

class Session {
public:
    Session() {
        m_file.Change([this](DesktopState& state) {
            m_id = ProgramId(++state.lastNumber);
            m_letterbox = Letterbox(m_id);
            state.programs.push_back(m_id);
        });
    }

    /// Apart from the constructor, because these steps use the session.
    void Begin() {
        if (!m_begun.exchange(true)) {
            std::atexit([] { Letterbox::Remove(ThisProgram()); });
            RemoveEndedPrograms();
            std::thread([this] { Serve(); }).detach();
        }
    }

    ProgramId Id() const { return m_id; }
    DesktopSnapshot Read() { return m_file.Read(); }

    void Change(const std::function<void(DesktopState&)>& edit) {
        const auto [before, after] = m_file.Change(edit);
        if (before->windows != after->windows || before->foreground != after->foreground) {
            Announce(*after);
        }
        if (before->foreground != after->foreground) {
            Deliver({Envelope::Kind::Activation, before->foreground, WM_ACTIVATE, WA_INACTIVE});
            Deliver({Envelope::Kind::Activation, after->foreground, WM_ACTIVATE, WA_ACTIVE});
        }
    }

private:
    void Announce(const DesktopState& state) const {
        for (const ProgramId program : state.programs) {
            if (program != m_id) {
                Connection::Open(program, {Envelope::Kind::DesktopChanged});
            }
        }
        WakeDesktopWatchers();
    }

    void RemoveEndedPrograms() {
        const DesktopSnapshot state = Read();
        for (const ProgramId program : state->programs) {
            if (program != m_id && Letterbox::IsAbandoned(program)) {
                RemoveProgram(program);
            }
        }
    }

    void RemoveProgram(ProgramId program) {
        Letterbox::Remove(program);
        Change([program](DesktopState& state) { state.RemoveProgram(program); });
    }

    [[noreturn]] void Serve() {
        WatchWindowOwners();
        while (true) {
            std::vector<int> descriptors{m_letterbox.Descriptor()};
            for (const auto& [program, lifeline] : m_watched) {
                descriptors.push_back(lifeline.Descriptor());
            }
            for (const Connection& lifeline : m_watchers) {
                descriptors.push_back(lifeline.Descriptor());
            }
            if (const std::size_t ready = WaitForReadable(descriptors, kNoDeadline).value_or(0); ready == 0) {
                Receive(m_letterbox.Accept());
            } else {
                OnLifelineEnded(descriptors[ready]);
            }
        }
    }

    void Receive(Connection sender) {
        auto envelope = sender.ReadEnvelope();
        if (!envelope) {
            return;
        }
        if (envelope->kind == Envelope::Kind::Lifeline) {
            m_watchers.push_back(std::move(sender));
        } else if (envelope->kind == Envelope::Kind::DesktopChanged) {
            WatchWindowOwners();
            WakeDesktopWatchers();
        } else {
            DeliverLocally(std::move(*envelope), std::move(sender));
        }
    }

    void WatchWindowOwners() {
        const DesktopSnapshot state = Read();
        for (const WindowRecord& window : state->windows) {
            const ProgramId owner = window.program;
            if (owner == m_id || owner == ProgramId::Shell || m_watched.contains(owner)) {
                continue;
            }
            if (Connection lifeline = Connection::Open(owner, {Envelope::Kind::Lifeline})) {
                m_watched.emplace(owner, std::move(lifeline));
            } else if (Letterbox::IsAbandoned(owner)) {
                RemoveProgram(owner);
            }
        }
    }

    void OnLifelineEnded(int descriptor) {
        std::erase_if(m_watchers, [=](const Connection& lifeline) { return lifeline.Descriptor() == descriptor; });
        const auto watched =
            std::ranges::find(m_watched, descriptor, [](const auto& entry) { return entry.second.Descriptor(); });
        if (watched != m_watched.end()) {
            RemoveProgram(m_watched.extract(watched).key());
        }
    }

    DesktopFile m_file;
    ProgramId m_id{};
    Letterbox m_letterbox;
    std::atomic<bool> m_begun = false;

    // The serving thread's alone.
    std::map<ProgramId, Connection> m_watched;
    std::vector<Connection> m_watchers;
};

Session& TheSession() {
    Session& session = Immortal<Session>();
    session.Begin();
    return session;
}

}  // namespace

ProgramId ThisProgram() {
    return TheSession().Id();
}

DesktopSnapshot ReadDesktop() {
    return TheSession().Read();
}

void ChangeDesktop(const std::function<void(DesktopState&)>& edit) {
    TheSession().Change(edit);
}

bool ChangeWindow(HWND window, const std::function<void(WindowRecord&, DesktopState&)>& edit) {
    bool exists = false;
    ChangeDesktop([&](DesktopState& state) {
        if (WindowRecord* record = state.Find(window)) {
            exists = true;
            edit(*record, state);
        }
    });
    return exists || Fail(ERROR_INVALID_WINDOW_HANDLE);
}

void WakeDesktopWatchers() {
    Immortal<DesktopListeners>().Notify();
}

Subscription WatchDesktop(std::function<void()> onChange) {
    TheSession();  // only a program that has joined hears of the others
    return Immortal<DesktopListeners>().Add(std::move(onChange));
}

}  // namespace platform

#include "platform/core/hardware.h"

#include <unistd.h>

#include <mutex>

#include "platform/core/file_system.h"
#include "platform/core/immortal.h"
#include "platform/core/phone_folder.h"
#include "platform/core/storage/change_signal.h"
#include "platform/core/storage/host_file.h"

namespace platform {
namespace {

static_assert(std::is_trivially_copyable_v<HardwareState>);

/// The state's file, locked against the other threads and programs for as long as this object lives.
class StateFile {
public:
    explicit StateFile(HostFileLock::Mode mode) : m_threadLock(Get().mutex), m_programLock(Get().file, mode) {}

    /// What the file does not hold, as on a new phone, has its default.
    HardwareState Read() const {
        HardwareState state;
        return pread(Get().file.Get(), &state, sizeof state, 0) >= 0 ? state : HardwareState();
    }

    bool Write(const HardwareState& state) const {
        return pwrite(Get().file.Get(), &state, sizeof state, 0) == sizeof state;
    }

private:
    struct Shared {
        std::mutex mutex;
        UniqueFd file = OpenPhoneState("hardware");
    };

    static Shared& Get() { return Immortal<Shared>(); }

    std::lock_guard<std::mutex> m_threadLock;
    HostFileLock m_programLock;
};

bool MakeCardFolder() {
    std::error_code error;
    std::filesystem::create_directory(FilesFolder() / kStorageCardName, error);
    return !error;
}

}  // namespace

HardwareState ReadHardware() {
    return StateFile(HostFileLock::Mode::Shared).Read();
}

bool ChangeHardware(const std::function<void(HardwareState&)>& change) {
    const StateFile file(HostFileLock::Mode::Exclusive);
    const HardwareState before = file.Read();
    HardwareState state = before;
    change(state);
    if (state == before) {
        return true;
    }
    const bool cardArrives = before.card == Card::Out && state.card != Card::Out;
    if ((cardArrives && !MakeCardFolder()) || !file.Write(state)) {
        return false;
    }
    AnnounceChange();
    return true;
}

Subscription WatchHardware(std::function<void(const HardwareState& before, const HardwareState& now)> onChange) {
    return CheckOnChange([known = ReadHardware(), onChange = std::move(onChange)]() mutable {
        const HardwareState now = ReadHardware();
        if (now != known) {
            onChange(std::exchange(known, now), now);
        }
    });
}

}  // namespace platform

// One of the host's file descriptors, for the platform's own use.
#pragma once

#include <utility>

namespace platform {

/// Owns a descriptor; a negative number is none.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int descriptor) : m_descriptor(descriptor) {}
    UniqueFd(UniqueFd&& other) noexcept : m_descriptor(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        const UniqueFd previous(std::exchange(m_descriptor, other.Release()));
        return *this;
    }
    ~UniqueFd();

    int Get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

    /// For a caller who closes it and checks the result.
    [[nodiscard]] int Release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor = -1;
};

}  // namespace platform

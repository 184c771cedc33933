// The phone's basic types. Their widths are the phone's, whatever the host's are.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using ULONG = std::uint32_t;
using LONG = std::int32_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using WCHAR = char16_t;

/// A truth value in a record whose bytes are fixed. Functions take and return bool.
using BOOL = std::int32_t;
inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

/// Units in the longest path, with its terminator.
inline constexpr int MAX_PATH = 260;

constexpr WORD LOWORD(std::uint64_t value) {
    return static_cast<WORD>(value);
}

constexpr WORD HIWORD(std::uint64_t value) {
    return static_cast<WORD>(value >> 16);
}

constexpr DWORD MAKELONG(int low, int high) {
    return static_cast<WORD>(low) | static_cast<DWORD>(static_cast<WORD>(high)) << 16;
}

/// A 32-bit number that names an object of the phone; zero names none. Handles of different kinds do not mix.
template <typename Kind>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    constexpr explicit Handle(DWORD value) : m_value(value) {}

    constexpr DWORD Value() const { return m_value; }
    constexpr explicit operator bool() const { return m_value != 0; }
    friend constexpr auto operator<=>(Handle, Handle) = default;  // NOLINT(modernize-use-nullptr): a false alarm

private:
    DWORD m_value = 0;
};

using HANDLE = Handle<struct KernelObjectKind>;
using HMODULE = Handle<struct ModuleKind>;
using HINSTANCE = HMODULE;
using HWND = Handle<struct WindowKind>;
using HDC = Handle<struct DeviceContextKind>;

inline constexpr HANDLE INVALID_HANDLE_VALUE{0xFFFFFFFF};

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};
using CLSID = GUID;
using IID = GUID;
inline constexpr GUID GUID_NULL{};

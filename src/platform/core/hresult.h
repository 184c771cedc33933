// Results of component calls: negative is failure.
#pragma once

#include "platform/core/types.h"

using HRESULT = std::int32_t;

// Bits from 0x80000000 up wrap to a negative number, which is what makes them failures: 0x80004005
// becomes -2147467259.
constexpr HRESULT MakeHresult(DWORD bits) {
    return static_cast<HRESULT>(bits);
}

// The sign alone decides, so S_FALSE, being 1, counts as success too.
constexpr bool SUCCEEDED(HRESULT result) {
    return result >= 0;
}

constexpr bool FAILED(HRESULT result) {
    return result < 0;
}

// Zero stays S_OK, since adding the failure bits would turn success into an error. Other codes
// keep their low 16 bits: 5 becomes 0x80070005, the value of E_ACCESSDENIED.
constexpr HRESULT HRESULT_FROM_WIN32(DWORD error) {
    constexpr DWORD kSystemFailure = 0x80070000;
    return error == 0 ? 0 : MakeHresult(kSystemFailure | LOWORD(error));
}

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = MakeHresult(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = MakeHresult(0x80004002);
inline constexpr HRESULT E_POINTER = MakeHresult(0x80004003);
inline constexpr HRESULT E_ABORT = MakeHresult(0x80004004);
inline constexpr HRESULT E_FAIL = MakeHresult(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = MakeHresult(0x8000FFFF);
inline constexpr HRESULT E_ACCESSDENIED = MakeHresult(0x80070005);
inline constexpr HRESULT E_HANDLE = MakeHresult(0x80070006);
inline constexpr HRESULT E_OUTOFMEMORY = MakeHresult(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = MakeHresult(0x80070057);

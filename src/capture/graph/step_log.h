// How the capture engine logs its operations and their failures.
//
// A failure text is a format for the "[Fail]" tag and, if it wants it, the result.
#pragma once

#include <string_view>

#include "foundation/log.h"
#include "platform/core/clock.h"
#include "platform/core/hresult.h"

class Stopwatch {
public:
    DWORD ElapsedMs() const { return GetTickCount() - m_start; }

private:
    DWORD m_start = GetTickCount();
};

/// Passes the result on, after logging it if it is a failure.
inline HRESULT Checked(HRESULT result, std::u16string_view failureText) {
    if (FAILED(result)) {
        AppLog(failureText, kTagFail, result);
    }
    return result;
}

/// Keeps the result of the latest of a row of steps that are joined by &&, so that the first failure ends the row.
class Steps {
public:
    bool Do(HRESULT result) {
        m_result = result;
        return SUCCEEDED(result);
    }
    bool Do(HRESULT result, std::u16string_view failureText) { return Do(Checked(result, failureText)); }

    HRESULT Result() const { return m_result; }

private:
    HRESULT m_result = S_OK;
};

/// The lines around an operation.
struct TraceLines {
    std::u16string_view entry;
    std::u16string_view exit;  ///< A format for the result and, if it wants them, the milliseconds taken.
};

template <typename Work>
HRESULT Traced(const TraceLines& lines, Work work) {
    AppLog(lines.entry);
    const Stopwatch stopwatch;
    const HRESULT result = work();
    AppLog(lines.exit, result, stopwatch.ElapsedMs());
    return result;
}

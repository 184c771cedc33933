// The application's log call. Any thread may use it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/format.h"
#include "platform/core/scope_exit.h"

/// A tag anywhere in a line gives it a severity. A line without one is always written.
inline constexpr std::u16string_view kTagInfo = u"[Info]";
inline constexpr std::u16string_view kTagSerious = u"[Serious]";
inline constexpr std::u16string_view kTagFail = u"[Fail]";
inline constexpr std::u16string_view kTagFatal = u"[Fatal]";

enum class SeverityTag { None = 0, Info = 1, Fatal = 2, Fail = 3, Serious = 4 };

SeverityTag AppLog_GetSeverityTag(std::u16string_view text);

/// AppLog for a finished text.
void AppLogText(std::u16string_view text);

/// Writes a line of at most 259 characters to the camera's zone. See Format for the fields.
/// The thread's last error stays as it is.
template <typename... Arguments>
void AppLog(std::u16string_view format, const Arguments&... arguments) {
    AppLogText(Format(format, arguments...));
}

/// Logs one line now and one when the scope is left: LogScope scope(u"+ReleaseDDraw", u"-ReleaseDDraw").
class [[nodiscard]] LogScope {
public:
    LogScope(std::u16string_view entryLine, std::u16string_view exitLine);
    /// For the lines "+name" and "-name".
    explicit LogScope(std::u16string_view name);
    ~LogScope();
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;

private:
    std::u16string m_exitLine;
};

/// A LogScope whose lines each have one field, for the tick count: TickLogScope scope(u"+OnCreate:%d",
/// u"-OnCreate:%d").
class [[nodiscard]] TickLogScope {
public:
    TickLogScope(std::u16string_view entryFormat, std::u16string_view exitFormat);
    ~TickLogScope();
    TickLogScope(const TickLogScope&) = delete;
    TickLogScope& operator=(const TickLogScope&) = delete;

private:
    std::u16string m_exitFormat;
};

/// Logs a line when the scope is left, with the values that the variables have by then:
/// const auto exitLine = LogOnExit(u"-Load, bRet: %d", loaded).
template <typename... Variables>
[[nodiscard]] auto LogOnExit(std::u16string_view format, Variables&... variables) {
    return ScopeExit([format, &variables...] { AppLog(format, variables...); });
}

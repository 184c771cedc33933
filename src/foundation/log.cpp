/*
 * Sorts log lines by the tag found in their text and passes them to the camera's zone. All calls
 * end in AppLogText, which cuts the line, looks up its severity in one table, asks whether the
 * zone wants it, and sets the context before it prints. The scope classes log on construction and
 * again on destruction.
 */
#include "foundation/log.h"

#include <algorithm>

#include "foundation/deb_log.h"
#include "platform/core/clock.h"

namespace {

constexpr std::size_t kMaxLineLength = 259;
constexpr char16_t kSourceFile[] = u"Log";

struct TagMeaning {
    SeverityTag tag;
    std::u16string_view text;
    LogSeverity severity;
    const char16_t* sourceFile = nullptr;
    int line = 0;  ///< Fixed, since tools that read the log know it.
};

/// In the order of the search. The last is found in every text.
constexpr TagMeaning kTagMeanings[] = {
    {SeverityTag::Info, kTagInfo, LogSeverity::Info},
    {SeverityTag::Serious, kTagSerious, LogSeverity::Warning},
    {SeverityTag::Fail, kTagFail, LogSeverity::Error, kSourceFile, 131},
    {SeverityTag::Fatal, kTagFatal, LogSeverity::Fatal, kSourceFile, 135},
    {SeverityTag::None, u"", LogSeverity::Regression},
};

}  // namespace

SeverityTag AppLog_GetSeverityTag(std::u16string_view text) {
    const auto isInText = [text](std::u16string_view tag) { return text.find(tag) != std::u16string_view::npos; };
    // The order of the table decides, not the place in the text: a line with both [Fatal] and
    // [Info] counts as Info.
    return std::ranges::find_if(kTagMeanings, isInText, &TagMeaning::text)->tag;
}

void AppLogText(std::u16string_view text) {
    // Cut before the search, so a tag beyond the first 259 characters has no effect.
    text = text.substr(0, kMaxLineLength);
    const TagMeaning& meaning = *std::ranges::find(kTagMeanings, AppLog_GetSeverityTag(text), &TagMeaning::tag);
    // An untagged line skips the zone check, but DebLog_SetContext can still hold it back.
    const bool isWanted = meaning.tag == SeverityTag::None || DebLog_IsZoneOn(kCameraZone, meaning.severity);
    if (isWanted && DebLog_SetContext(kCameraZone, meaning.severity, 0, meaning.sourceFile, meaning.line)) {
        DebLog_PrintText(text);
    }
}

// The exit line is copied into the object, so the caller's text, or the temporary from Format, may
// end before the scope does.
LogScope::LogScope(std::u16string_view entryLine, std::u16string_view exitLine) : m_exitLine(exitLine) {
    AppLogText(entryLine);
}

LogScope::LogScope(std::u16string_view name) : LogScope(Format(u"+%s", name), Format(u"-%s", name)) {}

LogScope::~LogScope() {
    AppLogText(m_exitLine);
}

TickLogScope::TickLogScope(std::u16string_view entryFormat, std::u16string_view exitFormat) : m_exitFormat(exitFormat) {
    AppLog(entryFormat, GetTickCount());
}

// The stored format is filled only here, so it shows the tick count at the exit.
TickLogScope::~TickLogScope() {
    AppLog(m_exitFormat, GetTickCount());
}

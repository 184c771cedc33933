/*
 * Turns the text of a command line into a CommandLine by searching it for switches. FindMode picks
 * the mode from a table and checks it against the profile keys in the registry, while ReadOption
 * takes the number that follows an option and OneCodeOf drops numbers that are not one accepted
 * code. ParseCommandLine puts the results together. The registry is only read here, and no state
 * is kept between calls.
 */
#include "app/startup/command_line.h"

#include <algorithm>
#include <bit>

#include "app/registry_paths.h"
#include "foundation/capture_codes.h"
#include "foundation/log.h"
#include "foundation/registry_helpers.h"
#include "platform/core/text.h"

namespace {

constexpr int ModeOf(ProfileType type) {
    return static_cast<int>(type);
}

// The mode is an int because kCaptureNow, which is no ProfileType, shares the field.
struct ModeSwitch {
    std::u16string_view name;
    int mode;
};

// The first match wins, so "pa" stands before "p".
constexpr ModeSwitch kModeSwitches[] = {
    {u"i", ModeOf(ProfileType::Photo)},        {u"v", ModeOf(ProfileType::Video)},
    {u"m", ModeOf(ProfileType::MmsVideo)},     {u"pa", ModeOf(ProfileType::Panorama)},
    {u"p", ModeOf(ProfileType::Contact)},      {u"t", ModeOf(ProfileType::Theme)},
    {u"b", ModeOf(ProfileType::Burst)},        {u"s", ModeOf(ProfileType::Sport)},
    {u"g", ModeOf(ProfileType::GpsPhoto)},     {u"d", ModeOf(ProfileType::Theme)},
    {u"1vs", ModeOf(ProfileType::VideoShare)}, {u"c", CommandLine::kCaptureNow},
};

constexpr DWORD kAcceptedFormats = FORMAT_JPEG | FORMAT_AVI | FORMAT_MP4 | FORMAT_3GP | FORMAT_3G2 | FORMAT_MESSAGING;
// For a code of a single bit, subtracting 1 gives all the bits below it: 8 - 1 = 7 covers 4, 2 and
// 1. The 640x480 clip size itself is therefore not part of the first term.
constexpr DWORD kAcceptedSizes = (SIZE_VIDEO_640x480 - 1) | SIZE_3264x2448;

/// What follows the switch, in its "/" form or else its "-" form.
std::optional<std::u16string_view> FindSwitch(std::u16string_view line, std::u16string_view name) {
    // The whole line is searched for the "/" form first, so "-q50 /q80" gives "80".
    for (const char16_t sign : {u'/', u'-'}) {
        const std::u16string written = sign + std::u16string(name);
        if (const std::size_t at = line.find(written); at != std::u16string_view::npos) {
            return line.substr(at + written.size());
        }
    }
    return std::nullopt;
}

/// An option without a number gives 0.
std::optional<DWORD> ReadOption(std::u16string_view line, std::u16string_view name, std::u16string_view logFormat) {
    const auto rest = FindSwitch(line, name);
    if (!rest) {
        return std::nullopt;
    }
    const auto number = static_cast<DWORD>(ParseLeadingInt(*rest).value_or(0));
    AppLog(logFormat, number);
    return number;
}

DWORD OneCodeOf(std::optional<DWORD> code, DWORD accepted) {
    // The codes are single bits: 4 passes if it is accepted, while 6, which has two bits, and 0
    // both give 0.
    return code && std::has_single_bit(*code) ? *code & accepted : 0;
}

/// Only the first key of that type counts, and the search ends at the first key that is missing.
bool IsOffered(int mode) {
    constexpr int kLastKey = 15;
    for (int key = 1; key <= kLastKey; ++key) {
        DWORD type = 0;
        if (!ReadRegDword(MakerPath(Format(u"P%d\\CaptureType", key)), type)) {
            return false;
        }
        if (type == static_cast<DWORD>(mode)) {
            return ReadRegDwordOr(MakerPath(Format(u"P%d\\Enable", key)), 0) != 0;
        }
    }
    return false;
}

int FindMode(std::u16string_view line) {
    for (const auto& [name, mode] : kModeSwitches) {
        if (FindSwitch(line, name)) {
            // The search stops at the first switch found, even if its mode is not offered.
            // kCaptureNow has no profile key to be checked against.
            return mode == CommandLine::kCaptureNow || IsOffered(mode) ? mode : ModeOf(ProfileType::Photo);
        }
    }
    return ModeOf(ProfileType::Photo);
}

std::u16string_view Without(std::u16string_view text, char16_t atBothEnds) {
    // For a text of nothing but that character the search gives npos, which min cuts to the
    // length. The text is then empty, and npos + 1 below wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(atBothEnds), text.size()));
    return text.substr(0, text.find_last_not_of(atBothEnds) + 1);
}

}  // namespace

CommandLine CamGFunc::ParseCommandLine(std::u16string_view line) {
    CommandLine result;
    if (line.empty()) {
        return result;
    }
    result.mode = FindMode(line);
    AppLog(u" : CMD LINE : %s", line);
    result.captureFormat = OneCodeOf(ReadOption(line, u"fmt", u" : capture format : %u"), kAcceptedFormats);
    result.captureSize = OneCodeOf(ReadOption(line, u"r", u" : resolution : %u"), kAcceptedSizes);
    result.audio = ReadOption(line, u"_audio", u" : Audio : %u").value_or(0);
    result.quality = ReadOption(line, u"q", u" : Jpeg quality : %u");
    // Spaces go before quotes, so a quoted line with blanks around it loses both; blanks inside
    // the quotes stay.
    result.trimmed = Without(Without(line, u' '), u'"');
    result.requestLaunch = line.find(u"-ombrixipc") != std::u16string_view::npos;
    result.actionScreen = FindSwitch(line, u"a").has_value();
    return result;
}

#include "platform/core/format.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/core/text.h"

namespace {

/// Bounds what a format from outside can make us allocate.
constexpr int kMaxWidth = 1024;
constexpr int kNoPrecision = -1;

struct Field {
    std::string flags;
    int width = 0;
    int precision = kNoPrecision;
    bool is64Bits = false;
    char16_t conversion = 0;
};

bool IsOneOf(char16_t unit, std::u16string_view units) {
    return units.find(unit) != std::u16string_view::npos;
}

bool Take(std::u16string_view& text, std::u16string_view start) {
    const bool found = text.starts_with(start);
    text.remove_prefix(found ? start.size() : 0);
    return found;
}

std::u16string_view TakeWhile(std::u16string_view& text, std::u16string_view units) {
    const std::u16string_view taken = text.substr(0, text.find_first_not_of(units));
    text.remove_prefix(taken.size());
    return taken;
}

int TakeWidth(std::u16string_view& text) {
    const std::u16string_view digits = TakeWhile(text, u"0123456789");
    return digits.empty() ? 0 : std::min(ParseLeadingInt(digits).value_or(kMaxWidth), kMaxWidth);
}

/// Takes the field that follows a percent sign; takes nothing when there is none.
std::optional<Field> TakeField(std::u16string_view& format) {
    std::u16string_view rest = format;
    Field field;
    field.flags = ToUtf8(TakeWhile(rest, u"-+ #0"));
    field.width = TakeWidth(rest);
    if (Take(rest, u".")) {
        field.precision = TakeWidth(rest);
    }
    field.is64Bits = Take(rest, u"I64") || Take(rest, u"ll");
    TakeWhile(rest, u"lh");
    if (rest.empty() || !IsOneOf(rest.front(), u"diuxXcsSfp")) {
        return std::nullopt;
    }
    field.conversion = rest.front();
    format = rest.substr(1);
    return field;
}

/// The host's printf does the digits, from a format that we put together of checked pieces.
template <typename Number>
std::u16string PrintNumber(const Field& field, std::string_view conversion, Number number) {
    constexpr std::size_t kLongestDouble = 512;
    std::string format = "%";
    format.append(field.flags).append("*.*").append(conversion);
    char digits[kMaxWidth + kLongestDouble];
    std::snprintf(digits, sizeof digits, format.c_str(), field.width, field.precision, number);
    return ToUtf16(digits);
}

std::u16string Print(const Field& field, std::u16string_view text) {
    if (field.precision != kNoPrecision) {
        text = text.substr(0, field.precision);
    }
    const std::size_t padding = std::max<std::size_t>(field.width, text.size()) - text.size();
    std::u16string padded(text);
    padded.insert(field.flags.find('-') == std::string::npos ? 0 : padded.size(), padding, u' ');
    return padded;
}

std::u16string Print(const Field& field, std::string_view utf8) {
    return Print(field, std::u16string_view(ToUtf16(utf8)));
}

std::u16string Print(const Field& field, double number) {
    return PrintNumber(field, field.conversion == u'f' ? "f" : "g", number);
}

std::u16string Print(Field field, std::int64_t number) {
    constexpr int kAddressDigits = 8;
    const long long asSigned = field.is64Bits ? number : static_cast<LONG>(number);
    const unsigned long long asUnsigned = field.is64Bits ? static_cast<ULONGLONG>(number) : static_cast<DWORD>(number);
    const auto unit = static_cast<char16_t>(number);
    switch (field.conversion) {
        case u'u':
            return PrintNumber(field, "llu", asUnsigned);
        case u'x':
            return PrintNumber(field, "llx", asUnsigned);
        case u'X':
            return PrintNumber(field, "llX", asUnsigned);
        case u'p':
            field.precision = kAddressDigits;
            return PrintNumber(field, "llX", static_cast<unsigned long long>(number));
        case u'c':
            return Print(field, std::u16string_view(&unit, 1));
        case u'f':
            return Print(field, static_cast<double>(number));
        default:
            return PrintNumber(field, "lld", asSigned);
    }
}

}  // namespace

std::u16string FormatList(std::u16string_view format, std::span<const FormatArgument> arguments) {
    std::u16string text;
    for (std::size_t percent = format.find(u'%'); percent != std::u16string_view::npos; percent = format.find(u'%')) {
        text += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        const std::optional<Field> field = Take(format, u"%") || arguments.empty() ? std::nullopt : TakeField(format);
        if (field) {
            text += std::visit([&](auto value) { return Print(*field, value); }, arguments.front().Get());
            arguments = arguments.subspan(1);
        } else {
            text += u'%';
        }
    }
    return text += format;
}

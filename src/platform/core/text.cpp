/*
 * Converts text between UTF-8 and UTF-16 and compares, trims, splits, parses and copies UTF-16
 * text. Both conversions run through Transcode, which takes one code point at a time from the
 * source and appends it to the result; overloads choose the encoding. The comparisons without case
 * all rest on ToLower for a single unit. Functions that return views point into the caller's text,
 * which has to outlive them.
 */
#include "platform/core/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kEndOfSurrogates = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kSurrogateBits = 10;

constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationMask = 0x3F;
constexpr int kContinuationBits = 6;

/// The UTF-8 form whose index is its number of continuation bytes.
struct Utf8Form {
    char32_t firstCodePoint;
    unsigned leadMark;
    unsigned leadPayload;
};
// Must stay in rising order, because Append climbs it until the next form would start beyond the
// value.
constexpr std::array<Utf8Form, 4> kUtf8Forms{
    {{0, 0x00, 0x7F}, {0x80, 0xC0, 0x1F}, {0x800, 0xE0, 0x0F}, {kFirstSupplementary, 0xF0, 0x07}}};

/// Capitals from `first` to `last`, every `step`-th, whose small letters lie `distance` further on.
struct Capitals {
    char16_t first;
    char16_t last;
    int step;
    int distance;
};
// Sorted by first letter, since ToLower stops at the first range that starts after the unit. The
// gaps leave out characters that do not fit the pattern, such as × between Ö and Ø. In ranges with
// step 2, capitals and small letters alternate.
constexpr Capitals kCapitals[] = {
    {u'A', u'Z', 1, 32}, {u'À', u'Ö', 1, 32}, {u'Ø', u'Þ', 1, 32}, {u'Ā', u'Į', 2, 1},
    {u'Ĳ', u'Ķ', 2, 1},  {u'Ĺ', u'Ň', 2, 1},  {u'Ŋ', u'Ŷ', 2, 1},  {u'Ź', u'Ž', 2, 1},
    {u'Α', u'Ϋ', 1, 32}, {u'Ѐ', u'Џ', 1, 80}, {u'А', u'Я', 1, 32},
};

constexpr std::u16string_view kWhiteSpace = u" \t\n\v\f\r";

bool IsSurrogate(char32_t value) {
    return value >= kFirstHighSurrogate && value < kEndOfSurrogates;
}

bool IsLowSurrogate(char32_t value) {
    return value >= kFirstLowSurrogate && value < kEndOfSurrogates;
}

char32_t TakeCodePoint(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(first)) {
        return first;
    }
    // A surrogate without its partner becomes one replacement. Only that unit has been taken, so
    // the next one is read in its own right.
    if (IsLowSurrogate(first) || text.empty() || !IsLowSurrogate(text.front())) {
        return kReplacement;
    }
    const char32_t second = text.front();
    text.remove_prefix(1);
    // For D83D DE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return kFirstSupplementary + ((first - kFirstHighSurrogate) << kSurrogateBits) + (second - kFirstLowSurrogate);
}

// The text must not be empty, which Transcode checks before each call.
char32_t TakeCodePoint(std::string_view& utf8) {
    const unsigned lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The bits outside the payload identify the form: 0xC3 without 0x1F is 0xC0, so one
    // continuation byte follows. A stray continuation byte matches no form.
    const auto* form = std::ranges::find_if(
        kUtf8Forms, [lead](const Utf8Form& each) { return (lead & ~each.leadPayload) == each.leadMark; });
    if (form == kUtf8Forms.end()) {
        return kReplacement;
    }
    char32_t value = lead & form->leadPayload;
    for (auto left = form - kUtf8Forms.begin(); left > 0; --left) {
        // The end of the text counts as a zero byte, which is no continuation.
        const unsigned next = utf8.empty() ? 0 : static_cast<unsigned char>(utf8.front());
        if ((next & ~kContinuationMask) != kContinuationMark) {
            // The byte that does not fit stays in the text: C3 41 gives a replacement and then
            // "A".
            return kReplacement;
        }
        value = value << kContinuationBits | (next & kContinuationMask);
        utf8.remove_prefix(1);
    }
    // Refuses values written longer than needed, such as C0 80 for 0, as well as surrogates and
    // anything above U+10FFFF.
    return value < form->firstCodePoint || value > kLastCodePoint || IsSurrogate(value) ? kReplacement : value;
}

void Append(std::string& utf8, char32_t value) {
    std::size_t continuations = 0;
    while (continuations + 1 < kUtf8Forms.size() && value >= kUtf8Forms[continuations + 1].firstCodePoint) {
        ++continuations;
    }
    // U+20AC needs two continuation bytes: the lead is 0xE0 | 0x2 = E2, and the loop adds 82 and
    // AC.
    utf8 += static_cast<char>(kUtf8Forms[continuations].leadMark | value >> (continuations * kContinuationBits));
    while (continuations-- > 0) {
        utf8 +=
            static_cast<char>(kContinuationMark | (value >> (continuations * kContinuationBits) & kContinuationMask));
    }
}

void Append(std::u16string& text, char32_t value) {
    if (value < kFirstSupplementary) {
        text += static_cast<char16_t>(value);
        return;
    }
    // For U+1F600 the offset is 0xF600; its upper bits 0x3D give D83D and its lower ten bits 0x200
    // give DE00.
    const char32_t offset = value - kFirstSupplementary;
    text += static_cast<char16_t>(kFirstHighSurrogate + (offset >> kSurrogateBits));
    text += static_cast<char16_t>(kFirstLowSurrogate + offset % (1 << kSurrogateBits));
}

template <typename Result, typename Source>
Result Transcode(Source source) {
    Result result;
    // Only a first estimate, as the result may need more units than the source; the string then
    // grows.
    result.reserve(source.size());
    while (!source.empty()) {
        Append(result, TakeCodePoint(source));
    }
    return result;
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
    return Transcode<std::string>(text);
}

std::u16string ToUtf16(std::string_view utf8) {
    return Transcode<std::u16string>(utf8);
}

char16_t ToLower(char16_t unit) {
    for (const Capitals& range : kCapitals) {
        if (unit < range.first) {
            break;
        }
        // The step test keeps small letters as they are: ā lies 1 after Ā, which is not a multiple
        // of 2. Without it ā would turn into the next capital.
        if (unit <= range.last && (unit - range.first) % range.step == 0) {
            return static_cast<char16_t>(unit + range.distance);
        }
    }
    return unit;
}

std::u16string ToLower(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& unit : lower) {
        unit = ToLower(unit);
    }
    return lower;
}

int CompareNoCase(std::u16string_view first, std::u16string_view second) {
    for (std::size_t i = 0; i < first.size() && i < second.size(); ++i) {
        // Orders by the value of the lower-case units, not by any language's alphabet. The units
        // are subtracted as int, so the difference can be negative.
        if (const int difference = ToLower(first[i]) - ToLower(second[i])) {
            return difference;
        }
    }
    // When one text begins with the other, the shorter sorts first.
    return static_cast<int>(first.size() > second.size()) - static_cast<int>(first.size() < second.size());
}

bool EqualsNoCase(std::u16string_view first, std::u16string_view second) {
    // Lower case is made unit by unit and keeps the length, so texts of different sizes cannot be
    // equal.
    return first.size() == second.size() && CompareNoCase(first, second) == 0;
}

bool StartsWithNoCase(std::u16string_view text, std::u16string_view start) {
    // A text shorter than the start is taken whole and then fails the comparison of sizes.
    return EqualsNoCase(text.substr(0, start.size()), start);
}

bool EndsWithNoCase(std::u16string_view text, std::u16string_view end) {
    // The size is tested first because the subtraction would otherwise wrap round.
    return text.size() >= end.size() && EqualsNoCase(text.substr(text.size() - end.size()), end);
}

bool ContainsNoCase(std::u16string_view text, std::u16string_view part) {
    // An empty part is found in any text.
    return ToLower(text).find(ToLower(part)) != std::u16string::npos;
}

std::u16string_view TrimLeft(std::u16string_view text) {
    // For text that is all white space the search gives npos; the minimum turns that into the
    // size, since substr throws beyond the end.
    return text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

std::u16string_view Trim(std::u16string_view text) {
    text = TrimLeft(text);
    // When nothing is left, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view separators) {
    std::vector<std::u16string_view> pieces;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::u16string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last piece end is npos, and substr then takes all that remains. The next search
        // starts from npos, finds nothing and ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<int> ParseLeadingInt(std::u16string_view text) {
    constexpr int kBase = 10;
    text = TrimLeft(text);
    const int sign = text.starts_with(u'-') ? -1 : 1;
    if (sign < 0 || text.starts_with(u'+')) {
        text.remove_prefix(1);
    }
    const std::u16string_view digits = text.substr(0, text.find_first_not_of(u"0123456789"));
    std::int64_t value = 0;
    for (const char16_t digit : digits) {
        // The sign is applied to each digit, so the lowest int is reached from below zero.
        // Checking the range after each digit keeps the 64-bit value from overflowing, however
        // many digits follow.
        value = value * kBase + std::int64_t{sign} * (digit - u'0');
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
    }
    // "12ab" gives 12; "-" and "ab" have no digits and give nothing.
    return digits.empty() ? std::nullopt : std::optional(static_cast<int>(value));
}

std::u16string_view TextIn(std::span<const char16_t> buffer) {
    const std::u16string_view whole(buffer.data(), buffer.size());
    return whole.substr(0, whole.find(u'\0'));
}

void CopyText(std::span<char16_t> buffer, std::u16string_view text) {
    if (!buffer.empty()) {
        // A buffer of 4 takes "abc" from "abcdef" and ends with a zero.
        const std::size_t length = std::min(text.size(), buffer.size() - 1);
        // Unlike copy, move allows the text to overlap the buffer.
        std::char_traits<char16_t>::move(buffer.data(), text.data(), length);
        std::ranges::fill(buffer.subspan(length), u'\0');
    }
}

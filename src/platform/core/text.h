// UTF-16 text: conversion, comparison without case, and the fixed buffers of records.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// What is not well formed becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::u16string ToUtf16(std::string_view utf8);

/// Case is known for Latin, Greek and Cyrillic letters, and does not depend on the host's locale.
char16_t ToLower(char16_t unit);
std::u16string ToLower(std::u16string_view text);

/// Negative, zero or positive, as the first text sorts before, with or after the second.
int CompareNoCase(std::u16string_view first, std::u16string_view second);
bool EqualsNoCase(std::u16string_view first, std::u16string_view second);
bool StartsWithNoCase(std::u16string_view text, std::u16string_view start);
bool EndsWithNoCase(std::u16string_view text, std::u16string_view end);
bool ContainsNoCase(std::u16string_view text, std::u16string_view part);

/// Without the white space at its start, or at both ends.
std::u16string_view TrimLeft(std::u16string_view text);
std::u16string_view Trim(std::u16string_view text);

/// The pieces between any of the separators, without the empty ones.
std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view separators);

/// The decimal number that the text starts with, after white space and a sign; the rest is ignored.
/// None without a digit or when it does not fit.
std::optional<int> ParseLeadingInt(std::u16string_view text);

/// The text in a record's buffer: up to the first zero, or all of the buffer when it holds none.
std::u16string_view TextIn(std::span<const char16_t> buffer);

/// Fills a record's buffer with as much of the text as leaves room for a terminator, and the rest with zeros.
void CopyText(std::span<char16_t> buffer, std::u16string_view text);

// A fixed record as its bytes, for queues, files and messages.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

template <typename Record>
requires std::is_trivially_copyable_v<Record> std::span<const std::byte> BytesOf(const Record& record) {
    return std::as_bytes(std::span(&record, 1));
}

template <typename Record>
requires std::is_trivially_copyable_v<Record> std::span<std::byte> WritableBytesOf(Record& record) {
    return std::as_writable_bytes(std::span(&record, 1));
}

/// The text's units, without a terminator.
inline std::span<const BYTE> BytesOfText(std::u16string_view text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size() * sizeof(char16_t)};
}

inline std::span<const BYTE> BytesOfText(std::string_view text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size()};
}

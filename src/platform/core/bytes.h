// Records and texts seen as the bytes that files, queues and messages take.
#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "platform/core/types.h"

template <typename Record>
concept PlainRecord = std::is_trivially_copyable_v<Record>;

template <PlainRecord Record>
std::span<const BYTE> BytesOf(const Record& record) {
    return {reinterpret_cast<const BYTE*>(&record), sizeof(Record)};
}

template <PlainRecord Record>
std::span<BYTE> WritableBytesOf(Record& record) {
    return {reinterpret_cast<BYTE*>(&record), sizeof(Record)};
}

/// The text's units, without a terminator.
inline std::span<const BYTE> BytesOfText(std::u16string_view text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size() * sizeof(char16_t)};
}

inline std::span<const BYTE> BytesOfText(std::string_view text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size()};
}

// Records as bytes, for the way from one program to another.
//
// A record that is not trivially copyable lists its fields once, for both directions:
//
//     static auto Fields(auto& self) { return std::tie(self.name, self.size); }
#pragma once

#include <algorithm>
#include <cstring>
#include <optional>
#include <ranges>
#include <tuple>
#include <vector>

#include "platform/core/bytes.h"

namespace platform {

template <typename Value>
concept Sequence = requires(Value sequence) {
    sequence.resize(0);
};

/// Its elements lie side by side as they are packed, so they are copied in one go: a screenshot is a million bytes.
template <typename Value>
concept FlatSequence = Sequence<Value> && std::ranges::contiguous_range<Value> &&
    std::is_trivially_copyable_v<std::ranges::range_value_t<Value>>;

template <typename Value>
void PackInto(std::vector<BYTE>& bytes, const Value& value) {
    if constexpr (std::is_trivially_copyable_v<Value>) {
        bytes.resize(bytes.size() + sizeof value);
        std::ranges::copy(BytesOf(value), bytes.end() - sizeof value);
    } else if constexpr (FlatSequence<Value>) {
        PackInto(bytes, value.size());
        const std::size_t start = bytes.size();
        const std::size_t length = value.size() * sizeof(std::ranges::range_value_t<Value>);
        bytes.resize(start + length);
        if (length != 0) {
            std::memcpy(bytes.data() + start, std::ranges::data(value), length);
        }
    } else if constexpr (Sequence<Value>) {
        PackInto(bytes, value.size());
        for (const auto& element : value) {
            PackInto(bytes, element);
        }
    } else {
        std::apply([&](const auto&... fields) { (PackInto(bytes, fields), ...); }, Value::Fields(value));
    }
}

/// Takes the value from the front of the bytes. False when they end too soon.
template <typename Value>
bool UnpackFrom(std::span<const BYTE>& bytes, Value& value) {
    if constexpr (std::is_trivially_copyable_v<Value>) {
        if (bytes.size() < sizeof value) {
            return false;
        }
        std::ranges::copy(bytes.first(sizeof value), WritableBytesOf(value).begin());
        bytes = bytes.subspan(sizeof value);
        return true;
    } else if constexpr (FlatSequence<Value>) {
        using Element = std::ranges::range_value_t<Value>;
        std::size_t count = 0;
        if (!UnpackFrom(bytes, count) || count > bytes.size() / sizeof(Element)) {
            return false;
        }
        value.resize(count);
        const std::size_t length = count * sizeof(Element);
        if (length != 0) {
            std::memcpy(std::ranges::data(value), bytes.data(), length);
        }
        bytes = bytes.subspan(length);
        return true;
    } else if constexpr (Sequence<Value>) {
        std::size_t count = 0;
        if (!UnpackFrom(bytes, count) || count > bytes.size()) {
            return false;
        }
        value.resize(count);
        return std::ranges::all_of(value, [&](auto& element) { return UnpackFrom(bytes, element); });
    } else {
        return std::apply([&](auto&... fields) { return (UnpackFrom(bytes, fields) && ...); }, Value::Fields(value));
    }
}

template <typename Value>
std::vector<BYTE> Pack(const Value& value) {
    std::vector<BYTE> bytes;
    PackInto(bytes, value);
    return bytes;
}

template <typename Value>
std::optional<Value> Unpack(std::span<const BYTE> bytes) {
    Value value{};
    return UnpackFrom(bytes, value) && bytes.empty() ? std::optional(std::move(value)) : std::nullopt;
}

}  // namespace platform

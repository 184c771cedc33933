// What libFuzzer attacks. scripts/stress gives each run a new phone.
#pragma once

#include <algorithm>
#include <source_location>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/bytes.h"

namespace fuzz {

using Input = std::span<const BYTE>;
using Bytes = std::vector<BYTE>;

struct Target {
    std::string_view name;
    /// Sound inputs, for the fuzzer to start from.
    std::vector<Bytes> (*examples)();
    void (*run)(Input);
};

// pictures.cpp
extern const Target kGif;
extern const Target kJpeg;

// stored_data.cpp
extern const Target kSound;
extern const Target kIndex;
extern const Target kSettings;
extern const Target kCommandLine;

// messages.cpp
extern const Target kRequest;
extern const Target kCopyData;

/// Ends the run as a crash does, so that the input is kept.
void Require(bool holds, std::source_location where = std::source_location::current());

/// Makes the file of the phone hold these bytes.
void PutFile(std::u16string_view path, Input contents);

inline Bytes Copy(Input bytes) {
    return {bytes.begin(), bytes.end()};
}

/// Filled from the front of the input, which then goes on behind it. What is missing is zero.
template <PlainRecord Record>
Record Take(Input& input) {
    Record record{};
    const Input taken = input.first(std::min(input.size(), sizeof record));
    std::ranges::copy(taken, WritableBytesOf(record).begin());
    input = input.subspan(taken.size());
    return record;
}

}  // namespace fuzz

// What the drivers have in common.
#pragma once

#include <cstring>
#include <memory>
#include <optional>

#include "platform/core/bytes.h"
#include "platform/core/device.h"
#include "platform/core/hardware.h"

namespace platform {

/// None unless the request's input has exactly the record's size.
template <PlainRecord Record>
std::optional<Record> RequestIn(std::span<const BYTE> input) {
    if (input.size() != sizeof(Record)) {
        return std::nullopt;
    }
    Record record;
    std::memcpy(&record, input.data(), sizeof record);
    return record;
}

/// False when the output is too small.
inline bool AnswerWith(DWORD answer, std::span<BYTE> output) {
    if (output.size() < sizeof answer) {
        return false;
    }
    std::memcpy(output.data(), &answer, sizeof answer);
    return true;
}

template <typename Driver>
std::unique_ptr<Device> OpenIfPresent(Part part) {
    return ReadHardware().Has(part) ? std::make_unique<Driver>() : nullptr;
}

}  // namespace platform

// Buffers are planned in whole pages.
#pragma once

#include <cstddef>

constexpr std::size_t RoundUpToPage(std::size_t size) {
    constexpr std::size_t kPageBytes = 4096;
    return (size + kPageBytes - 1) / kPageBytes * kPageBytes;
}

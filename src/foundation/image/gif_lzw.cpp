/*
 * Turns the variable-width LZW codes of a GIF frame into palette indices, over as many calls as
 * the caller likes. Each code is read from length-prefixed sub-blocks, teaches the table at most
 * one entry and is then expanded; clear and end codes reset the table instead. The cursor, the
 * table and the pixels left over from a string that overran the last destination carry over
 * between calls.
 */
#include "foundation/image/gif_lzw.h"

#include <algorithm>

#include "foundation/error.h"
#include "platform/core/units.h"

namespace {

constexpr ErrorOrigin kUndefinedCode{kGifDecoderModule, 64, 1};
constexpr ErrorOrigin kCodeTooWide{kGifDecoderModule, 64, 2};

}  // namespace

GifLzwDecoder::GifLzwDecoder(CImageStream& stream, int minimumCodeSize) : m_stream(stream) {
    InitLzw(minimumCodeSize);
}

void GifLzwDecoder::InitLzw(int minimumCodeSize) {
    // At most 11 passes: the clear code is then 2048 and the first codes are already 12 bits wide,
    // the widest allowed.
    if (minimumCodeSize >= kMaxCodeWidth) {
        ThrowError(IDS_ERR_MALFORMED_IMAGE, kCodeTooWide);
    }
    m_minimumCodeSize = minimumCodeSize;
    m_clearCode = 1U << minimumCodeSize;
    m_endCode = m_clearCode + 1;
    for (unsigned code = 0; code < m_clearCode; ++code) {
        m_table[code] = {.length = 1, .first = static_cast<BYTE>(code), .last = static_cast<BYTE>(code)};
    }
    ClearTable(m_cursor);
}

inline void GifLzwDecoder::ClearTable(Cursor& cursor) const {
    // For a minimum of 8, codes start 9 bits wide, 256 clears, 257 ends and 258 is the first free
    // entry. Old entries stay in the table but count as undefined until written again.
    cursor.codeWidth = m_minimumCodeSize + 1;
    cursor.nextEntry = m_endCode + 1;
    cursor.previousCode = kNoCode;
}

inline unsigned GifLzwDecoder::ReadCode(Cursor& cursor) {
    while (cursor.bitCount < cursor.codeWidth) {
        if (cursor.next == cursor.end) [[unlikely]] {
            const std::span<const BYTE> block = m_stream.ReadBlock(m_stream.ReadByte());
            if (block.empty()) {
                return m_endCode;
            }
            cursor.next = block.data();
            cursor.end = block.data() + block.size();
        }
        cursor.bits |= unsigned{*cursor.next++} << cursor.bitCount;
        cursor.bitCount += kBitsPerByte;
    }
    const unsigned code = cursor.bits & ((1U << cursor.codeWidth) - 1);
    cursor.bits >>= cursor.codeWidth;
    cursor.bitCount -= cursor.codeWidth;
    return code;
}

inline void GifLzwDecoder::Learn(Cursor& cursor, unsigned code) {
    // The first code after a clear has no predecessor to extend, and a full table of 4096 learns
    // nothing more but still decodes.
    const bool addsEntry = cursor.previousCode != kNoCode && cursor.nextEntry < kTableSize;
    // A code equal to nextEntry is legal only when this call is about to create it; its string is
    // then the previous one plus that string's own first pixel.
    if (code >= cursor.nextEntry + (addsEntry ? 1 : 0)) [[unlikely]] {
        ThrowError(IDS_ERR_MALFORMED_IMAGE, kUndefinedCode);
    }
    if (addsEntry) {
        const Entry& previous = m_table[cursor.previousCode];
        const BYTE last = code == cursor.nextEntry ? previous.first : m_table[code].first;
        m_table[cursor.nextEntry++] = {static_cast<WORD>(cursor.previousCode), static_cast<WORD>(previous.length + 1),
                                       previous.first, last};
    }
    // With 9-bit codes, filling entry 511 makes nextEntry 512 and the next code 10 bits wide.
    if (cursor.nextEntry >= 1U << cursor.codeWidth && cursor.codeWidth < kMaxCodeWidth) {
        ++cursor.codeWidth;
    }
    cursor.previousCode = code;
}

inline void GifLzwDecoder::Expand(unsigned code, BYTE* destination) const {
    for (BYTE* pixel = destination + m_table[code].length; pixel != destination;) {
        const Entry entry = m_table[code];
        *--pixel = entry.last;
        code = entry.prefix;
    }
}

std::span<BYTE> GifLzwDecoder::TakeWaiting(std::span<BYTE> destination) {
    const std::size_t count = std::min(m_waiting.size(), destination.size());
    std::ranges::copy(m_waiting.first(count), destination.begin());
    m_waiting = m_waiting.subspan(count);
    return destination.subspan(count);
}

void GifLzwDecoder::DecodePixels(std::span<BYTE> destination) {
    destination = TakeWaiting(destination);
    Cursor cursor = m_cursor;
    while (!destination.empty() && !m_ended) {
        const unsigned code = ReadCode(cursor);
        if (code == m_clearCode || code == m_endCode) [[unlikely]] {
            m_ended = code == m_endCode;
            ClearTable(cursor);
            continue;
        }
        Learn(cursor, code);
        const std::size_t length = m_table[code].length;
        if (length <= destination.size()) [[likely]] {
            Expand(code, destination.data());
            destination = destination.subspan(length);
        } else {
            // The string must be expanded whole, since it is written from its end.
            Expand(code, m_overflow.data());
            m_waiting = std::span(m_overflow).first(length);
            destination = TakeWaiting(destination);
        }
    }
    m_cursor = cursor;
    std::ranges::fill(destination, 0);
}

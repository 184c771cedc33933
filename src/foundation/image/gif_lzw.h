#pragma once

#include <array>
#include <span>

#include "foundation/image/image_stream.h"

/// The module number that the GIF decoder's errors carry.
inline constexpr DWORD kGifDecoderModule = 38003;

/// Expands the codes of one GIF frame, which start at the stream's position, into palette indices.
class GifLzwDecoder {
public:
    GifLzwDecoder(CImageStream& stream, int minimumCodeSize);

    /// Fills the destination with the next pixels; with index 0 once the frame's data has ended.
    void DecodePixels(std::span<BYTE> destination);

private:
    static constexpr int kMaxCodeWidth = 12;
    static constexpr unsigned kTableSize = 1 << kMaxCodeWidth;
    static constexpr unsigned kNoCode = kTableSize + 2;

    /// A code's string is that of its prefix and one more pixel. Knowing the length lets it be written in place, from
    /// its end. A prefix is always an earlier entry, so no chain can be broken or endless.
    struct Entry {
        WORD prefix;
        WORD length;
        BYTE first;
        BYTE last;
    };

    /// What changes with every code. DecodePixels works on a copy, which the compiler can keep in registers.
    struct Cursor {
        const BYTE* next = nullptr;  ///< In the current sub-block.
        const BYTE* end = nullptr;
        unsigned bits = 0;
        int bitCount = 0;
        int codeWidth = 0;
        unsigned nextEntry = 0;
        unsigned previousCode = kNoCode;
    };

    void InitLzw(int minimumCodeSize);
    void ClearTable(Cursor& cursor) const;
    /// The end code too when the data ends without one.
    unsigned ReadCode(Cursor& cursor);
    /// Adds the entry that the code implies, and refuses a code that has none even then.
    void Learn(Cursor& cursor, unsigned code);
    void Expand(unsigned code, BYTE* destination) const;
    /// Gives what remains of the destination.
    std::span<BYTE> TakeWaiting(std::span<BYTE> destination);

    CImageStream& m_stream;
    int m_minimumCodeSize = 0;
    unsigned m_clearCode = 0;
    unsigned m_endCode = 0;
    bool m_ended = false;
    Cursor m_cursor;
    std::array<Entry, kTableSize> m_table;
    std::array<BYTE, kTableSize> m_overflow;  ///< For a string that passes the destination's end.
    std::span<const BYTE> m_waiting;          ///< What is left of that.
};

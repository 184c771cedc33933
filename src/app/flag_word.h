#pragma once

#include <atomic>

#include "platform/core/types.h"

/// A run of bits in a 32-bit word that holds one value of type T.
template <typename T>
struct BitField {
    unsigned first;
    unsigned count = 1;

    constexpr DWORD Mask() const { return ((DWORD{1} << count) - 1) << first; }
    constexpr T Read(DWORD word) const { return static_cast<T>((word & Mask()) >> first); }

    /// Bits of the value that do not fit are dropped.
    constexpr void Write(DWORD& word, T value) const {
        word = (word & ~Mask()) | (static_cast<DWORD>(value) << first & Mask());
    }
};

/// A word of flags and bit fields that any thread may read and change.
class FlagWord {
public:
    constexpr explicit FlagWord(DWORD value = 0) : m_word(value) {}

    DWORD Value() const { return m_word; }
    void Reset(DWORD value = 0) { m_word = value; }

    /// Whether any of the flags is set.
    bool Has(DWORD flags) const { return (m_word & flags) != 0; }
    bool HasAll(DWORD flags) const { return (m_word & flags) == flags; }

    void Set(DWORD flags) { m_word |= flags; }
    void Clear(DWORD flags) { m_word &= ~flags; }
    void Assign(DWORD flags, bool on) { on ? Set(flags) : Clear(flags); }

    /// Clears some flags and sets others in one step.
    void Change(DWORD cleared, DWORD set) {
        DWORD old = m_word;
        while (!m_word.compare_exchange_weak(old, (old & ~cleared) | set)) {
        }
    }

    template <typename T>
    T Get(BitField<T> field) const {
        return field.Read(m_word);
    }

    template <typename T>
    void Put(BitField<T> field, std::type_identity_t<T> value) {
        DWORD bits = 0;
        field.Write(bits, value);
        Change(field.Mask(), bits);
    }

private:
    std::atomic<DWORD> m_word;
};

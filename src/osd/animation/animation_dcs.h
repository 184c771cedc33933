#pragma once

#include <string_view>

#include "platform/graphics/device_context.h"

/// The two memory contexts between which an animation copies its pictures.
class AnimationDCs {
public:
    /// `owner` is the class that the log names; it must be a literal.
    explicit AnimationDCs(std::u16string_view owner) : m_owner(owner) {}

    bool Create(HWND window);
    void Destroy();

    /// Whether both exist and `hasTarget` holds. Logs the answer.
    bool ReportReady(bool hasTarget) const;

    HDC Dest() const { return m_hDestDC.Get(); }
    HDC Source() const { return m_hSourceDC.Get(); }

private:
    std::u16string_view m_owner;
    MemoryDC m_hDestDC;
    MemoryDC m_hSourceDC;
};

#pragma once

#include <string_view>

#include "platform/graphics/device_context.h"

/// The two memory contexts between which an animation copies its pictures.
class AnimationDCs {
public:
    /// The owner's own words for the log. A line about a failed deletion takes the error code.
    struct LogLines {
        std::u16string_view ready;
        std::u16string_view notReady;
        std::u16string_view sourceNotDeleted;
        std::u16string_view destNotDeleted;
    };

    explicit AnimationDCs(const LogLines& lines) : m_lines(lines) {}

    bool Create(HWND window);
    void Destroy();

    /// Whether both exist and `hasTarget` holds. Logs the answer.
    bool ReportReady(bool hasTarget) const;

    HDC Dest() const { return m_hDestDC.Get(); }
    HDC Source() const { return m_hSourceDC.Get(); }

private:
    LogLines m_lines;
    MemoryDC m_hDestDC;
    MemoryDC m_hSourceDC;
};

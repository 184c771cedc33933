/*
 * Makes and frees the pair of memory contexts modelled on a window's context, and reports whether
 * a play may use them.
 */
#include "osd/animation/animation_dcs.h"

#include "foundation/log.h"
#include "platform/core/errors.h"

bool AnimationDCs::Create(HWND window) {
    const WindowDC windowDc(window);
    if (!windowDc) {
        return false;
    }
    m_hDestDC = MemoryDC(windowDc.Get());
    m_hSourceDC = MemoryDC(windowDc.Get());
    // Only the destination decides the result here; ReportReady tests both contexts before a play
    // draws.
    if (!m_hDestDC) {
        AppLog(u"[Fatal]-CQCTAnimation::Create unsuccess");
        return false;
    }
    return true;
}

void AnimationDCs::Destroy() {
    if (!m_hSourceDC.Reset()) {
        AppLog(m_lines.sourceNotDeleted, GetLastError());
    }
    if (!m_hDestDC.Reset()) {
        AppLog(m_lines.destNotDeleted, GetLastError());
    }
}

bool AnimationDCs::ReportReady(bool hasTarget) const {
    const bool ready = hasTarget && m_hDestDC && m_hSourceDC;
    AppLog(ready ? m_lines.ready : m_lines.notReady);
    return ready;
}

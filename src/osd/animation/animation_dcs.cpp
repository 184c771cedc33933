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
    if (!m_hDestDC) {
        AppLog(u"[Fatal]-CQCTAnimation::Create unsuccess");
        return false;
    }
    return true;
}

void AnimationDCs::Destroy() {
    if (!m_hSourceDC.Reset()) {
        AppLog(u"%s::DeleteDC(m_hSourceDC) unsuccess %d", m_owner, GetLastError());
    }
    if (!m_hDestDC.Reset()) {
        AppLog(u"%s::DeleteDC(m_hDestDC) unsuccess %d", m_owner, GetLastError());
    }
}

bool AnimationDCs::ReportReady(bool hasTarget) const {
    const bool ready = hasTarget && m_hDestDC && m_hSourceDC;
    AppLog(ready ? u"%s::IsAnimationReady::  ready." : u"[Fatal] %s::IsAnimationReady:: not ready.", m_owner);
    return ready;
}

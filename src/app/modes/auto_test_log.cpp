// Reports the program's state to a test harness, which learns of each variable when it changes.

#include "app/camera_app.h"
#include "foundation/auto_test.h"
#include "platform/core/clock.h"

namespace {

struct StateVariable {
    template <typename Value>
    StateVariable(std::u16string_view variableName, Value current, bool alsoWhenZeroAtFirst = true)
        : name(variableName), value(static_cast<DWORD>(current)), inFirstReport(alsoWhenZeroAtFirst) {}

    std::u16string_view name;
    DWORD value;
    bool inFirstReport;
};

}  // namespace

void CVqCameraApp::AutoTestLog() {
    if (m_Maker.AutoTestEnable == 0) {
        return;
    }
    const DWORD start = GetTickCount();
    AppLog(u"+++AutoTestLog, Enable: %d", m_Maker.AutoTestEnable);
    const StateVariable variables[] = {
        {u"Activate", m_bActivate.load()},
        {u"CurrentMode", m_dwCurrentMode.Value()},
        {u"CurrentCaptureMode", m_dwViewState.Get(kShownType)},
        {u"SaveLocation", StorageIndex()},
        {u"CaptureSize", LOWORD(m_Preferences.nPhotoSize)},
        {u"CameraModule", ActiveCamera()},
        {u"ZoomRatio", m_Preferences.nZoomIndex},
        {u"ReviewTimer", m_Preferences.Get(pref::kReviewTimer)},
        {u"Counter", m_Preferences.nNextPhotoNumber, false},
        {u"JpegQuality", m_Preferences.chJpegQuality, false},
        {u"Brightness", m_Preferences.nEvMain},
        {u"SelfTimer", m_dwShootOptions.Get(kSelfTimer)},
        {u"WhiteBalance", m_Preferences.byWhiteBalance},
        {u"OsdShowMode", m_dwOsdShowMode},
        {u"TemplateIndex", m_Theme.nTemplateIndex},
        {u"ISO", m_Preferences.nIso},
    };

    const bool isFirstReport = m_reportedState.empty();
    m_reportedState.resize(std::size(variables));
    auto reported = m_reportedState.begin();
    for (const StateVariable& variable : variables) {
        if (std::exchange(*reported++, variable.value) != variable.value || (isFirstReport && variable.inFirstReport)) {
            AutoTestWriteStateVar(variable.name, variable.value);
        }
    }
    AppLog(u"---AutoLog Time= %d", GetTickCount() - start);
}

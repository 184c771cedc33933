// Keeps the list of picture-theme templates, and the chosen one's place in it.

#include "app/camera_app.h"
#include "app/modes/buffer_sizes.h"
#include "foundation/path_helpers.h"
#include "foundation/utility_library.h"
#include "platform/core/text.h"
#include "platform/core/thread.h"

std::optional<TemplateRules> CVqCameraApp::CurrentTemplateRules() const {
    const int index = FindCaptureModeIndex(ProfileType::Theme);
    if (!IsProfileIndex(index)) {
        return std::nullopt;
    }
    return TemplateRules{.strFolder = m_Theme.strTemplateFolder,
                         .dwSupportedSizes = m_aProfiles.at(index).SupportCaptSize[ActiveCamera()],
                         .bPortrait = IsPortraitSetting(),
                         .bOnCards = m_Preferences.Get(pref::kTemplatesOnCards),
                         .nWorkBufferBytes = SaveBufferSizeFor(ProfileType::Theme, SIZE_640x480, ActiveCamera())};
}

std::function<void()> CVqCameraApp::PlanTemplateSearch() {
    m_bTemplateSearchDone = false;
    m_bStopTemplateSearch = false;
    return [this, rules = CurrentTemplateRules(), name = LoadText(IDS_DEFAULT_TEMPLATE),
            screen = GetOrientedSize(kOsdSize)] {
        m_Templates.Clear();
        if (rules) {
            m_Templates.Search(*rules, name, screen, m_bStopTemplateSearch);
        }
        m_bTemplateSearchDone = !m_bStopTemplateSearch;
    };
}

void CVqCameraApp::StartTemplateSearch() {
    StopTemplateSearch();
    const auto SearchTemplate = [search = PlanTemplateSearch()] {
        const LogScope scope(u"Enter SearchTemplate Thread", u"Leave SearchTemplate Thread");
        search();
        return DWORD{1};
    };
    m_hTemplateSearchThread = CreateThread(SearchTemplate, ThreadStart::Suspended);
    SetThreadPriority(m_hTemplateSearchThread, THREAD_PRIORITY_NORMAL);
    ResumeThread(m_hTemplateSearchThread);
}

bool CVqCameraApp::SearchTemplates() {
    StopTemplateSearch();
    PlanTemplateSearch()();
    LocateChosenTemplate();
    return m_Templates.GetCount() > 0;
}

void CVqCameraApp::StopTemplateSearch() {
    if (const UniqueHandle thread = std::move(m_hTemplateSearchThread)) {
        SetThreadPriority(thread, THREAD_PRIORITY_NORMAL);
        WaitForSingleObject(thread, INFINITE);
        LocateChosenTemplate();
    }
}

void CVqCameraApp::LocateChosenTemplate() {
    // A list that is not complete says nothing about a template that it lacks.
    const auto atIndex = m_Templates.GetAt(m_Theme.nTemplateIndex);
    if (!m_bTemplateSearchDone || (atIndex && EqualsNoCase(atIndex->strFileName, m_Theme.strFrameFile))) {
        return;
    }
    const auto index = m_Templates.IndexOf(m_Theme.strFrameFile);
    m_Theme.nTemplateIndex = index.value_or(0);
    if (!index) {
        m_Theme.strFrameFile = LoadText(IDS_DEFAULT_TEMPLATE);
    }
}

void CVqCameraApp::AddTemplateFile(std::u16string_view path) {
    if (const auto rules = CurrentTemplateRules(); rules && EqualsNoCase(GetFolderStr(path, true), rules->strFolder)) {
        StopTemplateSearch();
        m_Templates.AddFile(path, *rules);
    }
}

void CVqCameraApp::RemoveTemplateFile(std::u16string_view path) {
    if (GetFolderStr(path, true) == m_Theme.strTemplateFolder) {
        StopTemplateSearch();
        if (m_Templates.RemoveFile(path, m_Theme.strTemplateFolder)) {
            LocateChosenTemplate();
        }
    }
}

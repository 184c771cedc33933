#include "services/upload/uploader_base.h"

#include "foundation/registry_helpers.h"

void CUploaderBase::ReadSilentMessageSetting() {
    m_bShowSilentMessage =
        ReadRegDwordOr(u"SOFTWARE\\Ombrix\\Camera\\Image\\ShowUploadSilentMsg", m_bShowSilentMessage) != 0;
}

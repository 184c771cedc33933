/*
 * Reads the operator's message rules from the registry and offers the readers as named exports of
 * two libraries.
 */
#include "platform/devices/messaging_limits.h"

#include "platform/core/registry.h"

namespace platform {
namespace {

constexpr std::u16string_view kMmsKey = u"Software\\Ombrix\\Messaging\\MMS";

DWORD GetVideoSizeLimit() {
    return RegistryGetDWORD(HKEY_LOCAL_MACHINE, kMmsKey, u"MaxMessageBytes").value_or(0);
}

HRESULT GetMenuInfo(std::vector<MmsMenuEntry>& entries) {
    const std::u16string text = RegistryGetString(HKEY_LOCAL_MACHINE, kMmsKey, u"MenuText").value_or(u"");
    // There is one entry in either case; a missing text and an empty one both leave it disabled.
    // Whatever the caller's list held is replaced.
    entries = {{.isEnabled = !text.empty(), .text = text}};
    return S_OK;
}

}  // namespace

std::vector<Export> CameraUtilityExports() {
    return {{"mmsGetMOVideoSizeLimit", &GetVideoSizeLimit}};
}

std::vector<Export> MmsLimitExports() {
    return {{"getMMSCtxMenuInfo", &GetMenuInfo}};
}

}  // namespace platform

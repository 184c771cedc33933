#include "companions/roles.h"

#include "foundation/path_helpers.h"
#include "platform/core/text.h"
#include "platform/devices/companion_programs.h"
#include "platform/devices/contacts.h"
#include "platform/devices/desktop_handover.h"
#include "platform/window/message_box.h"

namespace {

void View(std::u16string_view path) {
    if (!path.empty()) {
        platform::OpenOnDesktop(path);
    }
}

/// The album is told no path, and shows everything.
void ViewAlbum(std::u16string_view) {
    platform::OpenOnDesktop(SHGetSpecialFolderPath(CSIDL_PERSONAL));
}

void ViewHelp(std::u16string_view) {
    platform::OpenOnDesktop(u"\\Windows\\camera.htm");
}

void ComposeEmail(std::u16string_view attachment) {
    if (!attachment.empty()) {
        platform::MailOnDesktop(attachment);
    }
}

bool SetPicture(CEOID contact, std::span<const BYTE> picture) {
    ComPtr<IPOutlookApp> application;
    ComPtr<IUnknown> object;
    ComPtr<IItem> item;
    ComPtr<IStream> stream;
    return SUCCEEDED(CoCreateInstance(CLSID_Application, application)) && SUCCEEDED(application->Logon()) &&
           SUCCEEDED(application->GetItemFromOid(contact, object)) && SUCCEEDED(object.As(item)) &&
           SUCCEEDED(item->OpenProperty(PIMPR_PICTURE, GENERIC_WRITE, stream)) && SUCCEEDED(stream->Write(picture)) &&
           SUCCEEDED(stream->Commit()) && SUCCEEDED(item->Save());
}

/// The stand-in has no screen to ask on, so it takes the first contact without a picture, or else the last.
void AssignToContact(std::u16string_view path) {
    std::optional<CEOID> chosen;
    for (const platform::Contact& contact : platform::ListContacts()) {
        chosen = contact.id;
        if (!PathExists(platform::ContactPicturePath(contact.id))) {
            break;
        }
    }
    const auto picture = platform::ReadWholeFile(path);
    if (!chosen || !picture || !SetPicture(*chosen, *picture)) {
        MessageBeep(MB_ICONWARNING);
    }
}

constexpr Role kRoles[] = {
    {kPictureViewer, View},
    {kVideoPlayer, View},
    {kMediaPlayer, View},
    {kAlbum, ViewAlbum},
    {kHelpViewer, ViewHelp},
    {kEmailComposer, ComposeEmail, kInboxClass},
    {kMmsComposer, nullptr, kInboxClass},
    {kContactAgent, AssignToContact},
    {kTaskManager, nullptr, platform::kDialogClass, u"Task Manager"},
};

}  // namespace

Role RoleOf(std::u16string_view program) {
    for (const Role& role : kRoles) {
        if (EqualsNoCase(GetFileNameStr(role.program), GetFileNameStr(program))) {
            return role;
        }
    }
    return {};
}

std::u16string_view PathInCommandLine(std::u16string_view commandLine) {
    const std::u16string_view fromPath = commandLine.substr(std::min(commandLine.find(u'\\'), commandLine.size()));
    return fromPath.substr(0, fromPath.find(u'"'));
}

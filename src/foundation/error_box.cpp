#include "foundation/error_box.h"

#include "foundation/utility_library.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"

namespace {

constexpr std::size_t kMaxPieceLength = 255;
constexpr std::size_t kMaxMessageLength = 1023;

}  // namespace

std::u16string ComposeErrorBoxText(const ErrorBoxText& text, std::span<const FormatArgument> arguments) {
    std::u16string format = LoadErrorText(text.textId).substr(0, kMaxPieceLength);
    if (const std::u16string second = text.secondTextId != 0 ? LoadText(text.secondTextId) : u""; !second.empty()) {
        format.append(u"\n").append(second, 0, kMaxPieceLength);
    }
    std::u16string message = FormatList(format, arguments);
    if (text.origin.module != 0) {
        message += Format(u"\n%lu:%lu:%lu", text.origin.module, text.origin.place, text.origin.subPlace);
    }
    if (text.error != nullptr) {
        message.append(u"\n").append(text.error->GetErrorMessage(kMaxPieceLength + 1));
    }
    return message.substr(0, kMaxMessageLength);
}

UINT ErrorBoxStyle(UINT style) {
    if ((style & MB_TYPEMASK) == MB_ABORTRETRYIGNORE) {
        return (style & ~MB_TYPEMASK) | MB_RETRYCANCEL;
    }
    return style == 0 ? MB_ICONWARNING : style;
}

int ShowErrorMessageBox(HWND owner, const ErrorBoxText& text, UINT style, std::span<const FormatArgument> arguments) {
    return MessageBox(IsWindow(owner) ? owner : GetActiveWindow(), ComposeErrorBoxText(text, arguments),
                      GetUtilLibGlobals().caption, ErrorBoxStyle(style));
}

// The base library's message box for errors.
#pragma once

#include <array>
#include <span>
#include <string>

#include "foundation/error.h"

/// What an error box says.
struct ErrorBoxText {
    UINT textId = 0;
    UINT secondTextId = 0;  ///< For a second line; 0 for none.
    ErrorOrigin origin;     ///< Shown, without its extra number, when it names a module.
    const CError* error = nullptr;
};

/// The two texts, as one format for the arguments, then the numbers and the error's own message.
std::u16string ComposeErrorBoxText(const ErrorBoxText& text, std::span<const FormatArgument> arguments = {});

/// No style means a warning, and abort-retry-ignore becomes retry-cancel.
UINT ErrorBoxStyle(UINT style);

/// Gives the box's result. Without a valid owner the box belongs to the active window.
int ShowErrorMessageBox(HWND owner, const ErrorBoxText& text, UINT style = 0,
                        std::span<const FormatArgument> arguments = {});

// The programs and libraries that have registered to be sent a capture, and the menus that offer them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/capture_codes.h"
#include "osd/message_box/message_box.h"

struct SendCommandEntry {
    std::u16string AgentName;    ///< The file name of a program or library, in lower case.
    std::u16string CommandName;  ///< For the menu.
    std::u16string ModuleName;   ///< For error texts; may be empty.
    UINT commandId = 0;          ///< What the last menu gave it; 0 for a target that the camera serves by itself.

    bool IsProgram() const { return AgentName.find(u".exe") != std::u16string::npos; }
};

/// What a library target is handed. The bytes are fixed.
struct SendTargetRecord {
    WCHAR szPath[MAX_PATH];
    ProfileType nCaptureType;
};
static_assert(sizeof(SendTargetRecord) == 524);

/// A library target's export "AssignToAgent".
using AssignToAgentFunction = void(const SendTargetRecord& record);

enum class SendMenuKind {
    Picture,
    Clip,
    AfterCapture,  ///< The reminder to share a picture that has just been taken.
};

/// In the order of their CommandOrder. Entries that are incomplete, disabled or whose place is taken are left out.
std::vector<SendCommandEntry> LoadSendCommands(bool clips, bool offerFavourites);

struct SendMenuOptions {
    SendMenuKind kind = SendMenuKind::Picture;
    bool upload = false;
    bool liteUpload = false;
    std::u16string mmsText;  ///< Empty when there is no MMS.
};

/// Stores the ids in the targets. Nothing when there is no target, or there are too many.
std::optional<std::vector<MsgBoxChoice>> BuildSendMenu(std::span<SendCommandEntry> targets,
                                                       const SendMenuOptions& options);

std::u16string BuildSendCommandLine(std::u16string_view agentName, std::u16string_view path, ProfileType type);

/// Gives the file to a library target, which is loaded for the call only. False when the library or its export is
/// missing.
bool HandToLibrary(std::u16string_view libraryName, std::u16string_view path, ProfileType type);

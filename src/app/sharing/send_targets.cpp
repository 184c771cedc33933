/*
 * Reads the registered send targets from the registry, builds the send menu from them and hands a
 * capture to the chosen one. LoadSendCommands sorts the valid entries into a short list, and
 * BuildSendMenu turns that list into rows while writing a command id into each target that needs
 * one. Those ids are the link back from a chosen row to its target, so the same list has to be
 * kept between building the menu and acting on the choice. Agent names are lowered on loading, and
 * the later comparisons work on that form.
 */
#include "app/sharing/send_targets.h"

#include <array>

#include "app/sharing/osd_dialog.h"
#include "foundation/registry_helpers.h"
#include "foundation/string_ids.h"
#include "foundation/utility_library.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/core/module.h"
#include "platform/core/text.h"
#include "platform/devices/companion_programs.h"
#include "platform/window/system_info.h"

namespace {

// Bounds both the order a target may have, 0 to 5, and the number of registry keys examined.
constexpr DWORD kTargetSlots = 6;
constexpr std::size_t kMenuRows = 5;

/// Only this spelling is subject to the favourites service's switch.
constexpr std::u16string_view kRegisteredFavouritesTool = u"TarnvexSCIcon.exe";

/// The id of a row whose target takes the next free one.
constexpr UINT kNextFreeId = 0;

// The order matters only while the list is being sorted, so it is kept beside the entry and
// dropped afterwards.
struct PlacedEntry {
    DWORD order = 0;
    SendCommandEntry entry;
};

std::optional<PlacedEntry> ReadTarget(const RegKey& key, bool offerFavourites) {
    PlacedEntry placed;
    SendCommandEntry& entry = placed.entry;
    DWORD enable = 0;
    // All four values are required. The command name depends on the language of the user
    // interface: for 0x0409 the value read is CommandName_0409, and a target without a name in the
    // current language is left out.
    const bool complete =
        QueryRegString(key, u"AgentName", entry.AgentName, MAX_PATH) &&
        QueryRegString(key, Format(u"CommandName_%04x", GetUserDefaultUILanguage()), entry.CommandName, MAX_PATH) &&
        QueryRegDword(key, u"CommandOrder", placed.order) && QueryRegDword(key, u"Enable", enable);
    // The spelling is compared before the name is lowered. Afterwards the mixed-case constant
    // could no longer match, and the switch would have no effect.
    if (!complete || (entry.AgentName == kRegisteredFavouritesTool && !offerFavourites)) {
        return std::nullopt;
    }
    // Optional, so its result is not looked at. The name serves for the message shown when the
    // target cannot be started.
    QueryRegString(key, u"ModuleName", entry.ModuleName, MAX_PATH);
    entry.AgentName = ToLower(entry.AgentName);
    const bool isModule = entry.IsProgram() || entry.AgentName.find(u".dll") != std::u16string::npos;
    // The check of the order also protects LoadSendCommands, which uses it as an index into its
    // slots.
    if (!isModule || placed.order >= kTargetSlots || entry.CommandName.empty() || enable == 0) {
        return std::nullopt;
    }
    return placed;
}

using Row = std::optional<MsgBoxChoice>;

Row RowIf(bool offered, std::u16string text, UINT id) {
    return offered ? Row({.text = std::move(text), .id = id}) : std::nullopt;
}

Row NamedRow(UINT textId, std::u16string_view otherwise) {
    const std::u16string text = LoadText(textId);
    // The built-in wording stands in when the resources have no text for this id.
    return RowIf(true, text.empty() ? std::u16string(otherwise) : text, kNextFreeId);
}

Row RegisteredRow(const SendCommandEntry& target, const SendMenuOptions& options) {
    // Targets without special treatment disappear only when uploading and its light form are both
    // switched on.
    return RowIf(!(options.upload && options.liteUpload), target.CommandName, kNextFreeId);
}

Row PictureRow(const SendCommandEntry& target, const SendMenuOptions& options) {
    const std::u16string& agent = target.AgentName;
    // Menus that are neither for pictures nor for clips also come through here. In those the
    // favourites tool gets an ordinary row under its registered name.
    if (agent == kFavouritesTool && options.kind == SendMenuKind::Picture) {
        return NamedRow(IDS_SEND_FAVOURITE_ICON, u"Set as Tarnvex icon");
    }
    if (agent == kOperatorUploader) {
        return RowIf(options.upload && !options.liteUpload, {}, UPLOAD_TO_OPERATOR);
    }
    if (agent == kGeneralUploader) {
        // The light service takes over this row: the id stays the same and only the text changes.
        return RowIf(options.upload, LoadText(options.liteUpload ? IDS_SEND_LITE_UPLOAD : IDS_SEND_GENERAL_UPLOAD),
                     UPLOAD_TO_DEFAULT);
    }
    if (agent == kSocialUploader) {
        return RowIf(options.upload, LoadText(IDS_SEND_SOCIAL_UPLOAD), UPLOAD_PICTURE_TASK);
    }
    if (agent == kLocationDiaryEngine) {
        return NamedRow(IDS_SEND_LOCATION_DIARY, u"Save to Strivel");
    }
    return RegisteredRow(target, options);
}

Row ClipRow(const SendCommandEntry& target, const SendMenuOptions& options) {
    const std::u16string& agent = target.AgentName;
    if (agent == kOperatorUploader) {
        // For clips the roles are reversed. The light service uses the operator's row, and the
        // general uploader below is the one that gives way.
        return RowIf(options.upload, LoadText(options.liteUpload ? IDS_SEND_LITE_UPLOAD : IDS_SEND_OPERATOR_UPLOAD),
                     UPLOAD_TO_OPERATOR);
    }
    if (agent == kGeneralUploader) {
        return RowIf(options.upload && !options.liteUpload, LoadText(IDS_SEND_GENERAL_UPLOAD), UPLOAD_TO_DEFAULT);
    }
    if (agent == kVideoUploader) {
        return RowIf(options.upload, LoadText(IDS_SEND_VIDEO_UPLOAD), UPLOAD_CLIP_TASK);
    }
    return RegisteredRow(target, options);
}

Row RowOf(const SendCommandEntry& target, const SendMenuOptions& options) {
    // E-mail and MMS are settled before the kinds part, as they are the same in both menus. MMS
    // appears only when there is a text for its row.
    if (target.AgentName == kEmailComposer) {
        return RowIf(true, LoadText(IDS_SEND_EMAIL), SEND_EMAIL);
    }
    if (target.AgentName == kMmsComposer) {
        return RowIf(!options.mmsText.empty(), options.mmsText, SEND_MMS);
    }
    return options.kind == SendMenuKind::Clip ? ClipRow(target, options) : PictureRow(target, options);
}

}  // namespace

std::vector<SendCommandEntry> LoadSendCommands(bool clips, bool offerFavourites) {
    const RegKey list =
        OpenRegKey(clips ? u"Software\\Ombrix\\Camera\\SendCommand_Video" : u"Software\\Ombrix\\Camera\\SendCommand");
    // One slot for each order, so the position in the array does the sorting.
    std::array<std::optional<SendCommandEntry>, kTargetSlots> slots;
    std::u16string name;
    // Keys that turn out to be invalid count towards the six as well, and the first failed read
    // ends the search.
    for (DWORD index = 0; index < kTargetSlots && RegEnumKeyEx(list, index, name) == ERROR_SUCCESS; ++index) {
        // When two keys claim the same order, the one enumerated first keeps the slot.
        if (auto placed = ReadTarget(list.Below(name), offerFavourites); placed && !slots[placed->order]) {
            slots[placed->order] = std::move(placed->entry);
        }
    }
    std::vector<SendCommandEntry> targets;
    // Closes the gaps: targets in slots 0, 2 and 5 come out as the first, second and third.
    for (auto& slot : slots) {
        if (slot) {
            targets.push_back(std::move(*slot));
        }
    }
    return targets;
}

std::optional<std::vector<MsgBoxChoice>> BuildSendMenu(std::span<SendCommandEntry> targets,
                                                       const SendMenuOptions& options) {
    // The light upload service hides the operator's uploader from pictures, which makes room for one more.
    const bool roomForAll = options.liteUpload && options.kind != SendMenuKind::Clip;
    // Too many targets mean no menu at all, not a shortened one. Six are accepted for pictures
    // with the light service, while the same six give nothing for clips.
    if (targets.empty() || targets.size() > (roomForAll ? kTargetSlots : kMenuRows)) {
        return std::nullopt;
    }
    std::vector<MsgBoxChoice> rows;
    UINT nextId = SEND_TARGET_FIRST;
    for (SendCommandEntry& target : targets) {
        // Clears the id of an earlier menu, so that a target without a row this time cannot be
        // found by it.
        target.commandId = 0;
        if (Row row = RowOf(target, options); row && rows.size() < kMenuRows) {
            if (row->id == kNextFreeId) {
                // Only rows without a fixed id use up a number. With e-mail, A, MMS and B in the
                // list, A gets SEND_TARGET_FIRST and B the next one.
                row->id = target.commandId = nextId++;
            }
            rows.push_back(std::move(*row));
        }
    }
    return rows;
}

std::u16string BuildSendCommandLine(std::u16string_view agentName, std::u16string_view path, ProfileType type) {
    if (agentName == kFavouritesTool) {
        return Format(u"-cam:%s", path);
    }
    if (agentName == kLocationDiaryEngine) {
        return Format(u"-from:Camera -task:create_record -photo:\"%s\"", path);
    }
    // The quotes keep a path with spaces together as one argument. The capture type follows as a
    // number.
    return Format(u"\"%s\" \"%d\"", path, type);
}

bool HandToLibrary(std::u16string_view libraryName, std::u16string_view path, ProfileType type) {
    const UniqueModule library(LoadLibrary(libraryName));
    const auto assign = library ? GetProcAddress<AssignToAgentFunction>(library.Get(), "AssignToAgent") : nullptr;
    // Covers both a library that cannot be loaded and one that lacks the function.
    if (assign == nullptr) {
        return false;
    }
    SendTargetRecord record{.szPath = {}, .nCaptureType = type};
    CopyText(record.szPath, path);
    // The library must still be loaded during this call, which is why its owner lives until the
    // end of the function. The true that follows says that the target was called, not what it made
    // of the capture.
    assign(record);
    return true;
}

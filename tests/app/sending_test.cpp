#include <gmock/gmock.h>

#include "app/sharing/contact_picture.h"
#include "app/sharing/send_targets.h"
#include "app/sharing/smaller_copy.h"
#include "foundation/registry_helpers.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/core/module.h"
#include "platform/core/text.h"
#include "platform/devices/companion_programs.h"
#include "support/device_bench.h"

namespace {

using testing::ElementsAre;

constexpr std::u16string_view kPictureList = u"Software\\Ombrix\\Camera\\SendCommand";

void Register(std::u16string_view name, std::u16string_view agent, DWORD order, DWORD enable = 1) {
    const RegKey key = CreateRegKey(Format(u"%s\\%s", kPictureList, name));
    ASSERT_TRUE(SetRegString(key, u"AgentName", agent) && SetRegString(key, u"CommandName_0409", name) &&
                SetRegDword(key, u"CommandOrder", order) && SetRegDword(key, u"Enable", enable));
}

std::vector<std::string> LoadedAgents(bool offerFavourites) {
    std::vector<std::string> agents;
    for (const SendCommandEntry& target : LoadSendCommands(false, offerFavourites)) {
        agents.push_back(ToUtf8(target.AgentName));
    }
    return agents;
}

/// Empty when no menu is offered.
std::vector<UINT> MenuIds(std::initializer_list<std::u16string_view> agents, const SendMenuOptions& options) {
    std::vector<SendCommandEntry> targets;
    for (const std::u16string_view agent : agents) {
        targets.push_back({.AgentName = std::u16string(agent), .CommandName = u"Send"});
    }
    std::vector<UINT> ids;
    for (const MsgBoxChoice& row : BuildSendMenu(targets, options).value_or(std::vector<MsgBoxChoice>())) {
        ids.push_back(row.id);
    }
    return ids;
}

TEST(SendTargets, AreLoadedInTheirOrderWithoutTheUnusable) {
    RegDeleteKey(HKEY_LOCAL_MACHINE, kPictureList);
    Register(u"A", u"Late.DLL", 2);
    Register(u"B", u"taken.exe", 2);
    Register(u"C", u"first.exe", 0);
    Register(u"D", u"nomodule", 1);
    Register(u"E", u"off.exe", 3, 0);
    Register(u"F", u"TarnvexSCIcon.exe", 5);
    Register(u"G", u"seventh.exe", 4);
    EXPECT_THAT(LoadedAgents(false), ElementsAre("first.exe", "late.dll"));
    EXPECT_THAT(LoadedAgents(true), ElementsAre("first.exe", "late.dll", "tarnvexscicon.exe"));
}

TEST(SendTargets, TheMenuFollowsTheUploadSettings) {
    const SendMenuOptions plain{.mmsText = u"MMS"};
    const SendMenuOptions upload{.upload = true};
    const SendMenuOptions lite{.upload = true, .liteUpload = true, .mmsText = u"MMS"};
    const SendMenuOptions clips{.kind = SendMenuKind::Clip, .upload = true};
    const auto all = {kMmsComposer, kOperatorUploader, kGeneralUploader, kSocialUploader, kVideoUploader};
    EXPECT_THAT(MenuIds(all, plain), ElementsAre(4000, 4003));
    EXPECT_THAT(MenuIds(all, upload), ElementsAre(4155, 4156, 4157, 4003));
    EXPECT_THAT(MenuIds(all, lite), ElementsAre(4000, 4156, 4157));
    EXPECT_THAT(MenuIds(all, clips), ElementsAre(4155, 4156, 4003, 4158));

    const auto six = {kEmailComposer,  kMmsComposer,    kGeneralUploader,
                      kSocialUploader, kFavouritesTool, kLocationDiaryEngine};
    EXPECT_THAT(MenuIds(six, upload), ElementsAre());
    EXPECT_THAT(MenuIds(six, lite), ElementsAre(4002, 4000, 4156, 4157, 4003));
}

TEST(SendTargets, TwoToolsHaveCommandLinesOfTheirOwn) {
    const auto line = [](std::u16string_view agent) {
        return ToUtf8(BuildSendCommandLine(agent, u"\\a b.jpg", ProfileType::Burst));
    };
    EXPECT_EQ(line(kFavouritesTool), R"(-cam:\a b.jpg)");
    EXPECT_EQ(line(kLocationDiaryEngine), R"(-from:Camera -task:create_record -photo:"\a b.jpg")");
    EXPECT_EQ(line(u"other.exe"), R"("\a b.jpg" "6")");
}

/// What the library target below was handed.
std::vector<std::pair<std::string, ProfileType>> g_assigned;

void AssignToAgent(const SendTargetRecord& record) {
    g_assigned.emplace_back(ToUtf8(TextIn(record.szPath)), record.nCaptureType);
}

TEST(SendTargets, ALibraryIsHandedThePathAndTheProfileType) {
    const platform::LibraryRegistration target(u"frame.dll", [] {
        return std::vector<platform::Export>{{"AssignToAgent", &AssignToAgent}};
    });
    const platform::LibraryRegistration withoutExport(u"other.dll", [] { return std::vector<platform::Export>(); });
    test::PutFile(u"\\Windows\\frame.dll", "");
    test::PutFile(u"\\Windows\\other.dll", "");

    EXPECT_TRUE(HandToLibrary(u"frame.dll", u"\\My Documents\\IMAG0001.jpg", ProfileType::Theme));
    EXPECT_FALSE(HandToLibrary(u"other.dll", u"\\My Documents\\IMAG0001.jpg", ProfileType::Photo));
    EXPECT_FALSE(HandToLibrary(u"missing.dll", u"\\My Documents\\IMAG0001.jpg", ProfileType::Photo));
    EXPECT_THAT(g_assigned,
                ElementsAre(std::pair<std::string, ProfileType>(R"(\My Documents\IMAG0001.jpg)", ProfileType::Theme)));
}

TEST(SmallerCopy, KeepsItsShapeAndIsNeverEnlarged) {
    const std::pair<SIZE, SIZE> cases[] = {{{2592, 1944}, {640, 480}}, {{2592, 1552}, {640, 384}},
                                           {{1200, 1600}, {640, 480}}, {{640, 480}, {320, 240}},
                                           {{320, 240}, {320, 240}},   {{160, 120}, {160, 120}}};
    for (const auto& [photo, copy] : cases) {
        EXPECT_EQ(SmallerCopySize(photo), copy) << photo.cx << " x " << photo.cy;
    }
}

TEST(ContactPicture, IsWrittenExactlyOrNotAtAll) {
    constexpr std::u16string_view kFace = u"\\My Documents\\face.jpg";
    test::PutFile(kFace, "seven b");
    EXPECT_EQ(CamGFunc::ChooseContactAndSetPicture(nullptr, u"", false), HRESULT{ERROR_INVALID_PARAMETER});
    EXPECT_EQ(CamGFunc::SetContactPicture(2, u"\\missing.jpg", false), HRESULT{ERROR_OPEN_FAILED});
    EXPECT_EQ(CamGFunc::SetContactPicture(2, kFace, true), kOnlyChecked);
    EXPECT_TRUE(FAILED(CamGFunc::SetContactPicture(99, kFace, false)));
    EXPECT_EQ(test::ContentsOf(platform::ContactPicturePath(2)), "");

    EXPECT_EQ(CamGFunc::SetContactPicture(2, kFace, false), S_OK);
    EXPECT_EQ(test::ContentsOf(platform::ContactPicturePath(2)), "seven b");
}

}  // namespace

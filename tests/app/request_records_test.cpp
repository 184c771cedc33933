#include "app/sharing/request_records.h"

#include <gmock/gmock.h>

#include <cstring>

#include "platform/core/bytes.h"
#include "platform/core/text.h"

namespace {

using testing::ElementsAre;

CAPTUREREQUIRE RequestFor(ProfileType type) {
    CAPTUREREQUIRE request{};
    request.nDestinationMode = static_cast<DWORD>(type);
    request.nFileType = IsRecordingType(type) ? FORMAT_3GP : FORMAT_JPEG;
    return request;
}

std::vector<DWORD> WordsOf(const Reply& reply, std::size_t count) {
    std::vector<DWORD> words(count);
    std::memcpy(words.data(), reply.bytes.data(), std::min(reply.bytes.size(), count * sizeof(DWORD)));
    return words;
}

TEST(RequestRecords, OnlyThreeSizesAreTakenAndTheirTextsAreCut) {
    const std::vector<BYTE> bytes(1605, 'x');
    const auto parse = [&](DWORD dwData, std::size_t size) { return ParseRequest(dwData, {bytes.data(), size}); };
    for (const auto& [dwData, size] :
         {std::pair{47000, 549}, {47000, 556}, {47003, 548}, {47003, 1000}, {47001, 548}}) {
        EXPECT_FALSE(parse(dwData, size)) << dwData << " " << size;
    }

    const CAPTUREREQUIRE first = parse(47000, 548).value().block;
    EXPECT_THAT((std::array{first.cbSize, first.dwAllowChangeParams, first.dwCaptureFlag}), ElementsAre(548, 14, 0));
    EXPECT_EQ(TextIn(first.szSaveFolder).size(), 259U);

    const CAPTUREREQUIRE shortForm = parse(47003, 556).value().block;
    EXPECT_EQ(shortForm.dwCaptureFlag, 25U);
    EXPECT_EQ(shortForm.bJpegQuality, 1);
    EXPECT_TRUE(TextIn(shortForm.szCameraTitle).empty());

    const CAPTUREREQUIRE longForm = parse(47003, 1604).value().block;
    EXPECT_EQ(TextIn(longForm.szCameraTitle).size(), 259U);
    EXPECT_EQ(TextIn(longForm.szFilename).size(), 259U);
}

TEST(RequestRecords, WhatCannotBeServedIsInvalid) {
    using Change = void (*)(CAPTUREREQUIRE&);
    const std::tuple<ProfileType, Change, bool> cases[] = {
        {ProfileType::Photo, [](auto& r) { CopyText(r.szFilename, u"me.jpg"); }, true},
        {ProfileType::Photo, [](auto& r) { r.nDataType = 4; }, true},
        {ProfileType{77}, [](auto& r) { r.nFileType = 0; }, true},
        {ProfileType::Photo, [](auto& r) { r.nOrientation = 1; }, false},
        {ProfileType::Photo, [](auto& r) { r.nDataType = 3; }, false},
        {ProfileType::Photo, [](auto& r) { r.dwVideoLimitSize = 1; }, false},
        {ProfileType::Photo, [](auto& r) { r.nFileType = FORMAT_BMP; }, false},
        {ProfileType::Burst, [](auto& r) { CopyText(r.szFilename, u"..\\me.jpg"); }, false},
        {ProfileType::Photo, [](auto& r) { CopyText(r.szFilename, u"m\"e.jpg"); }, false},
        {ProfileType::Photo,
         [](auto& r) {
             CopyText(r.szSaveFolder, std::u16string(253, u'f'));
             CopyText(r.szFilename, u"me.jpg");
         },
         false},
        {ProfileType::Video, [](auto& r) { r.nDataType = 4; }, false},
        {ProfileType::Video, [](auto& r) { r.nFileType = FORMAT_JPEG; }, false},
        {ProfileType::Video, [](auto& r) { r.dwVideoLimitSize = 3071; }, true},
        {ProfileType::Video, [](auto& r) { r.dwVideoLimitSize = 3071, r.dwCaptureFlag = 8; }, false},
        {ProfileType::Video, [](auto& r) { r.dwVideoLimitSize = 3072, r.dwCaptureFlag = 8; }, true},
    };
    for (int index = 0; const auto& [type, change, valid] : cases) {
        CAPTUREREQUIRE request = RequestFor(type);
        change(request);
        EXPECT_EQ(CheckRequireParameter(request), valid) << "case " << index;
        ++index;
    }
}

TEST(RequestRecords, SizesAndContainersThatAreNotOfferedAreReplaced) {
    for (const auto& [type, wanted, served] : {std::tuple{ProfileType::Photo, 32U, 64U},
                                               {ProfileType::Photo, 512, 512},
                                               {ProfileType::Photo, 0xFFFF, 4},
                                               {ProfileType::Video, 16, 8},
                                               {ProfileType::Video, 2, 2}}) {
        CAPTUREREQUIRE request = RequestFor(type);
        request.nResolution = wanted;
        EXPECT_TRUE(CheckRequireParameter(request));
        EXPECT_EQ(request.nResolution, served) << wanted;
    }
    EXPECT_EQ(ChooseRequestedContainer(FORMAT_AVI, FORMAT_MP4 | FORMAT_3GP), VideoFormat::Mp4);
    EXPECT_EQ(ChooseRequestedContainer(FORMAT_MESSAGING, FORMAT_MP4 | FORMAT_MESSAGING), VideoFormat::Messaging);
    EXPECT_EQ(ChooseRequestedContainer(FORMAT_MP4, 0), VideoFormat::Avi);
}

TEST(RequestRecords, TheOperatorsLimitIsASizeAndRaisesNoSmallerOne) {
    for (const auto& [limit, flag, served, servedFlag] : {std::array<DWORD, 4>{50000, 8, 50000, 8},
                                                          {200000, 8, 97280, 8},
                                                          {0, 0, 97280, 8},
                                                          {30, 0, 30, 0},
                                                          {600, 0, 97280, 8}}) {
        CAPTUREREQUIRE request = RequestFor(ProfileType::MmsVideo);
        request.dwVideoLimitSize = limit;
        request.dwCaptureFlag = flag;
        LimitMmsRequest(request, 95);
        EXPECT_EQ(std::pair(request.dwVideoLimitSize, request.dwCaptureFlag), std::pair(served, servedFlag)) << limit;
    }
}

TEST(RequestRecords, ALargePictureIsReportedAs640x480AndOnlyAPathIsDelivered) {
    ReceivedRequest request{RequestKind::LongForm2, RequestFor(ProfileType::Photo)};
    request.block.nOrientation = 2;
    CaptureResult result;
    result.path = u"\\a.jpg";
    result.profile.CaptSize[CameraModule::Main] = SIZE_1600x1200;
    EXPECT_THAT(WordsOf(MakeSuccessReply(request, result), 8), ElementsAre(552, 0, 14, 0, 2, 2, 64, 0));

    request.block.nDataType = 4;
    std::vector<BYTE> failure(552);
    failure[4] = 6;
    EXPECT_EQ(MakeSuccessReply(request, result).bytes, failure);
}

}  // namespace

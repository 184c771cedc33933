/*
 * Checks how saved pictures and clips get their folder and file numbers by putting files and index
 * contents on the device, asking for a path and comparing both the path and the index that is
 * left. The index file holds a folder number and the next file number, so {100, 2} means that
 * 100MEDIA gets number 2 next. NextPath makes a new manager for each call, so what carries over
 * from one call to the next must lie outside the object. The tests expect to start without
 * pictures or an index. The last ones check the storage list and the two helpers that name files
 * and dated folders from a counter.
 */
#include "capture/storage/dcf_manager.h"

#include <gmock/gmock.h>

#include <cstring>

#include "capture/storage/media_names.h"
#include "capture/storage/storage_list.h"
#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "foundation/storage_cards.h"
#include "platform/core/bytes.h"
#include "platform/core/hardware.h"
#include "platform/core/text.h"

namespace {

const std::u16string kPictures = u"\\My Documents\\My Pictures";
const std::u16string kIndexPath = kPictures + u"\\OmbrixIndexInfo.ini";
constexpr int kCard = 1;

// Makes the parent folder first, so a test may name a path in a folder that does not exist yet. A
// failed ASSERT here leaves only this helper: it is recorded as a failure, but the calling test
// goes on.
void Store(const std::u16string& path, std::span<const BYTE> bytes = BytesOfText("picture")) {
    ASSERT_TRUE(CamGFunc::CreateFolderPath(GetFolderStr(path, true)));
    ASSERT_TRUE(platform::WriteWholeFile(path, bytes));
}

DcfIndex StoredIndex() {
    const auto bytes = platform::ReadWholeFile(kIndexPath).value();
    DcfIndex index{0, 0};
    // The smaller of the two sizes is copied, so a short file leaves zeros in the index and words
    // beyond the first two are ignored.
    std::memcpy(&index, bytes.data(), std::min(bytes.size(), sizeof index));
    return index;
}

/// Empty on failure.
std::string NextPath(int storage = kMainMemoryStorage, DcfMediaType type = DCF_IMAGE, DWORD format = FORMAT_JPEG,
                     std::u16string_view prefix = {}) {
    std::u16string path;
    const DcfResult result = CDCFManager().GetDCFSavePath(path, storage, type, format, prefix);
    // Result and path must agree: the path starts empty, gets filled on DCF_OK and stays empty on
    // any other result.
    EXPECT_EQ(result == DCF_OK, !path.empty());
    return ToUtf8(path);
}

std::string InPictures(const std::string& name) {
    return ToUtf8(kPictures) + "\\" + name;
}

TEST(Dcf, ANewPhoneStartsAtTheFirstNumberWithAHiddenIndex) {
    CDCFManager dcf;
    std::u16string path;
    ASSERT_EQ(dcf.GetDCFSavePath(path, kMainMemoryStorage, DCF_IMAGE, FORMAT_JPEG), DCF_OK);

    EXPECT_EQ(path, kPictures + u"\\100MEDIA\\IMAG0001.jpg");
    EXPECT_EQ(dcf.GetFolderPath(), kPictures + u"\\100MEDIA");
    EXPECT_TRUE(PathExists(dcf.GetFolderPath()));
    // The index keeps the number to give next, not the last one given: after IMAG0001 it holds 2.
    EXPECT_EQ(StoredIndex(), (DcfIndex{100, 2}));
    EXPECT_TRUE(GetFileAttributes(kIndexPath).value() & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(dcf.GetNextFileIndex(kMainMemoryStorage, DCF_IMAGE), 2);
    // In main memory pictures and videos are counted apart, so the picture just named leaves the
    // video number at 1.
    EXPECT_EQ(dcf.GetNextFileIndex(kMainMemoryStorage, DCF_VIDEO), 1);
}

TEST(Dcf, NumbersCrossFoldersAndDeletingTheLastFileGivesItsNumberBack) {
    // Each row gives the index before, the name it leads to and the index after. Number 500 still
    // fits in folder 100, while 501 opens folder 101, as 9501 opens 999. After 9999 the folder
    // goes up and the number returns to 1, so {120, 9999} becomes {121, 1}. Folder 999 has no
    // successor, so there the number goes to 10000 instead.
    const struct {
        DcfIndex before;
        const char* name;
        DcfIndex after;
    } cases[] = {
        {{100, 500}, "100MEDIA\\IMAG0500.jpg", {100, 501}},    {{100, 501}, "101MEDIA\\IMAG0501.jpg", {101, 502}},
        {{120, 9999}, "120MEDIA\\IMAG9999.jpg", {121, 1}},     {{998, 9501}, "999MEDIA\\IMAG9501.jpg", {999, 9502}},
        {{999, 9999}, "999MEDIA\\IMAG9999.jpg", {999, 10000}},
    };
    for (const auto& [before, name, after] : cases) {
        SCOPED_TRACE(name);
        Store(kIndexPath, BytesOf(before));
        // False means that there are still numbers to give, even for {999, 9999}, which has just
        // one left.
        EXPECT_FALSE(CDCFManager().CheckDCFSaveFileInfo(kMainMemoryStorage, DCF_IMAGE));
        ASSERT_EQ(NextPath(), InPictures(name));
        EXPECT_EQ(StoredIndex(), after);

        const std::u16string path = ToUtf16(InPictures(name));
        // Asking for a path does not create the file, so it is stored here; RemoveFile fails on a
        // file that is missing.
        Store(path);
        EXPECT_EQ(CDCFManager().RemoveFile(path, 1), DCF_OK);
        EXPECT_FALSE(PathExists(path));
        // The step back also crosses folders: deleting 101MEDIA\\IMAG0501 turns {101, 502} into
        // {100, 501} again, not into {101, 501}.
        EXPECT_EQ(StoredIndex(), before);
    }
}

TEST(Dcf, DeletingAnEarlierOrMissingFileLeavesTheIndex) {
    const std::u16string first = ToUtf16(NextPath());
    Store(first);
    // Takes number 2, so that the first file is no longer the last one named and its removal must
    // not move the index back from 3.
    NextPath();

    EXPECT_EQ(CDCFManager().RemoveFile(first, 1), DCF_OK);
    EXPECT_EQ(CDCFManager().RemoveFile(first, 2), DCF_FAILED);
    EXPECT_EQ(StoredIndex(), (DcfIndex{100, 3}));
}

TEST(Dcf, ExhaustedNumberingGivesNoName) {
    // {999, 501} would need a folder 1000, and {999, 10000} has used up the file numbers. Both are
    // valid states that must stay as they are, not damage to be repaired.
    for (const DcfIndex index : {DcfIndex{999, 501}, DcfIndex{999, 10000}}) {
        Store(kIndexPath, BytesOf(index));
        EXPECT_TRUE(CDCFManager().CheckDCFSaveFileInfo(kMainMemoryStorage, DCF_IMAGE));
        EXPECT_EQ(NextPath(), "");
        EXPECT_EQ(CDCFManager().StartNewFolder(kMainMemoryStorage, DCF_IMAGE), DCF_FAILED);
        EXPECT_EQ(StoredIndex(), index);
    }
}

TEST(Dcf, AMissingStaleOrDamagedIndexIsRebuiltFromTheFiles) {
    Store(kPictures + u"\\100MEDIA\\IMAG0007.jpg");
    Store(kPictures + u"\\101MEDIA\\IMAG0501.jpg");
    // The date before IMAG does not hide the number: 640 counts as the highest in folder 101, so
    // the next is 641.
    Store(kPictures + u"\\101MEDIA\\20090303_IMAG0640.jpg");
    Store(kPictures + u"\\102MEDIA");  // a file, which does not count

    // In turn: a name that is already taken, half an index, an empty file, zeros, a folder above
    // 999, a number far beyond 10000 and a negative number.
    const std::vector<LONG> indexes[] = {{100, 7}, {101}, {}, {0, 0}, {1000, 5}, {999, 50000}, {101, -3}};
    // The first call runs with no index file at all; the loop then puts each bad index in its
    // place.
    EXPECT_EQ(NextPath(), InPictures("101MEDIA\\IMAG0641.jpg"));
    for (const auto& words : indexes) {
        SCOPED_TRACE(testing::PrintToString(words));
        Store(kIndexPath, {reinterpret_cast<const BYTE*>(words.data()), words.size() * sizeof(LONG)});
        EXPECT_FALSE(CDCFManager().CheckDCFSaveFileInfo(kMainMemoryStorage, DCF_IMAGE));
        // The answer is the same in each round because NextPath only hands out a name: no IMAG0641
        // is ever stored, so 640 stays the highest number found.
        EXPECT_EQ(NextPath(), InPictures("101MEDIA\\IMAG0641.jpg"));
        EXPECT_EQ(StoredIndex(), (DcfIndex{101, 642}));
    }
}

TEST(Dcf, ASoundIndexIsTrustedWithoutLookingAtTheFolders) {
    Store(kPictures + u"\\300MEDIA\\IMAG4000.jpg");
    // The third word is extra and must not make the index invalid. The index wins although folder
    // 300 holds a higher number, so the result is 0012 in folder 100.
    Store(kIndexPath, BytesOf(std::array<LONG, 3>{100, 12, 77}));

    EXPECT_EQ(NextPath(), InPictures("100MEDIA\\IMAG0012.jpg"));
}

TEST(Dcf, ANewFolderIsStartedOnlyAfterSomethingWasSaved) {
    NextPath();
    EXPECT_EQ(CDCFManager().StartNewFolder(kMainMemoryStorage, DCF_IMAGE), DCF_OK);
    // The second call succeeds but changes nothing, since no name was given in folder 101 yet.
    // Otherwise the next path would lie in 102MEDIA.
    EXPECT_EQ(CDCFManager().StartNewFolder(kMainMemoryStorage, DCF_IMAGE), DCF_OK);

    EXPECT_EQ(NextPath(), InPictures("101MEDIA\\IMAG0001.jpg"));
}

TEST(Dcf, EachStorageAndMediaTypeHasItsRoot) {
    ASSERT_TRUE(platform::SetHardware("card", "in"));
    EXPECT_EQ(NextPath(0, DCF_VIDEO, FORMAT_3G2), "\\My Documents\\My Videos\\100MEDIA\\VIDEO0001.3g2");
    EXPECT_EQ(NextPath(kCard), "\\Storage Card\\DCIM\\100MEDIA\\IMAG0001.jpg");
    // On the card pictures and videos share the DCIM folder and its numbering, so the video after
    // IMAG0001 gets 0002.
    EXPECT_EQ(NextPath(kCard, DCF_VIDEO, FORMAT_MESSAGING), "\\Storage Card\\DCIM\\100MEDIA\\VIDEO0002.3gp");
    EXPECT_EQ(NextPath(kCard, DCF_GPS_IMAGE, FORMAT_JPEG, u"GPS_"),
              "\\Storage Card\\My Documents\\GPS Photos\\100MEDIA\\GPS_IMAG0001.jpg");

    ASSERT_TRUE(platform::SetHardware("card", "protected"));
    // A card that is present but protected gives no path at all; only a missing card, below, makes
    // the pictures go to main memory.
    EXPECT_EQ(NextPath(kCard), "");

    ASSERT_TRUE(platform::SetHardware("card", "out"));
    EXPECT_EQ(NextPath(kCard), InPictures("100MEDIA\\IMAG0001.jpg"));
    EXPECT_TRUE(CamGFunc::IsOnStorageCard(u"\\storage card\\DCIM"));
    EXPECT_FALSE(CamGFunc::IsOnStorageCard(u"\\My Documents\\Storage Card"));
    // Without a card this must fail, and not make an ordinary folder with the card's name.
    EXPECT_FALSE(CamGFunc::CreateFolderPath(u"\\Storage Card\\DCIM"));
}

TEST(StorageList, ListsMainMemoryAndRealCards) {
    CStorageList storages;
    storages.Enumerate();
    EXPECT_EQ(storages.GetCount(), 1);
    // An index beyond the list gives the name of main memory.
    EXPECT_EQ(storages.GetName(3), storages.GetName(kMainMemoryStorage));

    ASSERT_TRUE(platform::SetHardware("card", "in"));
    storages.Enumerate();
    EXPECT_EQ(storages.GetName(kCard), u"Storage Card");
    EXPECT_EQ(storages.IndexOf(u"Storage Card"), kCard);
    // IndexOf compares the exact spelling, whereas IsOnStorageCard above ignores case.
    EXPECT_EQ(storages.IndexOf(u"storage card"), CStorageList::kNotFound);

    // A card whose folder is also that of the BTDisk profile is left out. The different case shows
    // that this comparison ignores case, and the count falls back to 1.
    ASSERT_TRUE(WriteRegString(u"System\\StorageManager\\Profiles\\BTDisk\\Folder", u"STORAGE CARD"));
    storages.Enumerate();
    EXPECT_EQ(storages.GetCount(), 1);
}

TEST(MediaNames, TheNextFreeNameSkipsFilesAndWrapsOnce) {
    Store(kPictures + u"\\IMAG0001.jpg");
    int counter = 1;
    EXPECT_EQ(GetNextFreeMediaName(kPictures, {.plain = true}, counter), u"IMAG0002.jpg");
    // The counter is passed by reference and ends on the number that was free, not on the one
    // after it.
    EXPECT_EQ(counter, 2);
    // The %s in the prefix must come out as it went in, which it would not if the prefix were used
    // as a format string.
    EXPECT_EQ(GetNextFreeMediaName(kPictures, {.prefix = u"100%s", .format = FORMAT_MP4, .mp4As3gp = true}, counter),
              u"100%s_002.3gp");
    EXPECT_THAT(ToUtf8(GetNextFreeMediaName(kPictures, {.dateType = FILE_NAME_DATE_TIME}, counter)),
                testing::MatchesRegex("[0-9]{12}_002\\.jpg"));

    // Takes 2 to 9. With one digit the search from 5 runs up to 9, wraps to 1 and finds it free;
    // once 1 is stored too, a whole round finds nothing and the name is empty.
    for (int number = 2; number <= 9; ++number) {
        Store(Format(u"%s\\%d.jpg", kPictures, number));
    }
    counter = 5;
    EXPECT_EQ(GetNextFreeMediaName(kPictures, {.digits = 1}, counter), u"1.jpg");
    Store(kPictures + u"\\1.jpg");
    EXPECT_EQ(GetNextFreeMediaName(kPictures, {.digits = 1}, counter), u"");
}

TEST(MediaNames, ADatedFolderIsKeptUntilItIsFull) {
    // The old date makes the first call start afresh at folder 00001 despite the counters of 7.
    DatedFolderState state{.dwDate = 20090303, .nStillCounter = 7, .nVideoCounter = 7};
    const std::u16string first = MakeDatedFolder(kPictures, 1, true, state);
    EXPECT_THAT(ToUtf8(GetFileNameStr(first)), testing::MatchesRegex("[0-9]{2}-[0-9]{2}-[0-9]{4} 00001"));
    EXPECT_TRUE(PathExists(first));
    EXPECT_EQ(MakeDatedFolder(kPictures, 999, true, state), first);

    // 999 still belongs to the first folder and 1000 opens the second. Only the still counter
    // moves to 2, since videos count their folders separately.
    EXPECT_TRUE(MakeDatedFolder(kPictures, 1000, true, state).ends_with(u" 00002"));
    EXPECT_EQ(state.nStillCounter, 2);
    EXPECT_EQ(state.nVideoCounter, 1);
}

}  // namespace

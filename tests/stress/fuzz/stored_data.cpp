// What the camera reads from files, the registry and its command line.
#include <bit>

#include "app/settings/maker_values.h"
#include "app/startup/command_line.h"
#include "capture/storage/dcf_manager.h"
#include "capture/storage/storage_list.h"
#include "foundation/path_helpers.h"
#include "platform/core/file.h"
#include "platform/core/file_system.h"
#include "platform/core/phone_folder.h"
#include "services/sound/sound_player.h"
#include "stress/fuzz/fuzz_target.h"

namespace fuzz {
namespace {

std::vector<Bytes> SoundExamples() {
    constexpr std::size_t kKeptBytes = 64;
    std::vector<Bytes> examples;
    for (const auto& file :
         std::filesystem::directory_iterator(platform::ShareFolder() / "modules/CameraRes.dll/WAVE")) {
        // Copied into the phone's files first, because ReadWholeFile takes a path of the phone and
        // not of the host.
        std::filesystem::copy_file(file, platform::FilesFolder() / "example.wav",
                                   std::filesystem::copy_options::overwrite_existing);
        examples.push_back(platform::ReadWholeFile(u"\\example.wav").value());
        // Keeps the start of each file. After a plain 44-byte WAV header, that leaves 20 bytes of
        // samples, which play in an instant.
        examples.back().resize(kKeptBytes);
    }
    return examples;
}

/// A sound takes its real time, so short inputs are the quick ones.
void RunSound(Input wave) {
    constexpr std::u16string_view kPath = u"\\fuzz.wav";
    InitPlaySound(ForcedPlayMode::WaveOutput);
    PutFile(kPath, wave);
    // The flag follows the input's length, so the fuzzer reaches both values: 64 bytes give false,
    // 65 give true.
    PlayWaveFile(kPath, wave.size() % 2 != 0, 2);
}

std::vector<Bytes> IndexExamples() {
    // DCF numbers folders from 100 to 999 and files from 0001 to 9999, so the later examples sit
    // at the end of these ranges and 10000 lies past it.
    return {Copy(BytesOf(DcfIndex{100, 1})), Copy(BytesOf(DcfIndex{100, 501})), Copy(BytesOf(DcfIndex{998, 9999})),
            Copy(BytesOf(DcfIndex{999, 10000}))};
}

bool IsDcfName(std::u16string_view path) {
    constexpr std::u16string_view kShape = u"\\My Documents\\My Pictures\\###MEDIA\\IMAG####.jpg";
    const auto fits = [](char16_t unit, char16_t shape) {
        return shape == u'#' ? unit >= u'0' && unit <= u'9' : unit == shape;
    };
    // The shape alone would let zeros through. A backslash followed by 0 can only be a folder
    // number below 100, such as 099MEDIA, and file number 0000 is refused by the ending.
    return std::ranges::equal(path, kShape, fits) && path.find(u"\\0") == path.npos && !path.ends_with(u"0000.jpg");
}

/// Whatever the index says, a name is a proper one and never that of a picture.
void RunIndex(Input index) {
    std::filesystem::remove_all(platform::FilesFolder() / "My Documents/My Pictures");
    const auto takePicture = [] {
        std::u16string path;
        if (CDCFManager().GetDCFSavePath(path, kMainMemoryStorage, DCF_IMAGE, FORMAT_JPEG) == DCF_OK) {
            Require(IsDcfName(path) && !PathExists(path));
            // An empty file is enough to occupy the name, so a later call that offers it again
            // fails the check above.
            PutFile(path, {});
        }
        return path;
    };
    // Taken before the input replaces the index, so that the index can contradict a picture that
    // is already there.
    const std::u16string first = takePicture();
    PutFile(u"\\My Documents\\My Pictures\\OmbrixIndexInfo.ini", index);

    CDCFManager().GetNextFileIndex(kMainMemoryStorage, DCF_IMAGE);
    CDCFManager().CheckDCFSaveFileInfo(kMainMemoryStorage, DCF_IMAGE);
    // The path is empty when the manager refused to give a name, and then there is nothing to
    // remove.
    if (const std::u16string second = takePicture(); !second.empty()) {
        Require(CDCFManager().RemoveFile(second, 1) == DCF_OK);
    }
    CDCFManager().StartNewFolder(kMainMemoryStorage, DCF_IMAGE);
    takePicture();
    // Neither the removal of the second picture nor the new folder may cost the first one.
    Require(PathExists(first));
}

std::vector<Bytes> SettingsExamples() {
    return {Copy(BytesOf(DefaultPreferences()))};
}

void RunSettings(Input record) {
    auto mended = Take<PreferenceValues>(record);
    CompletePreferences(mended);
    Require(mended.nVideoFormat <= VideoFormat::Messaging && mended.chJpegQuality <= QUALITY_SUPER_FINE);
    Require(mended.Get(pref::kSportCount) > 0 && mended.Get(pref::kPanoramaShots) > 1 && mended.nOverlapRatio < 100);

    // Mending must settle in one pass: a second pass over the mended record may not change a
    // single byte.
    PreferenceValues again = mended;
    CompletePreferences(again);
    Require(std::ranges::equal(BytesOf(again), BytesOf(mended)));
}

std::vector<Bytes> CommandLineExamples() {
    return {Copy(BytesOfText(u"/v /fmt16 /r8 /_audio1")), Copy(BytesOfText(u" \"-pa -q3 -ombrixipc\" ")),
            Copy(BytesOfText(u"/1vs /a /c %s"))};
}

void RunCommandLine(Input bytes) {
    std::u16string line;
    while (!bytes.empty()) {
        line += Take<char16_t>(bytes);
    }
    const CommandLine parsed = CamGFunc::ParseCommandLine(line);
    Require(parsed.mode == (line.empty() ? CommandLine::kEmpty : CommandLine::kCaptureNow) ||
            static_cast<ProfileType>(parsed.mode) <= ProfileType::Last);
    // Each holds one flag or none: 0 and 4 pass, while 6, with two bits set, fails.
    Require(std::popcount(parsed.captureFormat) <= 1 && std::popcount(parsed.captureSize) <= 1);
    // The trimmed text has to be an unbroken piece of the line, so the parser may cut at the ends
    // but not rewrite.
    Require(line.find(parsed.trimmed) != line.npos);
}

}  // namespace

const Target kSound{"sound", SoundExamples, RunSound};
const Target kIndex{"index", IndexExamples, RunIndex};
const Target kSettings{"settings", SettingsExamples, RunSettings};
const Target kCommandLine{"command-line", CommandLineExamples, RunCommandLine};

}  // namespace fuzz

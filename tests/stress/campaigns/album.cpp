/*
 * Finds the phone's pictures and clips, has external decoders judge them and watches that they
 * stay as they were. Album::Update first checks the files that it knows by their hashes, then
 * records and judges the new ones. A damaged file is only described there; whether it is
 * acceptable is decided by the caller through RequireWhole.
 */
#include "stress/campaigns/album.h"

#include <algorithm>

#include "phone/command.h"
#include "platform/core/phone_folder.h"
#include "stress/campaigns/campaign.h"
#include "support/process.h"

namespace stress {
namespace {

namespace fs = std::filesystem;

bool IsClip(const fs::path& file) {
    return std::ranges::count(std::array{".mp4", ".3gp", ".3g2", ".avi"}, file.extension()) != 0;
}

std::size_t HashOf(const fs::path& file) {
    const std::vector<BYTE> bytes = phone::BytesOfFile(file);
    return std::hash<std::string>()({bytes.begin(), bytes.end()});
}

std::string ComplaintOf(const test::RunResult& decoder) {
    // Warnings count as damage even if the decoder succeeds, and a failure without any output
    // still gives a text that is not empty.
    return decoder.status == 0 ? decoder.errors : decoder.errors + "status " + std::to_string(decoder.status);
}

MediaFile JudgePicture(const fs::path& file) {
    return {file, ComplaintOf(test::RunProcess({"djpeg", "-strict", "-scale", "1/8", "-outfile", "/dev/null", file}))};
}

MediaFile JudgeClip(const fs::path& file) {
    const test::RunResult probe =
        test::RunProcess({"ffprobe", "-v", "error", "-select_streams", "v", "-show_entries",
                          "frame=best_effort_timestamp_time", "-of", "default=nw=1:nk=1", file});
    // One line for each frame with its time in seconds; the last one gives the playing time, so
    // "2.966667" becomes 2967 ms.
    const std::vector<std::string> frameTimes = test::SplitLines(probe.output);
    if (frameTimes.empty()) {
        return {file, ComplaintOf(probe) + " no frame"};
    }
    const std::chrono::duration<double> lastFrame(std::atof(frameTimes.back().c_str()));
    return {file, ComplaintOf(probe), std::chrono::round<std::chrono::milliseconds>(lastFrame)};
}

}  // namespace

bool IsPicture(const fs::path& file) {
    return file.extension() == ".jpg";
}

std::vector<fs::path> ListMediaFiles() {
    std::vector<fs::path> files;
    // The camera may delete things during the walk, so the step to the next entry takes an error
    // code instead of throwing.
    std::error_code removedMeanwhile;
    for (fs::recursive_directory_iterator entry(platform::FilesFolder()); entry != end(entry);
         entry.increment(removedMeanwhile)) {
        if (IsPicture(*entry) || IsClip(*entry)) {
            files.push_back(*entry);
        }
    }
    std::ranges::sort(files);
    return files;
}

void RequireWhole(const std::vector<MediaFile>& files, std::size_t mayBeCut) {
    std::size_t cut = 0;
    for (const MediaFile& file : files) {
        // Only a damaged file reaches the count. With mayBeCut at 1 the first one passes, as 1 <=
        // 1, and the second fails, as 2 <= 1.
        Require(file.IsWhole() || ++cut <= mayBeCut, file.path.string() + " is damaged: " + file.damage);
    }
}

std::vector<MediaFile> Album::Update() {
    for (const auto& [file, hash] : m_hashes) {
        Require(fs::exists(file), file.string() + " is lost");
        Require(HashOf(file) == hash, file.string() + " was changed");
    }
    std::vector<MediaFile> added;
    for (const fs::path& file : ListMediaFiles()) {
        if (!m_hashes.contains(file)) {
            // Recorded at first sight whatever the verdict, so a file is judged once and from then
            // on just compared.
            m_hashes.emplace(file, HashOf(file));
            added.push_back(IsPicture(file) ? JudgePicture(file) : JudgeClip(file));
        }
    }
    return added;
}

}  // namespace stress

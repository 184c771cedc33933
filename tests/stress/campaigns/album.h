// Keeps the books on the phone's pictures and clips. Tools that we did not write judge them.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace stress {

struct MediaFile {
    std::filesystem::path path;
    /// What the decoder finds wrong with it; empty for a whole file.
    std::string damage;
    /// How much of a clip plays.
    std::chrono::milliseconds playingTime{};

    bool IsWhole() const { return damage.empty(); }
};

/// The host's paths of the pictures and clips on all storages, a card that is out included.
std::vector<std::filesystem::path> ListMediaFiles();
bool IsPicture(const std::filesystem::path& file);

/// Requires that no more than `mayBeCut` of the files are damaged.
void RequireWhole(const std::vector<MediaFile>& files, std::size_t mayBeCut = 0);

class Album {
public:
    /// Requires that every file of the earlier calls is as it was. Gives the new ones, in the order of their names.
    std::vector<MediaFile> Update();

private:
    std::map<std::filesystem::path, std::size_t> m_hashes;
};

}  // namespace stress

// A JPEG picture as programs that we did not write see it.
#pragma once

#include <map>
#include <string>

#include "imaging/test_frames.h"
#include "support/temp_folder.h"

namespace test {

class JpegFile {
public:
    explicit JpegFile(std::span<const BYTE> bytes);

    /// Expects djpeg to decode it, without a warning, to the quadrants at this size.
    void ExpectQuadrants(SIZE size) const;

    /// What exiftool reads, unformatted, by "Group:Tag".
    std::map<std::string, std::string> Tags() const;
    Bytes Thumbnail() const;

private:
    TempFolder m_folder;
    std::string m_path;
};

/// The quadrants as cjpeg encodes them with these options.
Bytes QuadrantsByCjpeg(SIZE size, const std::vector<std::string>& options);

}  // namespace test

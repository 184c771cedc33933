/*
 * Passes pictures to and from the command-line programs cjpeg, djpeg and exiftool through files in
 * temporary folders. The raw frames hold blue first and PPM files hold red first, so pixels are
 * exchanged on the way out and on the way back. A program that fails is reported as a test
 * failure, and its output is still returned.
 */
#include "imaging/jpeg/jpeg_tools.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/process.h"

namespace test {
namespace {

void WriteBytes(const std::string& path, const std::string& header, std::span<const BYTE> bytes) {
    std::ofstream file(path, std::ios::binary);
    file << header << std::string(bytes.begin(), bytes.end());
    // Flushing here reveals a failed write before another program reads the file.
    EXPECT_TRUE(file.flush());
}

Bytes BytesFrom(const Command& command) {
    const RunResult result = RunProcess(command);
    EXPECT_EQ(result.status, 0) << result.errors;
    return {result.output.begin(), result.output.end()};
}

std::string PpmHeader(SIZE size) {
    return "P6\n" + std::to_string(size.cx) + " " + std::to_string(size.cy) + "\n255\n";
}

Bytes RedAndBlueExchanged(Bytes pixels) {
    for (std::size_t i = 0; i + 2 < pixels.size(); i += 3) {
        std::swap(pixels[i], pixels[i + 2]);
    }
    return pixels;
}

}  // namespace

// The path is built from m_folder, which is declared before it and thus exists already.
JpegFile::JpegFile(std::span<const BYTE> bytes) : m_path(m_folder.Path() / "picture.jpg") {
    WriteBytes(m_path, "", bytes);
}

void JpegFile::ExpectQuadrants(SIZE size) const {
    const Bytes ppm = BytesFrom({"djpeg", "-strict", "-pnm", m_path});
    const std::string header = PpmHeader(size);
    // The comparison below reads header.size() bytes, so shorter output has to stop here.
    ASSERT_GT(ppm.size(), header.size());
    ASSERT_EQ(std::string(ppm.begin(), ppm.begin() + header.size()), header);
    test::ExpectQuadrants(RedAndBlueExchanged({ppm.begin() + header.size(), ppm.end()}), size);
}

std::map<std::string, std::string> JpegFile::Tags() const {
    std::map<std::string, std::string> tags;
    for (const std::string& line : SplitLines(OutputOf({"exiftool", "-args", "-n", "-a", "-G1", m_path}))) {
        // "-IFD0:Make=Maker" becomes the key "IFD0:Make" and the value "Maker". The first equals
        // sign separates them, so a value may contain more; of repeated tags the last one stays.
        const std::size_t equals = line.find('=');
        tags[line.substr(1, equals - 1)] = line.substr(equals + 1);
    }
    return tags;
}

Bytes JpegFile::Thumbnail() const {
    return BytesFrom({"exiftool", "-b", "-ThumbnailImage", m_path});
}

Bytes QuadrantsByCjpeg(SIZE size, const std::vector<std::string>& options) {
    // Lives until the function returns, by which time cjpeg has read the file.
    const TempFolder folder;
    const std::string path = folder.Path() / "picture.ppm";
    WriteBytes(path, PpmHeader(size), RedAndBlueExchanged(QuadrantsRgb888(size)));
    Command command{"cjpeg", "-quality", "95"};
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(path);
    return BytesFrom(command);
}

}  // namespace test

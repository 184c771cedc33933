/*
 * Holds pictures as packed rows of 8-bit red, green and blue, top row first, and answers questions
 * about their pixels. The bytes come from ffmpeg, which decodes a file, or from a callback asked
 * once per pixel; At, Count and SaveJpeg all read that one buffer. Questions about clips and tags
 * go to ffprobe and exiftool, whose printed text is handed on. A file that does not decode or play
 * is a non-fatal test failure, so the test carries on with what it got.
 */
#include "scenarios/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/process.h"

namespace test {
namespace {

constexpr int kChannels = 3;

std::string Probe(const std::filesystem::path& file, const std::string& streams, const std::string& entries) {
    // The csv options drop the section name and join fields with "x", so width and height come out
    // in the form of Picture::Size.
    return OutputOf(
        {"ffprobe", "-v", "error", "-select_streams", streams, "-show_entries", entries, "-of", "csv=p=0:s=x", file});
}

}  // namespace

int Color::DistanceTo(Color other) const {
    return std::max({std::abs(red - other.red), std::abs(green - other.green), std::abs(blue - other.blue)});
}

bool Color::IsAbout(Color other) const {
    constexpr int kTolerance = 32;
    return DistanceTo(other) <= kTolerance;
}

std::ostream& operator<<(std::ostream& out, Color color) {
    return out << "(" << color.red << ", " << color.green << ", " << color.blue << ")";
}

Picture::Picture(const std::filesystem::path& file) {
    const RunResult decoded = RunProcess({"ffmpeg", "-v", "error", "-noautorotate", "-i", file, "-frames:v", "1", "-f",
                                          "image2pipe", "-c:v", "ppm", "-pix_fmt", "rgb24", "-"});
    std::istringstream ppm(decoded.output);
    std::string magic;
    int maximum = 0;
    // With "-v error" ffmpeg writes only errors, so any message fails the file, even at exit
    // status 0.
    if (decoded.status != 0 || !decoded.errors.empty() || !(ppm >> magic >> m_width >> m_height >> maximum)) {
        ADD_FAILURE() << file << " does not decode: " << decoded.errors;
        m_width = m_height = 0;
        return;
    }
    // After the last number the stream stands on the single whitespace that ends the header. In
    // "P6\n640 480\n255\n" that is offset 14, and the pixels begin at 15.
    m_rgb = decoded.output.substr(static_cast<std::size_t>(ppm.tellg()) + 1);
}

Picture::Picture(int width, int height, const std::function<Color(int, int)>& colorAt)
    : m_width(width), m_height(height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color color = colorAt(x, y);
            m_rgb += {static_cast<char>(color.red), static_cast<char>(color.green), static_cast<char>(color.blue)};
        }
    }
}

std::string Picture::Size() const {
    return std::to_string(m_width) + "x" + std::to_string(m_height);
}

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        // No pixel equals this, since stored channels are 0 to 255.
        return {-1, -1, -1};
    }
    // Read as unsigned, or a channel of 200 could come out as -56.
    const auto* pixel = reinterpret_cast<const std::uint8_t*>(&m_rgb[(std::size_t(y) * m_width + x) * kChannels]);
    return {pixel[0], pixel[1], pixel[2]};
}

int Picture::Count(int left, int top, int width, int height, const std::function<bool(Color)>& holds) const {
    int count = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            count += holds(At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

void Picture::SaveJpeg(const std::filesystem::path& file) const {
    const TempFolder folder;
    const std::filesystem::path ppm = folder.Path() / "picture.ppm";
    // The temporary stream closes at the end of this statement, so cjpeg finds the whole file.
    std::ofstream(ppm, std::ios::binary) << "P6\n" << m_width << " " << m_height << "\n255\n" << m_rgb;
    const std::filesystem::path part = file.string() + ".part";
    OutputOf({"cjpeg", "-quality", "95", "-outfile", part, ppm});
    std::filesystem::rename(part, file);
}

std::string ExifTag(const std::filesystem::path& file, const std::string& tag) {
    return OutputOf({"exiftool", "-s3", "-n", "-" + tag, file});
}

Clip ProbeClip(const std::filesystem::path& file) {
    const RunResult played = RunProcess({"ffmpeg", "-v", "error", "-xerror", "-i", file, "-f", "null", "-"});
    EXPECT_EQ(played.status, 0) << file << " does not play: " << played.errors;
    return {.videoCodec = Probe(file, "v", "stream=codec_name"),
            .audioCodec = Probe(file, "a", "stream=codec_name"),
            .size = Probe(file, "v", "stream=width,height"),
            .seconds = std::atof(Probe(file, "v", "format=duration").c_str())};
}

}  // namespace test

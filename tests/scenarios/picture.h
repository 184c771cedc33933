// Pictures and clips as tools that we did not write read them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace test {

struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;

    /// The largest difference in a channel.
    int DistanceTo(Color other) const;
    /// The same but for lossy coding and the screen's 16 bits.
    bool IsAbout(Color other) const;
};
std::ostream& operator<<(std::ostream& out, Color color);

class Picture {
public:
    /// A JPEG or PNG file, or the first frame of a clip. One that does not decode fails the test and is empty.
    explicit Picture(const std::filesystem::path& file);
    Picture(int width, int height, const std::function<Color(int x, int y)>& colorAt);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// Such as "640x480".
    std::string Size() const;
    Color At(int x, int y) const;

    /// The pixels of an area that satisfy the condition.
    int Count(int left, int top, int width, int height, const std::function<bool(Color)>& holds) const;

    /// Replaces the file in one step, so that a camera which has it as its source never sees a part of it.
    void SaveJpeg(const std::filesystem::path& file) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::string m_rgb;
};

/// One tag of a file as exiftool reads it, with numbers unformatted; empty when it is missing.
std::string ExifTag(const std::filesystem::path& file, const std::string& tag);

struct Clip {
    std::string videoCodec;
    std::string audioCodec;  ///< Empty without sound.
    std::string size;
    double seconds = 0;
};

/// A clip that does not decode to its end fails the test.
Clip ProbeClip(const std::filesystem::path& file);

}  // namespace test

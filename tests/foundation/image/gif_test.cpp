/*
 * Tests how CImageDecoder reads GIF files that are built in memory. Gif lets giflib write a whole
 * file from Frame descriptions, while GifOfCodes packs hand-picked LZW codes, for sequences that
 * giflib would not write by itself. The GifTest fixture passes the bytes to its stream and decoder
 * and keeps the info and frames from one decoding to the next. The tests then compare the decoded
 * pixels with Frame::Pixels, which makes the same noise again, or check the id and origin of the
 * error.
 */
#include <gif_lib.h>
#include <gmock/gmock.h>

#include <random>
#include <utility>

#include "../thrown.h"
#include "foundation/image/image_decoder.h"
#include "platform/core/hardware.h"

namespace {

using Bytes = std::vector<BYTE>;
using testing::ElementsAre;

// Tells PutFrame what to write and the tests what to expect. Without localPalette the 256 global
// colors apply, so a frame with fewer colors needs localPalette for the palette count to match.
struct Frame {
    RECT rect;
    int colors = 256;  ///< Pixels are below this.
    bool interlaced = false;
    bool localPalette = false;
    std::optional<GraphicsControlBlock> control;
    bool commentAfterControl = false;

    /// Noise and runs, the same at every call.
    Bytes Pixels() const {
        std::minstd_rand random(colors);
        Bytes pixels;
        const auto count = static_cast<std::size_t>(rect.Width()) * rect.Height();
        while (pixels.size() < count) {
            // About one run in 20 is 0 to 89 pixels long, the others are 1. A run of 0 adds
            // nothing and the loop goes on; a long one may overshoot, which the resize below cuts
            // off.
            const std::size_t run = random() % 20 == 0 ? random() % 90 : 1;
            pixels.insert(pixels.end(), run, random() % colors);
        }
        pixels.resize(count);
        return pixels;
    }
};

constexpr BYTE kGlobalBlue = 1;
constexpr BYTE kLocalBlue = 2;

auto Palette(int colors, BYTE blue) {
    // giflib makes a map only for a power of two, so colors has to be one. Entry 3 becomes red 3,
    // green 252 and the given blue, which tells the global palette from a local one.
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(GifMakeMapObject(colors, nullptr),
                                                                     GifFreeMapObject);
    for (int i = 0; i < colors; ++i) {
        map->Colors[i] = {static_cast<BYTE>(i), static_cast<BYTE>(~i), blue};
    }
    return map;
}

void PutFrame(GifFileType* gif, const Frame& frame) {
    if (BYTE block[4]; frame.control) {
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, EGifGCBToExtension(&*frame.control, block), block);
    }
    if (frame.commentAfterControl) {
        EGifPutComment(gif, "between");
    }
    const auto [width, height] = frame.rect.Size();
    const auto palette = Palette(frame.colors, kLocalBlue);
    EGifPutImageDesc(gif, frame.rect.left, frame.rect.top, width, height, frame.interlaced,
                     frame.localPalette ? palette.get() : nullptr);
    Bytes pixels = frame.Pixels();
    using Passes = std::vector<std::pair<int, int>>;
    // giflib writes lines in the order it gets them, so an interlaced frame must be sent pass by
    // pass: 10 rows go out as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    for (const auto& [start, step] : frame.interlaced ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}}) {
        for (int y = start; y < height; y += step) {
            EGifPutLine(gif, &pixels[y * width], width);
        }
    }
    // giflib forgets its copy of the palette when the next frame has none.
    GifFreeMapObject(std::exchange(gif->Image.ColorMap, nullptr));
}

/// Written by giflib.
Bytes Gif(SIZE screen, const std::vector<Frame>& frames) {
    Bytes file;
    const auto append = [](GifFileType* gif, const GifByteType* data, int count) {
        std::copy_n(data, count, std::back_inserter(*static_cast<Bytes*>(gif->UserData)));
        return count;
    };
    GifFileType* gif = EGifOpen(&file, append, nullptr);
    EGifPutScreenDesc(gif, screen.cx, screen.cy, 8, 3, Palette(256, kGlobalBlue).get());
    for (const Frame& frame : frames) {
        PutFrame(gif, frame);
    }
    // Closing writes the trailer and frees gif, so the file is complete only after this call.
    EGifCloseFile(gif, nullptr);
    return file;
}

/// One frame with a minimum code size of 2: code 4 clears and 5 ends.
Bytes GifOfCodes(SIZE size, const std::vector<int>& codes) {
    const auto [width, height] = size;
    // The screen is 1 by 1 and has no global palette, so the header ends after 13 bytes. The image
    // descriptor follows at offset 13 and puts the minimum code size at offset 23.
    Bytes file{'G', 'I', 'F', '8', '7', 'a', 1, 0, 1, 0, 0, 0, 0, ',', 0, 0, 0, 0};
    for (const int value : {width & 0xFF, width >> 8, height & 0xFF, height >> 8, 0, 2}) {
        file.push_back(value);
    }
    int codeWidth = 3;
    // Follows the decoder's table, one ahead of its next free entry because the first code after a
    // clear adds none. With 4, 3, 2, 1 it reaches 9 after the third pixel, more than 3 bits can
    // count, so the next code takes 4 bits. Nothing resets it, so code 4 may stand only at the
    // start.
    int counter = 6;
    int bitCount = 0;
    unsigned bits = 0;
    for (const int code : codes) {
        bits |= code << bitCount;
        for (bitCount += codeWidth; bitCount >= 8; bitCount -= 8, bits >>= 8) {
            file.insert(file.end(), {1, static_cast<BYTE>(bits)});
        }
        codeWidth += code != 4 && ++counter > 1 << codeWidth && codeWidth < 12 ? 1 : 0;
    }
    // The leftover bits, filled up with zeros, make one last block of 1 byte; then 0 ends the
    // blocks and the semicolon ends the file.
    file.insert(file.end(), {1, static_cast<BYTE>(bits), 0, ';'});
    return file;
}

Bytes PixelsOf(const CDibImage& dib) {
    Bytes pixels;
    for (int y = 0; y < dib.Height(); ++y) {
        std::ranges::copy(dib.Row(y), std::back_inserter(pixels));
    }
    return pixels;
}

class GifTest : public testing::Test {
protected:
    CImageStream& Stream(Bytes file) {
        // The fixture holds the bytes so that they stay valid while the returned stream is read;
        // the parameter ends with this call.
        m_file = std::move(file);
        m_stream.Attach(m_file);
        return m_stream;
    }

    std::optional<CError> Decode(Bytes file) {
        return CatchError([&] { m_decoder.DecodeFrames(Stream(std::move(file)), m_info, m_frames); });
    }

    CImageDecoder m_decoder;
    CImageInfo m_info;
    ImageFrames m_frames;

private:
    Bytes m_file;
    CMemoryStream m_stream;
};

TEST_F(GifTest, GivesBackWhatGiflibWrote) {
    const std::vector<Frame> frames{
        {.rect = {0, 0, 301, 200}},
        {.rect = {5, 7, 106, 40}, .interlaced = true, .control = {{DISPOSE_BACKGROUND, true, 25, 9}}},
        {.rect = {0, 0, 300, 200}, .colors = 2, .localPalette = true},
        {.rect = {1, 1, 2, 3}, .interlaced = true, .control = {{0, false, 25, 9}}, .commentAfterControl = true},
    };
    ASSERT_FALSE(Decode(Gif({301, 200}, frames)));
    EXPECT_EQ(m_info.size, (SIZE{301, 200}));
    EXPECT_EQ(m_info.background, RGB(3, ~3, kGlobalBlue));
    ASSERT_EQ(m_frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        const CImageFrame& decoded = m_frames[i];
        // Frame 3 has a control block too, but the comment written after it parts it from its
        // image, so the defaults hold there, such as a delay of 100 instead of 25.
        const bool controlled = i == 1;
        EXPECT_TRUE(PixelsOf(decoded.dib) == frames[i].Pixels());
        EXPECT_EQ(decoded.frameRect, frames[i].rect);
        EXPECT_EQ(decoded.dib.Palette()->count, frames[i].colors);
        EXPECT_EQ(decoded.dib.Palette()->entries[1].Color(),
                  RGB(1, ~1, frames[i].localPalette ? kLocalBlue : kGlobalBlue));
        EXPECT_EQ(decoded.dib.Transparent(), controlled ? 9 : kNoTransparency);
        EXPECT_EQ(decoded.delay, controlled ? 25 : 100);
        EXPECT_EQ(decoded.disposal, controlled ? DISPOSE_BACKGROUND : 0);
        EXPECT_EQ(decoded.waitsForUserInput, controlled);
    }
}

TEST_F(GifTest, ClipsAndScalesByTheNearestPixel) {
    constexpr RECT kClip{7, 3, 30, 18};
    for (const bool interlaced : {false, true}) {
        const Frame frame{.rect = {4, 0, 20, 20}, .interlaced = interlaced};
        const Bytes source = frame.Pixels();
        for (const SIZE target : {SIZE{20, 10}, SIZE{40, 20}, SIZE{90, 50}}) {
            m_decoder.DecodeFramesClipped(Stream(Gif({40, 20}, {frame, {.rect = {0, 0, 2, 2}}})), m_info, m_frames,
                                          target, kClip);
            const RECT region = m_frames.at(0).decodedRect;
            ASSERT_EQ(region, (RECT{7, 3, 20, 18}));
            // The clip leaves 13 by 15 pixels of the frame. On a screen of 40 by 20, a target of
            // 20 by 10 turns them into 13 * 20 / 40 = 6 by 15 * 10 / 20 = 7.
            const SIZE size{region.Width() * target.cx / 40, region.Height() * target.cy / 20};
            Bytes expected;
            for (int i = 0; i < size.cx * size.cy; ++i) {
                const int y = region.top + i / size.cx * region.Height() / size.cy;
                // A source row has 16 pixels and the region begins 7 - 4 = 3 pixels into it. In a
                // result 6 wide, column 5 reads 5 * 13 / 6 = 10 pixels further on.
                expected.push_back(source[y * 16 + 3 + i % size.cx * region.Width() / size.cx]);
            }
            EXPECT_EQ(PixelsOf(m_frames[0].dib), expected);
            EXPECT_TRUE(m_frames.at(1).dib.IsEmpty());
        }
    }
}

TEST_F(GifTest, FitsAFileIntoABoxWithoutEnlarging) {
    ASSERT_TRUE(platform::WriteWholeFile(u"\\a.gif", Gif({64, 48}, {{.rect = {0, 0, 64, 48}}})));
    CDibImage dib;
    m_decoder.DecodeFileToDib(u"\\a.gif", dib, {32, 32});
    EXPECT_EQ(dib.Size(), (SIZE{32, 24}));
    m_decoder.DecodeFileToDib(u"\\a.gif", dib, {100, 100});
    EXPECT_EQ(dib.Size(), (SIZE{64, 48}));

    ASSERT_TRUE(platform::WriteWholeFile(u"\\empty.gif", {}));
    const std::pair<std::u16string_view, UINT> failures[] = {{u"", IDS_ERR_INVALID_ARGUMENT},
                                                             {u"\\b.gif", IDS_ERR_FILE_NOT_FOUND},
                                                             {u"\\Temp", IDS_ERR_FILE_NOT_FOUND},
                                                             {u"\\empty.gif", IDS_ERR_FILE_SYSTEM}};
    // At the first failure dib still holds the picture from above, so this also shows that a
    // failed call clears it.
    for (const auto& failure : failures) {
        EXPECT_EQ(ThrownId([&] { m_decoder.DecodeFileToDib(failure.first, dib, {1, 1}); }), failure.second);
        EXPECT_TRUE(dib.IsEmpty());
    }
}

TEST_F(GifTest, GoesOnWithAFullTableThatIsNeverCleared) {
    std::vector<int> codes{4};
    Bytes expected;
    // The second to the 4091st pixel fill the entries 6 to 4095, so the last 907 single pixels and
    // the final code are read at 12 bits from a full table.
    for (int i = 0; i < 4998; ++i) {
        codes.push_back(i % 4);
        expected.push_back(i % 4);
    }
    codes.push_back(4095);  // The last entry: the pair that began with pixel 4095 - 6.
    expected.insert(expected.end(), {1, 2});
    ASSERT_FALSE(Decode(GifOfCodes({100, 50}, codes)));
    EXPECT_TRUE(PixelsOf(m_frames.at(0).dib) == expected);
}

TEST_F(GifTest, PixelsAfterAnEarlyEndAreZero) {
    ASSERT_FALSE(Decode(GifOfCodes({2, 3}, {4, 3, 2, 1, 5, 3, 3, 3})));
    EXPECT_THAT(PixelsOf(m_frames.at(0).dib), ElementsAre(3, 2, 1, 0, 0, 0));
    ASSERT_FALSE(Decode(GifOfCodes({2, 4}, {4, 3, 2, 1})));
    EXPECT_THAT(PixelsOf(m_frames.at(0).dib), ElementsAre(3, 2, 1, 0, 0, 0, 0, 0));
}

TEST_F(GifTest, MalformedFilesGiveTheirErrorsAndNoResults) {
    constexpr std::size_t kFirstBlock = 13;
    constexpr std::size_t kCodeSize = 23;
    const Bytes good = GifOfCodes({2, 2}, {4, 1, 2, 3, 1, 5});
    const auto with = [&good](std::size_t offset, BYTE value) {
        Bytes changed = good;
        changed[offset] = value;
        return changed;
    };
    // Code 7 fails after one pixel because the next free entry is still 6, and 6 fails right after
    // a clear because no pixel precedes it. The cut at kCodeSize + 2 leaves a block length of 1
    // without its byte.
    const struct {
        Bytes file;
        UINT id;
        ErrorOrigin origin;
    } cases[] = {
        {{0x89, 'P', 'N', 'G'}, IDS_ERR_UNSUPPORTED_FORMAT, {38000, 39, 101}},
        {with(4, '8'), IDS_ERR_MALFORMED_IMAGE, {38003, 33, 1}},
        {with(kFirstBlock, '?'), IDS_ERR_MALFORMED_IMAGE, {38003, 33, 31}},
        {with(kFirstBlock, ';'), IDS_ERR_MALFORMED_IMAGE, {38003, 33, 32}},
        {GifOfCodes({2, 2}, {4, 1, 7}), IDS_ERR_MALFORMED_IMAGE, {38003, 64, 1}},
        {GifOfCodes({2, 2}, {4, 6}), IDS_ERR_MALFORMED_IMAGE, {38003, 64, 1}},
        {with(kCodeSize, 12), IDS_ERR_MALFORMED_IMAGE, {38003, 64, 2}},
        {Bytes(good.begin(), good.begin() + kCodeSize + 2), IDS_ERR_END_OF_STREAM, {}},
        {GifOfCodes({65535, 65535}, {5}), IDS_ERR_OUT_OF_MEMORY, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Decoding a good file first leaves results behind, so the check for emptiness below
        // proves that the failing file removed them.
        ASSERT_FALSE(Decode(good));
        const CError error = Decode(each.file).value_or(CError());
        EXPECT_EQ(error.GetErrorId(), each.id);
        EXPECT_EQ(error.Origin(), each.origin);
        EXPECT_TRUE(m_frames.empty() && m_info.frameCount == 0);
    }
    // Byte 6 is the low byte of the screen width, which is 1, so clearing it leaves a width of 0
    // to scale from.
    const auto scale = [&] { m_decoder.DecodeFramesClipped(Stream(with(6, 0)), m_info, m_frames, SIZE{9, 9}); };
    EXPECT_EQ(ThrownId(scale), IDS_ERR_MALFORMED_IMAGE) << "a screen without width";
}

TEST_F(GifTest, AllFramesTogetherMustFitTheMemory) {
    platform::SetHardware("free-memory", "100000");
    // A frame takes 200 * 200 = 40000 bytes: two fit into 100000, but three need 120000, although
    // each would fit alone.
    const Frame frame{.rect = {0, 0, 200, 200}};
    EXPECT_FALSE(Decode(Gif({200, 200}, {frame, frame})));
    EXPECT_EQ(Decode(Gif({200, 200}, {frame, frame, frame})).value().GetErrorId(), IDS_ERR_OUT_OF_MEMORY);
}

TEST_F(GifTest, NoCutOrChangedByteDoesHarm) {
    platform::SetHardware("free-memory", "1000000");
    const Bytes good = Gif({20, 9}, {{.rect = {0, 0, 20, 9}, .colors = 4, .interlaced = true, .localPalette = true},
                                     {.rect = {2, 2, 9, 9}, .control = {{0, false, 1, 0}}}});
    for (std::size_t i = 1; i < good.size(); ++i) {
        Bytes changed = good;
        // Inverting the high byte of a height of 9 gives 65289 rows, which at a width of 20 exceed
        // the memory set above.
        changed[i] = ~changed[i];
        for (const Bytes& file : {changed, Bytes(good.begin(), good.begin() + i)}) {
            const bool failed = Decode(file).has_value();
            // A damaged file may decode or fail, but a failure must leave no frames and a success
            // at least one.
            EXPECT_EQ(failed, m_frames.empty()) << i;
        }
    }
}

}  // namespace

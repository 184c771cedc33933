#include "imaging/pixels/scaler.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "imaging/test_frames.h"

namespace {

using test::Bytes;
using testing::ElementsAre;

ScaleWeightTable Table(int sourceSize, int targetSize) {
    ScaleWeightTable table;
    EXPECT_TRUE(BuildScaleWeightTable(sourceSize, targetSize, table));
    return table;
}

TEST(ScaleWeights, FormATriangleOrTakeTheNearestSample) {
    const ScaleWeightTable half = Table(640, 320);
    EXPECT_EQ(half.taps, 5);
    EXPECT_THAT(half.WeightsOf(0), ElementsAre(66, 34, 0));

    const ScaleWeightTable twice = Table(320, 640);
    for (const int output : {1, 2}) {
        EXPECT_EQ(twice.first[output], 0);
        EXPECT_THAT(twice.WeightsOf(output), ElementsAre(0, 100, 0));
    }

    const ScaleWeightTable tiny = Table(2592, 25);
    EXPECT_EQ(tiny.taps, 101);
    for (int output = 0; output < 25; ++output) {
        const auto weights = tiny.WeightsOf(output);
        EXPECT_LE(weights.size(), 101u);
        EXPECT_EQ(std::accumulate(weights.begin(), weights.end(), 0), 100);
    }
}

TEST(Scaler, FiltersAGreyRowOrColumn) {
    Bytes greys;
    for (const BYTE grey : {0, 100, 200, 100, 0, 100, 200, 100}) {
        greys.insert(greys.end(), 3, grey);
    }
    for (const auto& [from, to] : {std::pair<SIZE, SIZE>{{8, 1}, {4, 1}}, {{1, 8}, {1, 4}}}) {
        Bytes result(12);
        ASSERT_TRUE(ScaleImage({greys, from}, {}, {result, to}));
        EXPECT_EQ(result, (Bytes{34, 34, 34, 150, 150, 150, 50, 50, 50, 150, 150, 150}));
    }
}

/// One channel of a source pixel, unclamped.
int Sample(const ScaleSource& source, int x, int y, int channel) {
    const int stride = source.size.cx + source.rowPadding;
    if (source.format == ColorFormat::Rgb888) {
        return source.bytes[(y * stride + x) * 3 + channel];
    }
    const auto chroma = source.bytes.subspan(stride * source.size.cy);
    const int block = y / 2 * (stride / 2) + x / 2;
    const bool planar = source.format == ColorFormat::Yuv420Planar;
    const int u = chroma[planar ? block : 2 * block + 1] - 128;
    const int v = chroma[planar ? block + stride * source.size.cy / 4 : 2 * block] - 128;
    const int terms[] = {1772 * u / 1000, -(344 * u / 1000) - 714 * v / 1000, 1402 * v / 1000};
    return source.bytes[y * stride + x] + terms[channel];
}

/// Both directions at once, sample by sample. A direction that keeps its size weighs one sample with 100.
Bytes Filtered(const ScaleSource& source, SIZE size) {
    const ScaleWeightTable columns = Table(source.size.cx, size.cx);
    const ScaleWeightTable rows = Table(source.size.cy, size.cy);
    Bytes result;
    for (int i = 0; i < size.cx * size.cy * 3; ++i) {
        const int x = i / 3 % size.cx;
        const int y = i / 3 / size.cx;
        int sum = 0;
        for (int row = rows.first[y]; row <= rows.last[y]; ++row) {
            for (int column = columns.first[x]; column <= columns.last[x]; ++column) {
                sum += rows.WeightsOf(y)[row - rows.first[y]] * columns.WeightsOf(x)[column - columns.first[x]] *
                       Sample(source, column, row, i % 3);
            }
        }
        result.push_back(static_cast<BYTE>(std::clamp((sum + 5000) / 10000, 0, 255)));
    }
    return result;
}

Bytes Scaled(const ScaleSource& source, SIZE size, std::span<BYTE> temporary = {}) {
    Bytes result(size.cx * size.cy * 3);
    EXPECT_TRUE(ScaleImage(source, temporary, {result, size}));
    return result;
}

void ExpectEveryPassToBeExact(const ScaleSource& source, SIZE size) {
    const SIZE middleSize{size.cx, source.size.cy};
    const Bytes middle = Filtered(source, middleSize);
    EXPECT_EQ(Scaled(source, middleSize), middle);
    EXPECT_EQ(Scaled(source, {source.size.cx, size.cy}), Filtered(source, {source.size.cx, size.cy}));

    Bytes temporary(middle.size());
    EXPECT_EQ(Scaled(source, size), Filtered({middle, middleSize}, size));
    EXPECT_EQ(Scaled(source, size, temporary), Scaled(source, size));

    Bytes result(size.cx * size.cy * 3);
    ASSERT_TRUE(
        ScaleImageOnePass(source, {result, size}, Table(source.size.cx, size.cx), Table(source.size.cy, size.cy), 3));
    EXPECT_EQ(result, Filtered(source, size));
}

TEST(Scaler, ConvertsAndFiltersExactly) {
    const Bytes noise = test::Noise(64 * 38 * 3);
    for (const ColorFormat format : {ColorFormat::Rgb888, ColorFormat::Yuv420Planar, ColorFormat::Yuv420SemiPlanar}) {
        const auto kind = format == ColorFormat::Rgb888 ? ScaleSourceKind::Rgb24 : ScaleSourceKind::Yuv420;
        for (const SIZE size : {SIZE{13, 9}, SIZE{47, 50}, SIZE{90, 2}}) {
            ExpectEveryPassToBeExact({noise, {60, 38}, kind, format, 4}, size);
        }
    }
}

TEST(Scaler, CopiesTheSameSizeUnconverted) {
    const Bytes yuv = test::Noise(12);
    Bytes result(12);
    ASSERT_TRUE(ScaleImage({yuv, {4, 2}, ScaleSourceKind::Yuv420, ColorFormat::Yuv420Planar}, {}, {result, {4, 2}}));
    EXPECT_EQ(result, yuv);

    Bytes padded(9);
    ASSERT_TRUE(ScaleImage({Bytes{1, 2, 3, 4, 5, 6}, {1, 2}}, {}, {padded, {1, 2}, 1}));
    EXPECT_EQ(padded, (Bytes{1, 2, 3, 0, 0, 0, 4, 5, 6}));
}

TEST(Scaler, FailsWhenItWritesNothing) {
    const Bytes source(8 * 8 * 3);
    Bytes result(source.size());
    for (const SIZE size : {SIZE{4, 8}, SIZE{8, 4}, SIZE{4, 4}}) {
        EXPECT_FALSE(ScaleImage({source, {8, 8}, ScaleSourceKind::Unsupported}, {}, {result, size}));
        EXPECT_FALSE(ScaleImage({source, {8, 8}, ScaleSourceKind::Rgb24, ColorFormat::Rgb565}, {}, {result, size}));
        EXPECT_FALSE(
            ScaleImage({source, {8, 8}, ScaleSourceKind::Yuv420, ColorFormat::PackedY0UY1V}, {}, {result, size}));
    }
    for (const SIZE size : {SIZE{0, 8}, SIZE{8, 0}, SIZE{9, 9}}) {
        EXPECT_FALSE(ScaleImage({source, {8, 8}}, {}, {result, size}));
    }
    EXPECT_FALSE(ScaleImageHorizontal({source, {8, 8}}, {result, {4, 8}}, Table(8, 4), 2));
}

}  // namespace

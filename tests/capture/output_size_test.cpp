/*
 * Checks how an output size is picked from the formats that a pin offers. ListingPin stands in for
 * the camera's pin: it lists the formats given to it and keeps the one that SetFormat receives, so
 * each test can see what was chosen, or that nothing was.
 */
#include "capture/graph/output_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/com_object.h"

namespace {

/// A pin that lists the given formats.
class ListingPin : public ComObject<IAMStreamConfig> {
public:
    explicit ListingPin(std::vector<VIDEOINFOHEADER> formats) : m_formats(std::move(formats)) {}

    HRESULT GetNumberOfCapabilities(int& count, int& size) override {
        count = static_cast<int>(m_formats.size());
        size = sizeof(VIDEOINFOHEADER);
        return S_OK;
    }
    HRESULT GetStreamCaps(int index, AM_MEDIA_TYPE& type) override {
        type.format = m_formats.at(index);
        return S_OK;
    }
    HRESULT GetFormat(AM_MEDIA_TYPE& /*type*/) override { return E_NOTIMPL; }
    HRESULT SetFormat(const AM_MEDIA_TYPE* type) override {
        chosen = *type->VideoInfo();
        return S_OK;
    }

    // Stays empty until SetFormat is called, which tells a format left alone from one that was
    // set.
    std::optional<VIDEOINFOHEADER> chosen;

private:
    std::vector<VIDEOINFOHEADER> m_formats;
};

TEST(OutputSize, TheNearestFormatIsNearestInShapeAndThenInWidth) {
    // Shape comes first: 400x240 takes 800x480, which has the same 5:3 shape, although 320 is
    // closer in width. Among equal shapes width decides, so 400x300 takes 320x240. For 480x360
    // both are 160 away and the larger wins.
    const std::pair<SIZE, SIZE> cases[] = {
        {{320, 240}, {320, 240}}, {{400, 240}, {800, 480}}, {{400, 300}, {320, 240}}, {{480, 360}, {640, 480}}};
    for (const auto& [wanted, expected] : cases) {
        // The negative height must not disturb the comparison: this entry counts as 640x480.
        const auto pin = MakeComObject<ListingPin>(std::vector<VIDEOINFOHEADER>{{640, -480}, {320, 240}, {800, 480}});
        EXPECT_EQ(SetupOutputSizeOfSourceStream(pin.Get(), wanted, IfSizeMissing::TakeNearest), S_OK);
        EXPECT_EQ(FrameSizeOf(pin->chosen.value()), expected) << wanted.cx << "x" << wanted.cy;
    }
}

TEST(OutputSize, ASizeThatIsListedOnlyInAnotherFormatChangesNothing) {
    const auto pin = MakeComObject<ListingPin>(std::vector<VIDEOINFOHEADER>{
        {320, 240, FOURCC_YV12}, {640, 480, FOURCC_YV12}, {640, 480, FOURCC_IJPG | BI_SRCPREROTATE}});
    const auto setUp = [&pin](SIZE size) {
        return SetupOutputSizeOfSourceStream(pin.Get(), size, IfSizeMissing::KeepFormat,
                                             [](const auto& format) { return FourCcOf(format) == FOURCC_IJPG; });
    };

    EXPECT_EQ(setUp({0, 240}), E_INVALIDARG);
    EXPECT_EQ(setUp({320, 240}), S_OK);
    // 320x240 exists only as YV12, which the filter rejects. With KeepFormat that is a success
    // without a SetFormat call.
    EXPECT_FALSE(pin->chosen);
    EXPECT_EQ(setUp({640, 480}), S_OK);
    // The YV12 entry of the same size comes first but is passed over, and the rotation flag does
    // not hide the IJPG code.
    EXPECT_EQ(FourCcOf(pin->chosen.value()), FOURCC_IJPG);
}

}  // namespace

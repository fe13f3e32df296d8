/*
 * Checks how a bitmap is halved, using small grey images whose means can be worked out by hand.
 * Greys builds the input, Halved runs the step, and Reds reads back one channel.
 */
#include "engine/render/bitmap.hpp"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

Bitmap Halved(const Bitmap& bitmap) {
    // Starts at a size that no case expects, so HalveInto has to set the size itself.
    Bitmap half{7, 7};
    bitmap.HalveInto(half);
    return half;
}

Bitmap Greys(int width, int height, std::vector<std::uint8_t> values) {
    Bitmap bitmap{width, height};
    for (std::size_t pixel = 0; pixel < values.size(); ++pixel)
        std::fill_n(bitmap.bytes.begin() + static_cast<std::ptrdiff_t>(pixel * 4), 4, values[pixel]);
    return bitmap;
}

std::vector<std::uint8_t> Reds(const Bitmap& bitmap) {
    std::vector<std::uint8_t> reds;
    for (std::size_t byte = 0; byte < bitmap.bytes.size(); byte += 4)
        reds.push_back(bitmap.bytes[byte]);
    return reds;
}

TEST(Bitmaps, HalveToTheMeanOfWhatEachPixelCoversDownToOnePixel) {
    struct Case {
        Bitmap from;
        int width, height;
        std::vector<std::uint8_t> reds;
    };
    // The first mean is 555 / 4 = 138.75, rounded to 139. The 3 by 1 row averages just 0 and 60,
    // the 1 by 3 column just 10 and 20.
    const Case cases[] = {
        {Greys(2, 2, {0, 100, 200, 255}), 1, 1, {139}},
        {Greys(4, 2, {0, 0, 255, 255, 0, 0, 255, 255}), 2, 1, {0, 255}},
        // A last odd column is left out; a side one pixel long keeps its length.
        {Greys(3, 1, {0, 60, 120}), 1, 1, {30}},
        {Greys(1, 3, {10, 20, 30}), 1, 1, {15}},
        {Greys(1, 1, {77}), 1, 1, {77}},
    };
    for (const Case& test : cases) {
        const Bitmap half = Halved(test.from);
        EXPECT_EQ(half.width, test.width);
        EXPECT_EQ(half.height, test.height);
        EXPECT_EQ(Reds(half), test.reds);
    }
    // Every channel, alpha too, is averaged on its own.
    Bitmap colour{2, 1};
    colour.bytes = {255, 0, 0, 255, 0, 0, 255, 0};
    // Means of 127.5 round up to 128.
    EXPECT_EQ(Halved(colour).bytes, (std::vector<std::uint8_t>{128, 0, 128, 128}));
}

} // namespace

#include "art/icons.hpp"

#include <gtest/gtest.h>

using namespace Art;
using namespace Art::Icons;

namespace {

TEST(Icons, ShowSomethingAndAreNotCutOffAtTheEdge) {
    const std::array icons{Coin,       CoinHeap,   Video,     Heart,        Star,   Clock,     Padlock,
                           FinishFlag, Close,      Tick,      NoConnection, Update, GoSign,    StopSign,
                           LeftSign,   RightSign,  Crosshair, GaugePointer, Hand,   HappyFace, SadFace,
                           RunnerHead, SoldierHat, Sunburst,  Ring,         Glow,   Sparkle,   Spinner};
    for (std::size_t index = 0; index < icons.size(); ++index) {
        const Bitmap& pixels = icons[index]()->Pixels();
        const int last = pixels.width - 1;
        float onEdge = 0;
        float across = 0;
        for (int at = 0; at <= last; ++at) {
            onEdge += pixels.At(at, 0).a + pixels.At(at, last).a + pixels.At(0, at).a + pixels.At(last, at).a;
            across += pixels.At(at, last / 2).a;
        }
        EXPECT_EQ(onEdge, 0) << "icon " << index;
        EXPECT_GT(across, 5) << "icon " << index;
    }
}

/// How much of the sign's light emblem lies in its left half, less what lies in its right half.
float LeftLean(const Bitmap& pixels) {
    float lean = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const Rgba pixel = pixels.At(x, y);
            if (pixel.a > 0.9f && std::min({pixel.r, pixel.g, pixel.b}) > 0.85f)
                lean += x < pixels.width / 2 ? 1.0f : -1.0f;
        }
    }
    return lean / static_cast<float>(pixels.width * pixels.height);
}

TEST(Icons, SwipeSignsPointTheWayOfTheirSwipe) {
    // An arrow is broad at its head. The go sign's points up, and shares the others' glint.
    const float upright = LeftLean(GoSign()->Pixels());
    EXPECT_GT(LeftLean(LeftSign()->Pixels()), upright + 0.02f);
    EXPECT_LT(LeftLean(RightSign()->Pixels()), upright - 0.02f);
}

} // namespace

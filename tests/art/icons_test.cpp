#include "art/icons.hpp"

#include <gtest/gtest.h>

using namespace Art;
using namespace Art::Icons;

namespace {

TEST(Icons, ShowSomethingAndAreNotCutOffAtTheEdge) {
    const std::array icons{Coin,       CoinHeap,     Video, Heart,        Star,    Clock,      Padlock,
                           FinishFlag, Close,        Tick,  NoConnection, Update,  GoSign,     StopSign,
                           Crosshair,  GaugePointer, Hand,  HappyFace,    SadFace, RunnerHead, SoldierHat,
                           Sunburst,   Ring,         Glow,  Sparkle,      Spinner};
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

} // namespace

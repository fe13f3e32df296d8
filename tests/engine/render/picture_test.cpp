/*
 * Checks the painting of shapes into pixels: when a painted texture runs its painter, how bytes
 * are laid out, how much area shapes cover, and how saved state comes back. Expected values are
 * computed from geometry, not from stored images.
 */
#include "engine/render/picture.hpp"

#include "support/geometry.hpp"

using namespace Engine;

namespace {

TEST(Pictures, ArePaintedOnceOnFirstUseTopRowLastAndPremultiplied) {
    int paintings = 0;
    const TexturePtr texture = PaintedTexture(3, 2, {}, [&](Picture& picture) {
        ++paintings;
        picture.Fill(Contour::Rectangle({0, 0}, {1, 1}), Rgba{1, 0.5f, 0, 0.5f});
    });
    EXPECT_EQ(paintings, 0);
    std::vector<std::uint8_t> expected(3 * 2 * 4);
    // The top left pixel opens the second stored row, at byte 12. Its colour is multiplied by
    // alpha: 0.5 * 0.5 = 0.25, stored as 64.
    std::ranges::copy(std::array<std::uint8_t, 4>{128, 64, 0, 128}, expected.begin() + 3 * 4);
    EXPECT_EQ(texture->Pixels().bytes, expected);
    texture->Pixels();
    EXPECT_EQ(paintings, 1);
}

TEST(Pictures, CoverTheAreaOfTheirShapes) {
    const Vec2 centre{50, 50};
    const Contour disc = Contour::Circle(centre, 40);
    // The reversed arc cuts a hole. A corner radius of 99 is held to 20, half the shorter side,
    // leaving a 40 by 40 square and two half discs.
    const std::pair<Contour, float> cases[] = {
        {disc, Pi * 40 * 40},
        {disc + Contour::Arc(centre, 20, 360, 0), Pi * (40 * 40 - 20 * 20)},
        {Contour::Ellipse(centre, {40, 10}).Turned(30, centre), Pi * 40 * 10},
        {Contour::Rectangle({10, 10}, {80, 40}, 99), 40 * 40 + Pi * 20 * 20},
        {Contour::Star(centre, 6, 40, 20), 6 * 40 * 20 / 2},
    };
    for (const auto& [contour, area] : cases) {
        const Bitmap bitmap = Picture{100, 100}.Fill(contour, Colors::White).ToBitmap();
        float covered = 0;
        for (std::size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4)
            covered += static_cast<float>(bitmap.bytes[alpha]) / 255;
        EXPECT_NEAR(covered, area, area * 0.01f);
    }
}

TEST(Pictures, KeepClipAndTransformUntilRestored) {
    const Contour pixel = Contour::Rectangle({0, 0}, {1, 1});
    Picture picture{4, 1};
    // Shifted by one, the clip spares pixel 1 and the gradient runs across pixel 2, whose centre
    // is halfway.
    picture.Save().Translate({1, 0}).ClipOut(pixel).Fill(Brush::Linear({1, 0}, {2, 0}, Colors::Red, Colors::Green));
    // Erases pixel 0 only if Restore has undone the shift.
    const Bitmap bitmap = picture.Restore().Erase(pixel).ToBitmap();
    EXPECT_THAT(bitmap.At(0, 0), LooksLike(Colors::Clear));
    EXPECT_THAT(bitmap.At(1, 0), LooksLike(Colors::Clear));
    EXPECT_THAT(bitmap.At(2, 0), LooksLike(Colors::Red.Mixed(Colors::Green, 0.5f)));
    EXPECT_THAT(bitmap.At(3, 0), LooksLike(Colors::Green));
    // One Restore more than there were Saves.
    EXPECT_THROW(picture.Restore().ToBitmap(), std::runtime_error);
}

} // namespace

/*
 * Composes widgets from nested rectangles, each a child object that carries an image, a label or a
 * button. Later children are drawn in front, so shadows, plates, faces and captions must be added
 * in that order. Larger widgets place their outer rectangle first and read its size back to scale
 * the lip, icon and text. Button components go on that outer rectangle, while the visible parts
 * are its children.
 */
#include "art/widgets.hpp"

#include "art/icons.hpp"
#include "engine/ui/canvas.hpp"

namespace Art::Widgets {
namespace {

constexpr float BorderPixels = 8;
constexpr float CardCornerPixels = 72;
constexpr float RibbonPixels = 160;
/// From the side of the card: room for a tail of the ribbon and, beyond it, the close button.
constexpr float RibbonMarginPixels = 150;
/// Of a slab's height.
constexpr float LipShare = 0.11f;
constexpr Rgba FaceShade{0.98f, 0.88f, 0.84f};
constexpr Rgba LipShade{0.74f, 0.58f, 0.6f};
// Measured in ems, so the outline and shadow grow and shrink with the type.
constexpr TextEffects HeadingEffects{
    .outlineEms = 0.085f, .outlineColor = Palette::Ink, .shadowOffsetEms = {0, -0.07f}, .shadowColor = Palette::Ink};

// Call it before adding the plate, or the shadow lies on top. `drop` sets both the offset and the
// softness.
void AddShadow(SceneObject& parent, float cornerRadius, float drop) {
    AddImage(parent, Spot::Fill({}, {0, -drop}), Palette::Ink.WithAlpha(0.3f),
             {.cornerRadius = cornerRadius, .softness = drop});
}

/// Paints a rectangle as a thick piece of wood, and returns its upper face.
UiRect& AddSlab(UiRect& rect, Rgba color, float cornerRadius, float lip) {
    SceneObject& slab = rect.Object();
    AddShadow(slab, cornerRadius, 12);
    AddPanel(slab, Spot::Fill(), color * LipShade, cornerRadius);
    // The margins leave the border free all round, and the shift upwards puts the whole lip at the
    // bottom. With a height of 180 and a lip of 19.8, the face starts 27.8 above the lower edge
    // and ends 8 below the upper one.
    const Spot face = Spot::Fill({BorderPixels, BorderPixels + lip / 2}, {0, lip / 2});
    return AddImage(slab, face, color.Lighter(0.12f),
                    {.cornerRadius = cornerRadius - BorderPixels, .bottomTint = FaceShade})
        .Rect();
}

/// A slab with a glint on it.
UiRect& AddGlossySlab(UiRect& rect, Rgba color, float cornerRadius) {
    UiRect& face = AddSlab(rect, color, cornerRadius, rect.Size().y * LipShare);
    // Keeps the glint clear of the rounded corners. The limit of half the height matters for
    // `FullyRound`, where the given radius says nothing about the real curve.
    const float inset = std::min(cornerRadius, face.Size().y / 2) * 0.5f;
    AddImage(face.Object(), {{0, -8}, {-2 * inset, face.Size().y * 0.4f}, Anchor::AlongTop, {0.5f, 1}},
             Colors::White.WithAlpha(0.35f), {.cornerRadius = FullyRound, .bottomTint = Colors::White.WithAlpha(0)});
    return face;
}

void AddRibbon(SceneObject& card, std::string title, Rgba color) {
    UiRect& ribbon = AddRect(card, "Ribbon", {{}, {-2 * RibbonMarginPixels, RibbonPixels}, Anchor::AlongTop});
    // The tails come before the ribbon's slab so that they lie behind it. Each is centred 10
    // pixels inside an end and 22 below the middle, and the sign mirrors its position and tilt.
    for (const float side : {-1.0f, 1.0f}) {
        const Spot spot{{side * -10, -22}, {110, RibbonPixels * 0.7f}, side < 0 ? Anchor::Left : Anchor::Right};
        AddPanel(ribbon.Object(), spot, color * LipShade, 26).Object().SetLocalEuler({0, 0, side * -8});
    }
    AddHeading(AddGlossySlab(ribbon, color, 40).Object(), std::move(title), Spot::Fill({40, 10}, {0, 3}), 84);
}

} // namespace

SceneObject& AddCanvas(SceneObject& parent, std::string name, int sortingOrder) {
    return AddGroup(parent, std::move(name)).Add<Canvas>(sortingOrder).Object();
}

SceneObject& AddGroup(SceneObject& parent, std::string name) {
    return AddRect(parent, std::move(name), Spot::Fill()).Object();
}

UiRect& AddRect(SceneObject& parent, std::string name, const Spot& spot) {
    return UiRect::Place(parent.AddChild(std::move(name)), spot);
}

Image& AddImage(SceneObject& parent, const Spot& spot, Rgba color, ImageStyle style) {
    return AddRect(parent, "Image", spot).Object().Add<Image>(color, std::move(style));
}

Image& AddPicture(SceneObject& parent, TexturePtr picture, const Spot& spot, Rgba tint) {
    return AddImage(parent, spot, tint, {.texture = std::move(picture), .keepsAspect = true});
}

Image& AddBackdrop(SceneObject& parent, Rgba color) {
    Image& backdrop = AddImage(parent, Spot::Fill(), color);
    backdrop.SetTakesPresses(true);
    return backdrop;
}

Image& AddPanel(SceneObject& parent, const Spot& spot, Rgba color, float cornerRadius) {
    return AddImage(parent, spot, color,
                    {.cornerRadius = cornerRadius, .borderWidth = BorderPixels, .borderColor = Palette::Ink});
}

Label& AddHeading(SceneObject& parent, std::string text, const Spot& spot, float size, Rgba color, Align align) {
    const TextFormat format{
        .font = Font::Heading, .size = size, .align = align, .lineSpacingEms = 1.05f, .letterSpacingEms = 0.025f};
    return AddRect(parent, "Heading", spot).Object().Add<Label>(std::move(text), color, format, HeadingEffects);
}

Label& AddText(SceneObject& parent, std::string text, const Spot& spot, float size, Rgba color, Align align) {
    const TextFormat format{.font = Font::BodyBold, .size = size, .align = align, .wraps = true};
    return AddRect(parent, "Text", spot).Object().Add<Label>(std::move(text), color, format);
}

Button& AddButton(SceneObject& parent, std::string caption, const Spot& spot, Rgba color, TexturePtr icon) {
    UiRect& rect = AddRect(parent, "Button", spot);
    const float height = rect.Size().y;
    SceneObject& face = AddGlossySlab(rect, color, height * 0.3f).Object();
    const float margin = height * 0.18f;
    // Read before the icon is moved from; without an icon the size is 0 and the caption's extra
    // margin vanishes.
    const float iconSize = icon ? height * 0.66f : 0;
    if (icon)
        AddPicture(face, std::move(icon), {{margin + iconSize / 2, 0}, Vec2{iconSize}, Anchor::Left});
    // Half of the room for the icon goes into the margins and half into the shift, so only the
    // left side loses space. For a height of 180 the icon ends at 151.2 and the caption starts at
    // 163.1, while the right margin stays 32.4.
    AddHeading(face, std::move(caption), Spot::Fill({margin + iconSize * 0.55f, 8}, {iconSize * 0.55f, 2}),
               height * 0.46f);
    return rect.Object().Add<Button>();
}

Button& AddIconButton(SceneObject& parent, TexturePtr icon, const Spot& spot, Rgba color) {
    UiRect& rect = AddRect(parent, "Button", spot);
    // The lip is thinner than on a wide button: 10 pixels for a height of 130.
    UiRect& face = AddSlab(rect, color, FullyRound, rect.Size().y * LipShare * 0.7f);
    AddPicture(face.Object(), std::move(icon), Spot::Fill(face.Size() * 0.14f));
    return rect.Object().Add<Button>();
}

Button& AddCloseButton(SceneObject& card) {
    // Centred close to the card's corner, so it overhangs both edges. Call this after `AddCard`,
    // which puts it in front of the ribbon.
    Button& close = AddIconButton(card, Icons::Close(), {{-16, -24}, {130, 130}, Anchor::TopRight}, Palette::Coral);
    close.Object().SetName("Close");
    return close;
}

Button& AddTextButton(SceneObject& parent, std::string caption, const Spot& spot, Rgba color) {
    SceneObject& object = AddRect(parent, "Button", spot).Object();
    Label& label = AddText(object, std::move(caption), Spot::Fill(), 58, color);
    // Green alone serves as the measure of lightness: white gets an ink outline, dark ink gets
    // none.
    if (const bool isLight = color.g > 0.5f; isLight)
        label.SetEffects({.outlineEms = 0.08f, .outlineColor = Palette::Ink});
    return object.Add<Button>();
}

SceneObject& AddCard(SceneObject& parent, std::string title, const Spot& spot, Rgba ribbonColor) {
    constexpr float Lip = 22;
    SceneObject& card = AddRect(parent, "Card", spot).Object();
    // The plate takes the presses, so a touch on the card does not reach a backdrop behind it.
    AddPanel(card, Spot::Fill(), Palette::Wood, CardCornerPixels).SetTakesPresses(true);
    // Wood shows below the cream face as a lip of 22 pixels, above the 8 of the border.
    AddImage(card, Spot::Fill({BorderPixels, BorderPixels + Lip / 2}, {0, Lip / 2}), Palette::Cream,
             {.cornerRadius = CardCornerPixels - BorderPixels});
    if (!title.empty())
        AddRibbon(card, std::move(title), ribbonColor);
    return card;
}

Label& AddBadge(SceneObject& parent, std::string text, const Spot& spot, TexturePtr icon, Rgba color, End iconEnd) {
    Image& pill = AddPanel(parent, spot, color, FullyRound);
    const float height = pill.Rect().Size().y;
    const float iconRoom = icon ? height * 0.7f : 0;
    // Points from the icon's end towards the middle of the badge: to the right for an icon on the
    // left.
    const float outwards = iconEnd == End::Left ? 1.0f : -1.0f;
    // For a height of 100 the icon is 130 across and centred 40 from the end, so it sticks out by
    // 25 there and by 15 above and below.
    if (icon)
        AddPicture(
            pill.Object(), std::move(icon),
            {{outwards * height * 0.4f, 0}, Vec2{height * 1.3f}, iconEnd == End::Left ? Anchor::Left : Anchor::Right});
    // At that height the text starts 105 from the icon's end, just where the icon stops, and keeps
    // a margin of 35 at the other.
    return AddHeading(pill.Object(), std::move(text),
                      Spot::Fill({height * 0.35f + iconRoom / 2, BorderPixels}, {outwards * iconRoom / 2, 1}),
                      height * 0.6f);
}

Image& AddProgressBar(SceneObject& parent, const Spot& spot, Rgba color) {
    SceneObject& track = AddPanel(parent, spot, Palette::Navy, FullyRound).Object();
    // Inset by the border's width, so the track's ink edge stays visible however full the bar is.
    Image& bar = AddImage(track, Spot::Fill(Vec2{BorderPixels}), color.Lighter(0.12f),
                          {.cornerRadius = FullyRound, .bottomTint = FaceShade});
    bar.SetFill(0);
    return bar;
}

} // namespace Art::Widgets

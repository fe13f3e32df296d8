#pragma once

#include "art/palette.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

/// What every screen is built from. Each function adds a child to `parent`, in front of the earlier ones; lengths are
/// screen pixels.
///
///     SceneObject& card = Widgets::AddCard(screen, "Well done", {.size = {880, 900}});
///     Button& claim = Widgets::AddButton(card, "CLAIM", {{0, 160}, Widgets::ButtonSize, Anchor::Bottom});
namespace Art::Widgets {

/// The strip along the bottom of the screen that the banner may cover.
inline constexpr float BannerHeight = 150;
inline const Vec2 ButtonSize{620, 180};

/// A full-screen group with a canvas of its own.
SceneObject& AddCanvas(SceneObject& parent, std::string name, int sortingOrder);
/// An empty rectangle that fills its parent.
SceneObject& AddGroup(SceneObject& parent, std::string name);
UiRect& AddRect(SceneObject& parent, std::string name, const Spot& spot);

Image& AddImage(SceneObject& parent, const Spot& spot, Rgba color, ImageStyle style = {});
/// Keeps the picture's proportions.
Image& AddPicture(SceneObject& parent, TexturePtr picture, const Spot& spot, Rgba tint = Colors::White);
/// Fills its parent and keeps presses from what lies behind, even when it is clear.
Image& AddBackdrop(SceneObject& parent, Rgba color = Palette::Ink.WithAlpha(0.72f));
/// A rounded plate with an ink border.
Image& AddPanel(SceneObject& parent, const Spot& spot, Rgba color = Palette::Cream, float cornerRadius = 48);

// Text shrinks to fit its rectangle.

/// Heavy outlined type with a drop shadow, which reads on any background. Only a line feed breaks it.
Label& AddHeading(SceneObject& parent, std::string text, const Spot& spot, float size = 110, Rgba color = Colors::White,
                  Align align = Align::Center);
/// Plain type that wraps.
Label& AddText(SceneObject& parent, std::string text, const Spot& spot, float size = 54, Rgba color = Palette::Ink,
               Align align = Align::Center);

// The caption of a button, a card or a badge is the first `Label` in its children.

/// Chunky, with a darker lower lip; the icon stands left of the caption.
Button& AddButton(SceneObject& parent, std::string caption, const Spot& spot, Rgba color = Palette::Sunflower,
                  TexturePtr icon = {});
/// Round, if the spot is square.
Button& AddIconButton(SceneObject& parent, TexturePtr icon, const Spot& spot, Rgba color = Palette::Sky);
/// On the top right corner of a card.
Button& AddCloseButton(SceneObject& card);
/// The quiet choice beside a chunky button. Pass ink for a light background.
Button& AddTextButton(SceneObject& parent, std::string caption, const Spot& spot, Rgba color = Colors::White);

/// A cream card that takes presses. Its ribbon covers the top 90 pixels; an empty title leaves the ribbon out.
SceneObject& AddCard(SceneObject& parent, std::string title, const Spot& spot, Rgba ribbonColor = Palette::Violet);
enum class End { Left, Right };

/// A pill with a short text, and an icon over one end. Returns the text, whose parent is the whole badge.
Label& AddBadge(SceneObject& parent, std::string text, const Spot& spot, TexturePtr icon = {},
                Rgba color = Palette::Navy, End iconEnd = End::Left);
/// Returns the image to `SetFill`, empty at first, whose parent is the whole bar.
Image& AddProgressBar(SceneObject& parent, const Spot& spot, Rgba color = Palette::Sunflower);

} // namespace Art::Widgets

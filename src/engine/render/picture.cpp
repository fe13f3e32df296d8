/*
 * Paints contours and brushes onto a cairo image in memory and hands the result over as a
 * `Bitmap`. Drawing calls set the source, trace the contour into cairo's current path and then use
 * that path up, so the next call starts with an empty one. Transforms, clips and the operator live
 * in the cairo context and last until a matching `Restore`. Cairo remembers its first error and
 * ignores later drawing, so errors surface once, in `ToBitmap`.
 */
#include "engine/render/picture.hpp"

#include <cairo.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// Adds to the current path without clearing it, which `ClipOut` relies on to join a rectangle and
// a contour in one path.
void Trace(cairo_t* context, const Contour& contour) {
    using Kind = Contour::Segment::Kind;
    for (const auto& [kind, to, first, second] : contour.Segments()) {
        switch (kind) {
        case Kind::Move:
            cairo_move_to(context, to.x, to.y);
            break;
        case Kind::Line:
            cairo_line_to(context, to.x, to.y);
            break;
        case Kind::Curve:
            cairo_curve_to(context, first.x, first.y, second.x, second.y, to.x, to.y);
            break;
        case Kind::Close:
            cairo_close_path(context);
            break;
        }
    }
}

void Dip(cairo_t* context, const Brush& brush) {
    if (brush.kind == Brush::Kind::Solid) {
        // A solid brush uses its first stop alone, so `stops` must not be empty.
        const Rgba color = brush.stops.front().color;
        return cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
    }
    const Vec2 from = brush.from;
    cairo_pattern_t* gradient =
        brush.kind == Brush::Kind::Linear
            ? cairo_pattern_create_linear(from.x, from.y, brush.to.x, brush.to.y)
            : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, glm::distance(from, brush.to));
    for (const auto& [at, color] : brush.stops)
        cairo_pattern_add_color_stop_rgba(gradient, at, color.r, color.g, color.b, color.a);
    cairo_set_source(context, gradient);
    // The context holds its own reference to the gradient; this gives up ours, which would
    // otherwise leak.
    cairo_pattern_destroy(gradient);
}

} // namespace

Brush Brush::Linear(Vec2 from, Vec2 to, Rgba first, Rgba last) {
    Brush brush = Brush{first}.Through(1, last);
    brush.kind = Kind::Linear;
    brush.from = from;
    brush.to = to;
    return brush;
}

Brush Brush::Radial(Vec2 centre, float radius, Rgba inner, Rgba outer) {
    // `to` is put on the rim, so that `Dip` gets the radius back as the distance between the two
    // points.
    Brush brush = Linear(centre, centre + Vec2{radius, 0}, inner, outer);
    brush.kind = Kind::Radial;
    return brush;
}

Brush Brush::Through(float at, Rgba color) const {
    Brush brush = *this;
    // Stops may be added out of order, since cairo sorts them by offset: one at 0.5 can follow the
    // one at 1 that `Linear` has already added.
    brush.stops.push_back({at, color});
    return brush;
}

struct Picture::Surface {
    cairo_surface_t* image;
    cairo_t* context;
};

Picture::Picture(int width, int height) : _surface(std::make_unique<Surface>()) {
    // A new image is transparent all over. A failure here is not thrown at once but stays in the
    // context's status.
    _surface->image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    _surface->context = cairo_create(_surface->image);
    cairo_set_line_cap(_surface->context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_surface->context, CAIRO_LINE_JOIN_ROUND);
}

Picture::~Picture() {
    cairo_destroy(_surface->context);
    cairo_surface_destroy(_surface->image);
}

Picture& Picture::Fill(const Brush& brush) {
    Dip(_surface->context, brush);
    // Covers everything inside the current clip, whatever the transform.
    cairo_paint(_surface->context);
    return *this;
}

Picture& Picture::Fill(const Contour& contour, const Brush& brush) {
    Dip(_surface->context, brush);
    Trace(_surface->context, contour);
    cairo_fill(_surface->context);
    return *this;
}

Picture& Picture::Stroke(const Contour& contour, const Brush& brush, float width) {
    Dip(_surface->context, brush);
    Trace(_surface->context, contour);
    // The width is in the units of the current transform, so a `Scale` before this call thickens
    // the line too.
    cairo_set_line_width(_surface->context, width);
    cairo_stroke(_surface->context);
    return *this;
}

Picture& Picture::Erase(const Contour& contour) {
    Save();
    // This operator takes away what is there by the alpha of the source. White is opaque, so the
    // inside goes entirely and a smooth edge goes in part; `Restore` brings back the usual
    // operator.
    cairo_set_operator(_surface->context, CAIRO_OPERATOR_DEST_OUT);
    return Fill(contour, Colors::White).Restore();
}

Picture& Picture::Clip(const Contour& contour) {
    Trace(_surface->context, contour);
    // Cairo intersects the new clip with the one in force, so clips can only shrink until a
    // `Restore`.
    cairo_clip(_surface->context);
    return *this;
}

Picture& Picture::ClipOut(const Contour& contour) {
    cairo_t* context = _surface->context;
    double left = 0, top = 0, right = 0, bottom = 0;
    // The rectangle spans all that can still be painted. Under the even-odd rule a point inside
    // both it and a simple contour is enclosed twice and counts as outside, which leaves the area
    // around the contour.
    cairo_clip_extents(context, &left, &top, &right, &bottom);
    cairo_rectangle(context, left, top, right - left, bottom - top);
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    Clip(contour);
    // Put back by hand, because a `Save` and `Restore` around these steps would undo the new clip
    // as well.
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
    return *this;
}

Picture& Picture::Translate(Vec2 offset) {
    // Transforms apply to what is drawn afterwards, and their order counts: a `Rotate` after this
    // turns about the moved origin.
    cairo_translate(_surface->context, offset.x, offset.y);
    return *this;
}

Picture& Picture::Rotate(float degrees) {
    cairo_rotate(_surface->context, glm::radians(degrees));
    return *this;
}

Picture& Picture::Scale(Vec2 factors) {
    cairo_scale(_surface->context, factors.x, factors.y);
    return *this;
}

Picture& Picture::Save() {
    // Saved states nest. A `Restore` without its `Save` puts the context into an error state, and
    // `ToBitmap` then throws.
    cairo_save(_surface->context);
    return *this;
}

Picture& Picture::Restore() {
    cairo_restore(_surface->context);
    return *this;
}

Bitmap Picture::ToBitmap() const {
    if (const cairo_status_t status = cairo_status(_surface->context); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string{"Cannot paint a picture: "} + cairo_status_to_string(status));
    cairo_surface_t* image = _surface->image;
    // Makes sure that all drawing has reached the image's memory before it is read directly.
    cairo_surface_flush(image);
    Bitmap bitmap{cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)};
    std::uint8_t* out = bitmap.bytes.data();
    // Cairo keeps the top row first and a `Bitmap` the bottom one, so the rows are read from the
    // last upwards. The stride is asked for because a row may be padded.
    for (int y = bitmap.height - 1; y >= 0; --y) {
        const unsigned char* in = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
        for (int x = 0; x < bitmap.width; ++x, in += 4) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, in, sizeof argb);
            // Cairo packs a pixel as one native 32-bit number with alpha on top, so shifting works
            // in either byte order: 0x80402010 comes out as 0x40, 0x20, 0x10, 0x80. Alpha is
            // premultiplied on both sides and needs no conversion.
            for (const int shift : {16, 8, 0, 24})
                *out++ = static_cast<std::uint8_t>(argb >> shift);
        }
    }
    return bitmap;
}

TexturePtr PaintedTexture(int width, int height, Sampling sampling, std::function<void(Picture&)> draw) {
    // The texture is given a way to paint itself instead of finished pixels. The closure owns
    // `draw` and starts each run on a new, empty picture; whatever `draw` refers to must last as
    // long as the closure may run.
    const auto paint = [width, height, draw = std::move(draw)] {
        Picture picture{width, height};
        draw(picture);
        return picture.ToBitmap();
    };
    return std::make_shared<Texture>(width, height, paint, sampling);
}

} // namespace Engine

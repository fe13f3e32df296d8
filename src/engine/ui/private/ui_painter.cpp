/*
 * Uploads the whole UI mesh once per paint and draws its batches in order, each with a shader
 * built for just the work it needs. All shapes, glyphs and masks are cut by signed distances in
 * pixels, which gives smooth edges without multisampling. `Prepare` sets program, mask, texture
 * and scissor before each draw, while the vertex layout stays recorded in the vertex array.
 */
#include "engine/ui/private/ui_painter.hpp"

namespace Engine {
namespace {

// The attributes slice `UiVertex` into fours in the order of its fields, so a field that moves
// there must move here too. The flat outputs carry values that are equal at all corners of a quad.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 borderColor;
layout(location = 3) in vec4 box;
layout(location = 4) in vec4 edge;
layout(location = 5) in vec2 textureUse;
uniform vec2 screenSize;
out vec4 vColor;
#ifdef SHAPED
out vec4 vUvAndFromCenter;
flat out vec4 vBorderColor;
flat out vec4 vHalfSizeAndTextureUse;
flat out vec4 vEdge;
#endif
#ifdef MASKED
uniform mat4 screenToMask;
out vec2 vInMask;
#endif

void main() {
    gl_Position = vec4(positionAndUv.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
    vColor = color;
#ifdef SHAPED
    vUvAndFromCenter = vec4(positionAndUv.zw, box.xy);
    vBorderColor = borderColor;
    vHalfSizeAndTextureUse = vec4(box.zw, textureUse);
    vEdge = vec4(edge.xy, 1.0 / edge.z, edge.w);
#endif
#ifdef MASKED
    vInMask = (screenToMask * vec4(positionAndUv.xy, 0.0, 1.0)).xy;
#endif
}
)";

constexpr std::string_view FragmentSource = R"(
in vec4 vColor;
#ifdef SHAPED
uniform mediump sampler2D picture;
in vec4 vUvAndFromCenter;
flat in vec4 vBorderColor;
flat in vec4 vHalfSizeAndTextureUse;
flat in vec4 vEdge;
#endif
#ifdef MASKED
uniform vec4 mask; // Half size, radius, and 1 to keep the inside or -1 to keep the outside.
in vec2 vInMask;
#endif
out vec4 result;

float RoundedBoxDistance(vec2 fromCenter, vec2 halfSize, float radius) {
    vec2 pastCore = abs(fromCenter) - halfSize + radius;
    return length(max(pastCore, 0.0)) + min(max(pastCore.x, pastCore.y), 0.0) - radius;
}

float Inside(float pixelsOutside) {
    return clamp(0.5 - pixelsOutside, 0.0, 1.0);
}

void main() {
    vec4 color = vColor;
#ifdef SHAPED
    vec2 fromCenter = vUvAndFromCenter.zw;
    float pictureShare = vHalfSizeAndTextureUse.z, glyphRange = vHalfSizeAndTextureUse.w;
    float radius = vEdge.x, borderWidth = vEdge.y, sharpness = vEdge.z;
    vec4 texel = texture(picture, vUvAndFromCenter.xy);
    float outside = glyphRange > 0.0 ? (0.5 - texel.a) * glyphRange - radius
                                     : RoundedBoxDistance(fromCenter, vHalfSizeAndTextureUse.xy, radius);
    color *= mix(vec4(1.0), texel, pictureShare);
    color = mix(vBorderColor, color, borderWidth > 0.0 ? Inside(outside + borderWidth) : 1.0);
    color *= Inside(outside * sharpness);
#endif
#ifdef RADIAL
    const float Pi = 3.14159265;
    float angle = atan(-fromCenter.x, -fromCenter.y) + Pi;
    color *= Inside((angle - vEdge.w * 2.0 * Pi) * length(fromCenter));
#endif
#ifdef MASKED
    color *= Inside(RoundedBoxDistance(vInMask, mask.xy, mask.z) * mask.w);
#endif
    result = color;
}
)";

void SetMask(const Gl::Program& program, const MaskShape& shape, float pixelScale) {
    const float pixelsPerUnit = shape.pose.Scale() * pixelScale;
    Mat4 screenToMask{glm::inverse(shape.pose.axes) * pixelsPerUnit};
    // The image of the screen's origin becomes the translation. With a scale of 2, an origin of
    // (100, 50), a box centred on zero and a pixel scale of 1, it is (-100, -50), so the mask's
    // middle lands on zero.
    screenToMask[3] = {(shape.pose.ToLocal({}) - shape.box.Center()) * pixelsPerUnit, 0, 1};
    program.Set("screenToMask", screenToMask);
    program.Set("mask",
                Vec4{shape.box.Size() / 2.0f * pixelsPerUnit, shape.radius * pixelsPerUnit, shape.isHole ? -1 : 1});
}

} // namespace

UiPainter::UiPainter() {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // The shader takes the vertex's floats four at a time.
    constexpr int Floats = sizeof(UiVertex) / sizeof(float);
    // The 22 floats fill locations 0 to 5, and the last takes the remaining two.
    for (int first = 0; first < Floats; first += 4) {
        glEnableVertexAttribArray(first / 4);
        glVertexAttribPointer(first / 4, std::min(4, Floats - first), GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<const void*>(first * sizeof(float)));
    }
    glBindVertexArray(0);
}

void UiPainter::Paint(glm::ivec2 targetSize) {
    const Vec2 pixelScale = Vec2{targetSize} / Screen::Size;
    _mesh.Rebuild(pixelScale.y);
    glBindVertexArray(_vertexArray);
    // The vertex array does not remember this binding, and the upload needs it.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_mesh.Vertices()) * GLsizeiptr{sizeof(UiVertex)}, _mesh.Vertices().data(),
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    // A mirrored pose reverses the winding of its triangles, which must still show.
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The colours are already multiplied by their alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    int first = 0;
    for (const UiBatch& batch : _mesh.Batches()) {
        Prepare(batch, pixelScale);
        glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
        Gl::CountDraw(batch.vertexCount / 3);
        first += batch.vertexCount;
    }

    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

const Gl::Program& UiPainter::ProgramFor(const UiBatch& batch) {
    std::string defines;
    if (batch.shading != UiShading::Flat)
        defines += "#define SHAPED\n";
    if (batch.shading == UiShading::Radial)
        defines += "#define RADIAL\n";
    if (batch.clip.shape)
        defines += "#define MASKED\n";
    // Constructs a program only if these defines are new. References into a map survive later
    // insertions.
    return _programByDefines.try_emplace(defines, VertexSource, FragmentSource, defines).first->second;
}

void UiPainter::Prepare(const UiBatch& batch, Vec2 pixelScale) {
    const Gl::Program& program = ProgramFor(batch);
    program.Use();
    program.Set("screenSize", Screen::Size);
    if (batch.clip.shape)
        SetMask(program, *batch.clip.shape, pixelScale.y);
    // Every shader but the flat one samples a texture, even where the result has no weight, so one
    // must be bound.
    if (batch.shading != UiShading::Flat)
        Gl::Bind(batch.texture ? *batch.texture : _blank);
    // Rounds outwards, so that partly covered pixels are kept: from 10.4 to 20.2 gives a corner of
    // 10 and a size of 11.
    const glm::ivec2 corner = glm::floor(batch.clip.bounds.min * pixelScale);
    const glm::ivec2 size = glm::ivec2{glm::ceil(batch.clip.bounds.max * pixelScale)} - corner;
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace Engine

/*
 * Draws surfaces and the sky with two pairs of vertex and fragment stages. Both surface stages
 * have to be compiled with the same names defined, since the fragment stage reads what the
 * matching vertex branch has written. `SHADOWED` and `GLOSSY` need `LIT` as well, because
 * `sunSpace`, `normalAndGloss` and `halfway` are filled inside its block. With `DEPTH` the vertex
 * stage stops after the position and no colour is written.
 */
#pragma once

/// The shaders of the 3D view. Software GL pays for every instruction at every pixel, so what can be is worked out at
/// the vertices, and each feature is compiled in only for the materials that use it.
namespace Engine::WorldShaders {

// A transform comes as three rows of four, so vectors are multiplied from the left. For `SKINNED`
// the rows lie side by side in `joints`, 64 joints to a texture row: joint 70 starts at texel (18,
// 1). A normal is divided by each axis's squared scale before it is transformed, so an axis
// stretched by 2 gives 1/4 times 2, the 1/2 that uneven scaling needs; the tiny addends avoid a
// division by zero for parts scaled to zero. `OUTLINE` multiplies its push by `w`, which the
// perspective divide takes out again, keeping the width even in pixels.
inline constexpr const char* SurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 uvTintJoint;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 instanceRows;
layout(location = 7) in vec4 instanceColor;
layout(location = 8) in vec4 instanceWash;
layout(location = 9) in vec4 glowGlossOutlineJoint;

uniform mat4 viewProjection;
uniform mat4 sunViewProjection;
uniform highp sampler2D joints;
uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 sunLight;
uniform vec3 lightFromAbove;
uniform vec3 lightFromBelow;
uniform vec2 fogLine;
uniform vec2 clipPerPixel;
uniform float shadowTexel;

#ifndef DEPTH
out vec4 shade;
out vec4 sunAndFog;
out vec2 uv;
out vec3 sunSpace;
out vec4 normalAndGloss;
out vec3 halfway;
flat out float glyphOutlineWidth;
#endif

void main() {
#ifdef SKINNED
    int joint = int(glowGlossOutlineJoint.w + uvTintJoint.w);
    ivec2 at = ivec2((joint & 63) * 3, joint >> 6);
    mat3x4 rows = mat3x4(texelFetch(joints, at, 0), texelFetch(joints, at + ivec2(1, 0), 0),
                         texelFetch(joints, at + ivec2(2, 0), 0));
#else
    mat3x4 rows = instanceRows;
#endif
    vec3 world = vec4(position, 1.0) * rows;
    gl_Position = viewProjection * vec4(world, 1.0);

#ifndef DEPTH
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    vec3 n = vec4(normal / (squaredScale + 1e-12), 0.0) * rows;
    n *= inversesqrt(dot(n, n) + 1e-20);
    vec3 paint = mix(color.rgb * mix(vec3(1.0), instanceColor.rgb, uvTintJoint.z), instanceWash.rgb, instanceWash.a);
    shade = vec4(paint, color.a * instanceColor.a);
    sunAndFog = vec4(0.0, 0.0, 0.0, gl_Position.w * fogLine.x + fogLine.y);
    uv = uvTintJoint.xy;

#ifdef OUTLINE
    vec2 outwards = (viewProjection * vec4(n, 0.0)).xy / clipPerPixel;
    outwards *= inversesqrt(dot(outwards, outwards) + 1e-6);
    gl_Position.xy += outwards * clipPerPixel * glowGlossOutlineJoint.z * gl_Position.w;
#endif
#ifdef GLYPHS
    glyphOutlineWidth = glowGlossOutlineJoint.z;
#endif
#ifdef LIT
    vec3 toEye = normalize(eye - world);
#ifdef TWO_SIDED
    n = faceforward(n, -toEye, n);
#endif
    float glow = glowGlossOutlineJoint.x;
    float facing = dot(n, toSun);
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 3.0) * (1.0 - abs(n.y));
    shade.rgb *= mix(mix(lightFromBelow, lightFromAbove, n.y * 0.5 + 0.5) + rim * 0.18, vec3(1.0), glow);
    sunAndFog.rgb = paint * sunLight * clamp(facing * 0.7 + 0.3, 0.0, 1.0) * (1.0 - glow);
#ifdef SHADOWED
    // Looking the shadow up a little off the surface keeps the surface from shadowing itself.
    sunSpace = (sunViewProjection * vec4(world + (n * 1.5 + toSun * 0.4) * shadowTexel, 1.0)).xyz * 0.5 + 0.5;
#endif
#ifdef GLOSSY
    normalAndGloss = vec4(n, glowGlossOutlineJoint.y);
    halfway = toEye + toSun;
#endif
#endif
#endif
}
)";

// Colours leave premultiplied by alpha, so the fog colour is scaled by `alpha` and glyphs multiply
// `rgb` by it, while `TEXTURED` takes the picture's colours as premultiplied already. `ADDITIVE`
// writes alpha 0 and fades to black in fog, so under premultiplied blending it only adds light.
// Without an outline, a glyph's edge lies where the picture's alpha is 0.5, and `fwidth` makes it
// about one pixel soft at any size. Shadows give way to full sun towards the border of the map:
// 0.39 from its centre adds nothing, 0.44 half and 0.49 all.
inline constexpr const char* SurfaceFragment = R"(
#ifdef DEPTH
void main() {}
#else
in vec4 shade;
in vec4 sunAndFog;
in vec2 uv;
in vec3 sunSpace;
in vec4 normalAndGloss;
in vec3 halfway;
flat in float glyphOutlineWidth;

uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform float shadowMapStep;
uniform vec3 fogColor;

out vec4 pixel;

#ifdef SHADOWED
// Two single-texel looks, a texel to either side, along a direction that turns by an eighth of a turn more at each
// pixel of a 2 x 2 block: a block sees eight points on a ring, so the edge of a shadow becomes a ramp some two texels
// wide whose steps do not line up with the map's rows. Two single-texel looks cost no more than one filtered one.
float SunAt(vec3 at) {
    vec2 pixel = vec2(ivec2(gl_FragCoord.xy) & 1);
    vec2 a = mix(mix(vec2(0.0, 1.15), vec2(0.81, 0.81), pixel.x), mix(vec2(0.44, 1.06), vec2(1.06, 0.44), pixel.x),
                 pixel.y) * shadowMapStep;
    return 0.5 * (texture(shadowMap, vec3(at.xy + a, at.z)) + texture(shadowMap, vec3(at.xy - a, at.z)));
}
#endif

void main() {
    vec3 rgb = shade.rgb;
    float alpha = 1.0;
    float sun = 1.0;
#ifdef SHADOWED
    vec2 offCenter = abs(sunSpace.xy - 0.5);
    sun = max(SunAt(sunSpace), clamp(max(offCenter.x, offCenter.y) * 10.0 - 3.9, 0.0, 1.0));
#endif
#ifdef LIT
    rgb += sunAndFog.rgb * sun;
#endif
#ifdef GLYPHS
    float inside = texture(picture, uv).a - 0.5;
    float softness = max(fwidth(inside), 1e-5);
    alpha = clamp((inside + glyphOutlineWidth) / softness + 0.5, 0.0, 1.0);
    rgb *= alpha;
#elif defined(TEXTURED)
    vec4 texel = texture(picture, uv);
    rgb *= texel.rgb;
    alpha = texel.a;
#endif
    float fog = clamp(sunAndFog.a, 0.0, 1.0);
#ifdef ADDITIVE
    pixel = vec4(rgb * shade.a * (1.0 - fog), 0.0);
#else
    pixel = vec4(mix(rgb, fogColor * alpha, fog), alpha) * shade.a;
#endif
#ifdef GLOSSY
    float mirror = dot(normalize(normalAndGloss.xyz), normalize(halfway));
    pixel.rgb += smoothstep(0.93, 1.0, mirror) * normalAndGloss.w * 0.5 * sun * (1.0 - fog);
#endif
}
#endif
)";

/// One strip of triangles up the screen, behind everything.
inline constexpr const char* SkyVertex = R"(
uniform mat4 clipToWorld;
uniform vec3 eye;
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 nadir;
uniform float rows;
out vec3 shade;

void main() {
    vec2 clip = vec2(gl_VertexID & 1, float(gl_VertexID >> 1) / rows) * 2.0 - 1.0;
    vec4 world = clipToWorld * vec4(clip, 0.9, 1.0);
    float height = normalize(world.xyz / world.w - eye).y;
    shade = mix(horizon, height > 0.0 ? zenith : nadir, smoothstep(0.0, 0.5, abs(height)));
    gl_Position = vec4(clip, 1.0, 1.0);
}
)";

// The gradient is worked out at the strip's vertices and only interpolated here. `SkyVertex`
// places them by number: with 8 rows, vertex 5 lies at clip (1, -0.5), and 18 vertices reach the
// top.
inline constexpr const char* SkyFragment = R"(
in vec3 shade;
out vec4 pixel;

void main() {
    pixel = vec4(shade, 1.0);
}
)";

} // namespace Engine::WorldShaders

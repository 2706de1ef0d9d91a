/*
 * GLSL text for the drawing programs, as pairs of a vertex and a fragment body that lean on two
 * shared preludes. The preludes carry the version line and the helper functions, so they have to
 * come before a body. A vertex body calls `place`, which sets the position, `uv` and `color`. A
 * fragment body samples a premultiplied texel, tints it, may blend in a flash and hands the result
 * to `emit`; the mask alone writes its output directly.
 */
#include "zel/desktop/gl/shader_sources.h"

namespace zel::desktop {

// A `mat4` attribute fills four locations, so `localToWorld` takes 3 to 6 and the next free one is
// 7. `place` scales before it shifts: a coordinate of 0.5 with scale 2 and offset 0.25 becomes
// 1.25. `hitFlash` clamps the amount because `mix` would overshoot the flash colour beyond 1.
const char* const kVertexPrelude = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in mat4 localToWorld;
layout(location = 7) in vec4 instanceColor;

uniform mat4 worldToClip;
uniform vec4 tint;
uniform vec4 textureScaleOffset;

out vec2 uv;
out vec4 color; // Straight alpha.

void place(vec3 local) {
    gl_Position = worldToClip * localToWorld * vec4(local, 1.0);
    uv = texCoord * textureScaleOffset.xy + textureScaleOffset.zw;
    color = vertexColor * instanceColor * tint;
}

// The colour to flash towards, and how far.
vec4 hitFlash(vec4 hitColor, vec4 glow, vec4 blend) {
    return vec4(hitColor.rgb * glow.x, clamp(blend.x, 0.0, 1.0));
}
)";

// The helpers keep alpha premultiplied. `tinted` multiplies all four channels by the tint's alpha,
// so (0.5, 0, 0, 0.5) under half-clear white becomes (0.25, 0, 0, 0.25). `flashed` scales the
// flash by the shade's alpha, or clear pixels would light up. `emit` limits the colour to the
// alpha before `coverage` is applied; the other way round, a coverage of 0 would turn the light
// black.
const char* const kFragmentPrelude = R"(#version 300 es
precision highp float;

uniform float coverage; // 0 adds light without hiding what lies behind.

in vec2 uv;
in vec4 color;
out vec4 fragment;

vec4 tinted(vec4 texel) {
    return texel * vec4(color.rgb, 1.0) * clamp(color.a, 0.0, 1.0);
}

vec4 flashed(vec4 shade, vec4 flash) {
    return vec4(mix(shade.rgb, flash.rgb * shade.a, flash.a), shade.a);
}

void emit(vec4 shade) {
    fragment = vec4(min(shade.rgb, shade.a), shade.a * coverage);
}
)";

namespace {

// Shared by the plain, grey and mask programs, which differ only in their fragment bodies.
constexpr const char* kPlainVertex = R"(
void main() {
    place(position);
}
)";

} // namespace

const ShaderSource kPlainSource{kPlainVertex, R"(
uniform sampler2D picture;

void main() {
    emit(tinted(texture(picture, uv)));
}
)"};

// Grey is taken after the tint, so a coloured tint changes only the brightness. The weights add up
// to 1, so premultiplied grey stays within alpha if the channels did: (0.2, 0.4, 0.1) gives 0.306.
const ShaderSource kGreySource{kPlainVertex, R"(
uniform sampler2D picture;

void main() {
    vec4 shade = tinted(texture(picture, uv));
    emit(vec4(vec3(dot(shade.rgb, vec3(0.299, 0.587, 0.114))), shade.a));
}
)"};

// The cut-off is compared with the texture's own alpha, so tint and vertex colour have no say. An
// alpha equal to the cut-off is kept.
const ShaderSource kMaskSource{kPlainVertex, R"(
uniform sampler2D picture;
uniform float alphaCutoff;

void main() {
    if (texture(picture, uv).a < alphaCutoff) {
        discard;
    }
    fragment = vec4(0.0);
}
)"};

// The flash is mixed in after the tint, so its colour is not tinted, though it still fades with
// the tint's alpha. It is `flat` because it comes from instanced values and needs no
// interpolation.
const ShaderSource kSkeletonSource{R"(
layout(location = 8) in vec4 _HitEffectColor;
layout(location = 9) in vec4 _HitEffectGlow;
layout(location = 10) in vec4 _HitEffectBlend;

flat out vec4 flash;

void main() {
    place(position);
    flash = hitFlash(_HitEffectColor, _HitEffectGlow, _HitEffectBlend);
}
)",
                                   R"(
uniform sampler2D picture;

flat in vec4 flash;

void main() {
    emit(flashed(tinted(texture(picture, uv)), flash));
}
)"};

// `place` must run first, since the lines after it replace its `uv` and multiply its `color`. A
// corner at (0.5, -0.5) with `_Pivot` (2, 4, 1, 0) lands at (2, -2). In a layer 256 texels wide, a
// region from 0.25 to 0.5 spans texels 64 to 128, and sampling is held between 64.5 and 127.5.
const ShaderSource kActorSource{R"(
layout(location = 8) in vec4 _Pivot; // The quad's size, then its centre.
layout(location = 9) in vec4 _NewUV; // The sprite's size in its layer, then its corner.
layout(location = 10) in vec4 _TextureIndex;
layout(location = 11) in vec4 _InstanceColor;
layout(location = 12) in vec4 _HitEffectColor;
layout(location = 13) in vec4 _HitEffectGlow;
layout(location = 14) in vec4 _HitEffectBlend;

flat out vec4 region;
flat out float layer;
flat out vec4 flash;

void main() {
    place(vec3(position.xy * _Pivot.xy + _Pivot.zw, position.z));
    uv = _NewUV.zw + texCoord * _NewUV.xy;
    color *= _InstanceColor;
    region = vec4(_NewUV.zw, _NewUV.zw + _NewUV.xy);
    layer = _TextureIndex.x;
    flash = hitFlash(_HitEffectColor, _HitEffectGlow, _HitEffectBlend);
}
)",
                                R"(
uniform mediump sampler2DArray atlas;

flat in vec4 region;
flat in float layer;
flat in vec4 flash;

void main() {
    // Sprites lie edge to edge, so the filter must not reach past the outermost texels.
    vec2 halfTexel = 0.5 / vec2(textureSize(atlas, 0).xy);
    vec2 inside = min(max(uv, region.xy + halfTexel), region.zw - halfTexel);
    emit(flashed(tinted(texture(atlas, vec3(inside, layer))), flash));
}
)"};

} // namespace zel::desktop

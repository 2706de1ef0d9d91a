/*
 * Draws floating numbers as one quad for each glyph, with the whole animation worked out in the
 * vertex shader. `main` first sets `preset` and `age`, which the helpers read as globals, so it
 * must do so before calling any of them. Movement, shake and the scaled glyph offset are then
 * added up and laid out along the camera's right and up axes, so the text faces the viewer. The
 * glyph's place in the text is scaled along with its size, which keeps the spacing in proportion.
 * The fragment shader looks the glyph up in the atlas and averages four samples.
 */
#include "zel/desktop/gl/shader_sources.h"

namespace zel::desktop {
namespace {

// The presets' rows and the glyphs' vectors are laid out in docs/formats/floating-digits.md.
constexpr const char* kVertex = R"(
layout(location = 8) in vec4 _InstancePositions;
layout(location = 9) in vec4 _InstanceColorGlyph;
layout(location = 10) in vec4 _InstanceTimeMode;
layout(location = 11) in vec4 _InstanceMoveCtrl;

uniform float _SmoothTime;
uniform float _GlobalFontScale;
uniform float _AtlasCols;
uniform float _AtlasRows;
uniform vec4 _CamRight;
uniform vec4 _CamUp;

const int kMaxPresets = 16;
uniform vec4 _P_InMoveFade[kMaxPresets];
uniform vec4 _P_EaseBE[kMaxPresets];
uniform vec4 _P_ElasticPulseLife[kMaxPresets];
uniform vec4 _P_ShakeTime[kMaxPresets];
uniform vec4 _P_PulseTime_ScaleFromTo[kMaxPresets];
uniform vec4 _P_ScaleTime_Flash[kMaxPresets];
uniform vec4 _P_FlashColor[kMaxPresets];
uniform vec4 _P_ScaleFromTo2[kMaxPresets];

const float kPi = 3.14159265;
const int kOutQuart = 1;
const int kOutBack = 2;
const int kOutElastic = 3;

int preset;
float age;

// From 0 to 1 across a window of time. One without a duration is a jump.
float progress(float start, float duration) {
    return duration > 0.0 ? clamp((age - start) / duration, 0.0, 1.0) : step(start, age);
}

float ease(float code, float t) {
    float rest = 1.0 - t;
    switch (int(code + 0.5)) {
    case kOutQuart:
        return 1.0 - rest * rest * rest * rest;
    case kOutBack:
        float overshoot = _P_EaseBE[preset].w;
        return 1.0 + rest * rest * (overshoot - (overshoot + 1.0) * rest);
    case kOutElastic:
        float swings = 3.0 * _P_ElasticPulseLife[preset].x;
        return 1.0 - rest * exp2(-6.0 * t) * cos(2.0 * kPi * swings * t);
    default:
        return t;
    }
}

// Swells from 0 to 1 and back, `loops` times as t runs from 0 to 1.
float beat(float t, float loops) {
    return t < 1.0 ? 0.5 - 0.5 * cos(2.0 * kPi * loops * t) : 0.0;
}

// Each window is (start, duration, from, to), and all zero when the preset has none.
// The second takes over from the first.
float windowScale() {
    vec4 first = vec4(_P_ScaleTime_Flash[preset].xy, _P_PulseTime_ScaleFromTo[preset].zw);
    vec4 second = _P_ScaleFromTo2[preset];
    if (second != vec4(0.0) && age >= second.x) {
        return mix(second.z, second.w, progress(second.x, second.y));
    }
    if (first != vec4(0.0)) {
        return mix(first.z, first.w, ease(_P_EaseBE[preset].x, progress(first.x, first.y)));
    }
    return 1.0;
}

float scale() {
    float scaleIn = ease(_P_EaseBE[preset].x, progress(0.0, _P_InMoveFade[preset].x));
    vec2 pulseWindow = _P_PulseTime_ScaleFromTo[preset].xy;
    vec2 pulse = _P_ElasticPulseLife[preset].yz;
    float swell = pulse.x * beat(progress(pulseWindow.x, pulseWindow.y), pulse.y);
    return max(scaleIn * windowScale() * (1.0 + swell), 0.0) * _GlobalFontScale;
}

vec2 move() {
    float t = ease(_P_EaseBE[preset].y, progress(0.0, _P_InMoveFade[preset].y));
    vec2 end = _InstanceMoveCtrl.xy;
    vec2 control = _InstanceMoveCtrl.zw;
    return control == vec2(0.0) ? end * t : mix(control * t, mix(control, end, t), t);
}

// Dies down over its window. The text's random value keeps neighbours out of step.
vec2 shake() {
    vec4 row = _P_ShakeTime[preset];
    float strength = row.x * step(row.z, age) * (1.0 - progress(row.z, row.w));
    float phase = 2.0 * kPi * (row.y * age + _InstanceTimeMode.w);
    return strength * vec2(sin(phase), cos(1.3 * phase));
}

vec3 ink() {
    vec2 flash = _P_ScaleTime_Flash[preset].zw;
    float strength = beat(progress(0.0, flash.x * flash.y), flash.y);
    return mix(_InstanceColorGlyph.rgb, _P_FlashColor[preset].rgb, strength);
}

float opacity() {
    vec2 fade = _P_InMoveFade[preset].zw;
    return fade == vec2(0.0) ? 1.0 : 1.0 - ease(_P_EaseBE[preset].z, progress(fade.x, fade.y));
}

// Cells are counted from the top left.
vec2 inCell() {
    ivec2 grid = max(ivec2(_AtlasCols, _AtlasRows), 1);
    int glyph = int(_InstanceColorGlyph.w + 0.5);
    return (vec2(glyph % grid.x, grid.y - 1 - glyph / grid.x) + texCoord) / vec2(grid);
}

void main() {
    preset = clamp(int(_InstanceTimeMode.z + 0.5), 0, kMaxPresets - 1);
    // The smoothed time lags, so a new text is not yet born by it.
    age = max(_SmoothTime - _InstanceTimeMode.x, 0.0);

    vec2 inText = vec2(_InstancePositions.w, 0.0) + position.xy * _InstanceTimeMode.y;
    vec2 offset = move() + shake() + inText * scale();
    place(_InstancePositions.xyz + _CamRight.xyz * offset.x + _CamUp.xyz * offset.y);
    uv = inCell();
    color *= vec4(ink(), opacity());
}
)";

// The cells are large enough for a critical hit, so an ordinary one is shrunk several times over.
// Four samples to a pixel keep its outline whole.
constexpr const char* kFragment = R"(
uniform sampler2D picture;

void main() {
    vec2 right = dFdx(uv) * 0.25;
    vec2 up = dFdy(uv) * 0.25;
    emit(tinted(0.25 * (texture(picture, uv - right - up) + texture(picture, uv + right - up) +
                        texture(picture, uv - right + up) + texture(picture, uv + right + up))));
}
)";

} // namespace

// A path is a curve from the origin that bends towards a control point: with end (4, 0) and
// control (2, 4), it is at (2, 2) when t is 0.5. A zero control point means a straight line. A
// flash of 0.2 seconds with 3 loops lasts 0.6 seconds and is strongest at 0.1. A pulse or flash
// without a duration has no effect, since `beat` gives 0 at both ends. In an atlas of 4 columns
// and 3 rows, glyph 5 is in column 1 and row 1. Changing `kMaxPresets` changes the size of all the
// `_P_` arrays, so the code that fills them must agree.
const ShaderSource kDigitsSource{kVertex, kFragment};

} // namespace zel::desktop

/*
 * Holds the GLSL text of one vertex shader and the fragment shaders that can be linked to it. The
 * bodies lack a version line, a default float precision and MAX_LAMPS, which are put before them
 * at compile time. Defines switch parts on: EFFECTS makes the vertex shader hand on the position
 * and look that the Effects shader reads, so those two must be linked with it.
 */
#pragma once

// Every texture and vertex colour is premultiplied by its alpha.
namespace vh::Shaders {

// The factors undo the scaling of a byte to 0..1: a page byte of 3 arrives as 3/255 and becomes 3
// again, and a hue byte of 64 becomes 64/256, a quarter turn, so that 255 stops just short of a
// full one.
inline constexpr const char* Vertices = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
layout(location = 3) in vec4 effects;
out vec2 uv;
out vec4 tint;
flat out float page;
#ifdef EFFECTS
out vec3 place;
flat out vec4 look;
#endif

void main() {
    uv = cornerUv;
    tint = cornerTint;
    page = effects.a * 255.0;
#ifdef EFFECTS
    float turn = effects.r * (255.0 / 256.0) * 6.2831853;
    look = vec4(cos(turn), sin(turn), effects.gb);
    place = position;
#endif
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Every texture that is drawn is a stack of pages, most of them of one.
inline constexpr const char* Plain = R"(
uniform mediump sampler2DArray picture;
in vec2 uv;
in vec4 tint;
flat in float page;
out vec4 result;

void main() { result = texture(picture, vec3(uv, page)) * tint; }
)";

/// One picture that is no stack, such as the world drawn off the screen.
inline constexpr const char* Picture = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;

void main() { result = texture(picture, uv) * tint; }
)";

// Turning the hue can push a channel out of range, so it is clamped to 0..alpha to stay
// premultiplied. A solid look replaces the colour by alpha, which is premultiplied white for the
// tint to colour. A lamp at half its range keeps 0.75 cubed, about 0.42. With ambient 0.4 and
// lamps summing to 1, the light is 0.4 + 0.87 * 0.6, about 0.92.
inline constexpr const char* Effects = R"(
uniform mediump sampler2DArray picture;
uniform vec3 ambient;
uniform int lampCount;
uniform vec4 lampPlaces[MAX_LAMPS];  // w is 1 / range squared
uniform vec3 lampColors[MAX_LAMPS];
in vec2 uv;
in vec4 tint;
flat in float page;
in vec3 place;
flat in vec4 look;  // cosine and sine of the hue shift, solid, lit
out vec4 result;

// A turn about the grey axis of the colour cube.
vec3 shiftHue(vec3 color) {
    const vec3 grey = vec3(0.57735027);
    return color * look.x + cross(grey, color) * look.y + grey * dot(grey, color) * (1.0 - look.x);
}

vec3 light() {
    vec3 lamps = vec3(0.0);
    for (int i = 0; i < lampCount; ++i) {
        vec3 away = place - lampPlaces[i].xyz;
        float reach = max(1.0 - dot(away, away) * lampPlaces[i].w, 0.0);
        lamps += lampColors[i] * (reach * reach * reach);
    }
    // Lamps fill what the ambient light leaves dark, and so never bleach the day.
    return ambient + lamps / (0.7 + 0.45 * lamps) * max(1.0 - ambient, 0.0);
}

void main() {
    vec4 texel = texture(picture, vec3(uv, page));
    vec3 color = mix(clamp(shiftHue(texel.rgb), 0.0, texel.a), texel.aaa, look.z);
    result = vec4(color * mix(vec3(1.0), light(), look.w), texel.a) * tint;
}
)";

// Reads exact texels, clamped so that neighbours at the border stay inside. Contrast up to 0.06 is
// left alone, and from 0.2 on half the colour comes from the neighbours. The vignette goes by
// squared distance from the centre: nothing up to 0.1, about a quarter of its strength at the
// middle of a side (0.25), nearly all in a corner (0.5).
inline constexpr const char* Finish = R"(
uniform sampler2D picture;
uniform vec4 grade;  // w is the saturation
uniform float vignette;
in vec2 uv;
out vec4 result;

float brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

vec3 fetch(ivec2 offset) {
    ivec2 size = textureSize(picture, 0);
    return texelFetch(picture, clamp(ivec2(uv * vec2(size)) + offset, ivec2(0), size - 1), 0).rgb;
}

void main() {
    vec3 color = fetch(ivec2(0));
#ifdef SMOOTH_EDGES
    // Blends along the edge through this pixel, which softens its steps and keeps it sharp across.
    vec3 left = fetch(ivec2(-1, 0)), right = fetch(ivec2(1, 0));
    vec3 down = fetch(ivec2(0, -1)), up = fetch(ivec2(0, 1));
    float acrossX = abs(brightness(left - right)), acrossY = abs(brightness(down - up));
    vec3 along = 0.5 * (acrossX > acrossY ? down + up : left + right);
    color = mix(color, along, 0.5 * smoothstep(0.06, 0.2, max(acrossX, acrossY)));
#endif
    vec2 fromCenter = uv - 0.5;
    color = mix(vec3(brightness(color)), color, grade.w) * grade.rgb;
    result = vec4(color * (1.0 - vignette * smoothstep(0.1, 0.55, dot(fromCenter, fromCenter))), 1.0);
}
)";

}  // namespace vh::Shaders

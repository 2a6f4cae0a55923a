/*
 * Compares a frame of 2,000 sprites drawn by the engine with one raw OpenGL draw of equal quads.
 * Both sides take their positions from PlaceOf and the same size and color, so the difference in
 * time comes from how the quads reach the GPU. Each side draws once before its timed loop, and
 * turns a broken expectation into a benchmark error.
 */
#include <GLES3/gl3.h>

#include "allocations.h"
#include "comparison.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/shaders.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"

namespace vh::bench {
namespace {

constexpr int SpriteCount = 2000;
constexpr int SpriteSide = 64;
constexpr int MostDrawCalls = 10;
constexpr Pixel SpriteColor{120, 80, 40, 200};
constexpr Resolution ScreenSize;

/// In pixels from the middle of the screen, spread evenly and always wholly on it.
Vec2 PlaceOf(int index) {
    // Index 0 gives a share of (-0.5, -0.5), and index 1 about (0.255, 0.070). The result depends
    // on the index alone, so both benchmarks get the same places.
    const Vec2 share = glm::fract(Vec2(0.7548777f, 0.5698403f) * static_cast<float>(index)) - 0.5f;
    // Taking one sprite side off the range keeps half a sprite free at each edge.
    return share * Vec2(ScreenSize.Width - SpriteSide, ScreenSize.Height - SpriteSide);
}

void DrawSprites(benchmark::State& state) {
    Engine engine({});
    Rendering::SetShader(ShaderQuality::Low);
    const Ref<Camera> camera = Object::Create("camera")->Add<Camera>();
    camera->Size = ScreenSize.Height / PixelsPerUnit / 2;
    const auto sprite = Sprite::Create(Texture::Create(Image(SpriteSide, SpriteSide, SpriteColor)));
    for (int i = 0; i < SpriteCount; ++i) {
        const Vec2 place = PlaceOf(i) / PixelsPerUnit;
        // The vertical place runs along z, and dividing by the slant makes up for the camera's
        // foreshortening.
        Object::Create("sprite", Vec3(place.x, 0, place.y / camera->Slant.y))->Add<SpriteRenderer>()->Sprite = sprite;
    }
    // One-off work of the first frame is done here, ahead of the allocation check and the timing.
    engine.Frame(true);
    ExpectNoAllocation(state, [&] { engine.Frame(true); });
    for (auto _ : state) engine.Frame(true);
    if (Rendering::DrawCalls() > MostDrawCalls) state.SkipWithError("too many draw calls");
}

// Needs a current GL context, and leaves its buffer bound and the attributes set for the draw that
// follows. Two triangles per quad make 12,000 vertices.
void UploadQuads() {
    std::vector<Vec4> corners;
    const Vec2 halfScreen = Vec2(ScreenSize.Width, ScreenSize.Height) * 0.5f;
    for (int i = 0; i < SpriteCount; ++i) {
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // Dividing pixels from the middle by half the screen gives clip coordinates from -1 to
            // 1, with the texture coordinates in the last two components.
            corners.emplace_back((PlaceOf(i) + (uv - 0.5f) * Vec2(SpriteSide)) / halfScreen, uv);
        }
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Vec4), corners.data(), GL_STATIC_DRAW);
    // Position starts at byte 0 of a corner and texture coordinates at byte 8.
    for (const GLuint location : {0, 1}) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, sizeof(Vec4),
                              reinterpret_cast<const void*>(location * sizeof(Vec2)));
    }
    // No array is enabled for attribute 2, so all vertices read this constant.
    glVertexAttrib4f(2, 1, 1, 1, 1);
}

void DrawBareQuads(benchmark::State& state) {
    // Comes first and lives to the end, since the GL calls below need its context.
    const Window window({.Size = ScreenSize, .Offscreen = true});
    const Program program(Shaders::Picture);
    const Mat4 identity(1);
    glUseProgram(program.Id);
    glUniformMatrix4fv(program.ViewProjection, 1, GL_FALSE, &identity[0][0]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SpriteSide, SpriteSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Image(SpriteSide, SpriteSide, SpriteColor).Pixels().data());
    // The default filter reads mipmaps, and with level 0 alone the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glEnable(GL_BLEND);
    // Takes the color as already multiplied by its alpha: an alpha of 200 keeps 55/255 of what
    // lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    UploadQuads();
    const auto draw = [] {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 6 * SpriteCount);
        // Waits for the GPU, so that the time covers the drawing and not just the queueing of
        // commands.
        glFinish();
    };
    draw();
    for (auto _ : state) draw();
    // GL keeps an error flag until it is read, so one check here also covers the setup.
    if (glGetError() != GL_NO_ERROR) state.SkipWithError("OpenGL refused the quads");
}

const Comparison Sprites{"drawing 2,000 sprites with the low shader", "one bare draw of the same quads", 1.25,
                         DrawSprites, DrawBareQuads};

}  // namespace
}  // namespace vh::bench

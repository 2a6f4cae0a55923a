#include "engine/render/gpu/gpu.h"

#include <array>
#include <cstddef>
#include <utility>

#include "engine/base/run_local.h"
#include "engine/platform/window.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/shaders.h"
#include "engine/render/gpu/texture_cache.h"

namespace vh {
namespace {

RunLocal<std::optional<Gpu>> TheGpu;

/// Sending a page of an atlas takes tens of milliseconds in software, so the world's late pictures go up a band of
/// rows at a time, about 2 MB a frame, and the interface in front of them keeps moving.
constexpr std::size_t LateTexelsPerFrame = 1 << 19;
/// While the interface takes new pictures, the world's wait, so that a screen is whole and answers as soon as it can;
/// but no longer than this many frames in a row.
constexpr int MostFramesTheWorldWaits = 10;

/// A picture off the screen with its depth and stencil.
struct Framebuffer {
    void Bind(int width, int height) {
        if (Id == 0) {
            glGenFramebuffers(1, &Id);
            glGenTextures(1, &Picture);
            glGenRenderbuffers(1, &Depth);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, Id);
        if (width == Width && height == Height) return;
        Width = width;
        Height = height;
        glBindTexture(GL_TEXTURE_2D, Picture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Picture, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, Depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, Depth);
    }

    GLuint Id = 0, Picture = 0, Depth = 0;
    int Width = 0, Height = 0;
};

// NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into the bound buffer as a pointer
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void DescribeVertices() {
    GLuint array = 0;
    std::array<GLuint, 2> buffers{};
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    GLuint location = 0;
    const auto attribute = [&](int size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(GpuVertex), Offset(offset));
    };
    attribute(3, GL_FLOAT, offsetof(GpuVertex, Position));
    attribute(2, GL_FLOAT, offsetof(GpuVertex, Uv));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, Tint));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, Effects));
}

template <class List>
void Stream(GLenum buffer, const List& list) {
    glBufferData(buffer, static_cast<GLsizeiptr>(list.size() * sizeof(list[0])), list.data(), GL_STREAM_DRAW);
}

// Solids leave a mark in the stencil, by which shadows and patches keep off the sky.
void Apply(Layering layering) {
    const bool solid = layering == Layering::Solid;
    Switch(GL_BLEND, !solid);
    Switch(GL_DEPTH_TEST, layering != Layering::OnTop);
    glDepthMask(solid || layering == Layering::Veil);
    Switch(GL_STENCIL_TEST, solid || layering == Layering::OnSolid);
    glStencilFunc(solid ? GL_ALWAYS : GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, solid ? GL_REPLACE : GL_KEEP);
}

void Apply(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const glm::ivec2 min(glm::round(clip->Min));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->Max)) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

void Use(const Program& program, const Mat4& viewProjection) {
    glUseProgram(program.Id);
    glUniformMatrix4fv(program.ViewProjection, 1, GL_FALSE, &viewProjection[0][0]);
}

void SetLighting(const Program& program, const Lighting& lighting) {
    glUniform3f(program.Ambient, lighting.Ambient.r, lighting.Ambient.g, lighting.Ambient.b);
    glUniform1i(program.LampCount, lighting.LampCount);
    glUniform4fv(program.LampPlaces, Lighting::MaxLamps, &lighting.LampPlaces[0].x);
    glUniform3fv(program.LampColors, Lighting::MaxLamps, &lighting.LampColors[0].x);
}

}  // namespace

// Nothing here is deleted by hand: it all goes with the context.
struct Gpu::State {
    Program Plain{Shaders::Plain};
    Program Effects{Shaders::Effects, "#define EFFECTS"};
    Program Shown{Shaders::Picture};
    // Post-processing is for the highest quality alone, so its shaders wait for their first use.
    std::optional<Program> Graded, Smoothed;
    TextureCache Textures;
    std::shared_ptr<Texture> White = Texture::Create(1, 1, Colors::White);
    Framebuffer Capture, World, Warming;
    /// The ways of drawing that have not yet been drawn in, as layerings with and without effects, in order; the later
    /// ones are warmed up only where the run asked for it, and are otherwise compiled at their first use.
    int NextCold = 0;
    bool WarmingUp = false;
    int Width = 0, Height = 0;
    int DrawCalls = 0;
    std::size_t LateTexels = LateTexelsPerFrame;
    /// Whether what was drawn waiting for its pictures sent a whole one in this picture, and in the last; before the
    /// first picture, the interface has yet to show.
    bool SentNew = false, SentNewBefore = true;
    int FramesTheWorldWaited = 0;
};

Gpu& Gpu::Acquire() {
    Window* window = Window::Current();
    if (!window) window = &Window::Open({.Title = {}, .Size = Resolution{}, .Offscreen = true});
    window->MakeCurrent();
    if (!*TheGpu) TheGpu->emplace();
    return **TheGpu;
}

Gpu::Gpu() : m_State(std::make_unique<State>()) {
    DescribeVertices();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Gpu::~Gpu() = default;

std::string Gpu::DeviceName() const { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }

namespace {

constexpr std::array Layerings{Layering::OnTop, Layering::Solid, Layering::OnSolid, Layering::Veil, Layering::Blended};
/// The interface and the overlay are drawn on top of everything, and mostly without effects, which a screen that has
/// them compiles at its first draw.
constexpr int InterfaceWays = 1;
constexpr int AllWays = 2 * static_cast<int>(Layerings.size());

}  // namespace

void Gpu::WarmUp() {
    m_State->WarmingUp = true;
    while (m_State->NextCold < InterfaceWays) WarmUpNext();
}

void Gpu::WarmUpSome() {
    if (m_State->WarmingUp && m_State->NextCold < AllWays && !m_State->SentNewBefore) WarmUpNext();
}

void Gpu::WarmUpNext() {
    const int way = m_State->NextCold++;
    const auto tiled = Texture::Create(4, 4, Colors::White);
    tiled->SetRepeats(true);
    m_State->Warming.Bind(4, 4);
    glViewport(0, 0, 4, 4);
    DrawList list;
    list.Vertices = {{{0, 0, 0}, {}, {}, {}}, {{1, 0, 0}, {}, {}, {}}, {{0, 1, 0}, {}, {}, {}}};
    list.Use(tiled.get(), way % 2 == 1);
    list.AddQuad(0, 1, 2, 2);
    // It counts neither as a draw call of the picture nor as a new picture of the interface.
    const int calls = m_State->DrawCalls;
    const bool sentNew = m_State->SentNew;
    Draw(list, Layerings.at(static_cast<std::size_t>(way / 2)), Mat4(1));
    m_State->DrawCalls = calls;
    m_State->SentNew = sentNew;
    // The picture to come sets its own target, and the little texture goes at its end.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Gpu::Wait() { glFinish(); }

void Gpu::Target(Surface surface, int width, int height) {
    if (surface == Surface::Window) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        (surface == Surface::Capture ? m_State->Capture : m_State->World).Bind(width, height);
    }
    glViewport(0, 0, width, height);
    m_State->Width = width;
    m_State->Height = height;
}

void Gpu::Clear(Color background) {
    glDepthMask(GL_TRUE);
    const Color color = background * background.a;
    glClearColor(color.r, color.g, color.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Gpu::Draw(DrawList& list, Layering layering, const Mat4& viewProjection, const Lighting& lighting) {
    if (list.Runs.empty()) return;
    // Without depth, only overlapping triangles need their order: the interface and overlays gather as what stands
    // does.
    if (layering == Layering::Blended || layering == Layering::OnTop) list.GatherRuns(viewProjection);
    if (Watch) Watch(list, viewProjection);
    Stream(GL_ARRAY_BUFFER, list.Vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, list.Indices);
    Apply(layering);
    Use(m_State->Effects, viewProjection);
    SetLighting(m_State->Effects, lighting);
    Use(m_State->Plain, viewProjection);

    for (std::size_t i = 0; i < list.Runs.size(); ++i) {
        const DrawList::Run& run = list.Runs[i];
        const std::size_t end = i + 1 < list.Runs.size() ? list.Runs[i + 1].FirstIndex : list.Indices.size();
        const Texture& picture = run.Picture ? *run.Picture : *m_State->White;
        if (m_LatePictures && picture.IsFromFile() && !m_State->Textures.IsCurrent(picture)) {
            // Nothing is asked of the decoders while the interface takes new pictures.
            if (m_State->SentNewBefore || !m_State->Textures.SendPart(picture, m_State->LateTexels)) continue;
        }
        glUseProgram(run.HasEffects ? m_State->Effects.Id : m_State->Plain.Id);
        if (m_State->Textures.Bind(picture) && !m_LatePictures) m_State->SentNew = true;
        Apply(run.Clip);
        // The colours are premultiplied, so this gives what lies under times the colour, faded toward it by alpha.
        if (run.Multiplies) glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - run.FirstIndex), GL_UNSIGNED_INT,
                       Offset(run.FirstIndex * sizeof(list.Indices[0])));
        if (run.Multiplies) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        ++m_State->DrawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    list.Clear();
}

void Gpu::ShowWorld(const Finish* finish) {
    const bool smooth = finish && finish->AntiAliasing != AntiAliasingMode::None;
    std::optional<Program>& finishing = smooth ? m_State->Smoothed : m_State->Graded;
    if (finish && !finishing) finishing.emplace(Shaders::Finish, smooth ? "#define SMOOTH_EDGES" : "");
    const Program& program = finish ? *finishing : m_State->Shown;
    Use(program, Mat4(1));
    if (finish) {
        glUniform4f(program.Grade, finish->Grade.r, finish->Grade.g, finish->Grade.b, finish->Saturation);
        glUniform1f(program.Vignette, finish->Vignette);
    }
    constexpr Pixel White{255, 255, 255, 255};
    const std::array<GpuVertex, 3> coverAll{
        {{{-1, -1, 0}, {0, 0}, White, {}}, {{3, -1, 0}, {2, 0}, White, {}}, {{-1, 3, 0}, {0, 2}, White, {}}}};
    Stream(GL_ARRAY_BUFFER, coverAll);
    Apply(Layering::OnTop);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, m_State->World.Picture);
    glDrawArrays(GL_TRIANGLES, 0, coverAll.size());
    ++m_State->DrawCalls;
}

Image Gpu::Read() const {
    Image image(m_State->Width, m_State->Height);
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    for (Pixel& pixel : image.Pixels()) {
        if (pixel.A == 0 || pixel.A == 255) continue;
        for (std::uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B}) {
            *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.A, 255));
        }
    }
    return image;
}

int Gpu::EndPicture() {
    m_State->LateTexels = LateTexelsPerFrame;
    const bool wait = std::exchange(m_State->SentNew, false) && m_State->FramesTheWorldWaited < MostFramesTheWorldWaits;
    m_State->SentNewBefore = wait;
    m_State->FramesTheWorldWaited = wait ? m_State->FramesTheWorldWaited + 1 : 0;
    m_State->Textures.ForgetDestroyed();
    return std::exchange(m_State->DrawCalls, 0);
}

}  // namespace vh

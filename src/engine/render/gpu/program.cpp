/*
 * Turns shader text into a linked OpenGL program and looks up its uniforms once, so that drawing
 * need not search by name. The constructor links first, and linking compiles both stages through
 * the same helper. A refusal at either step throws a GameError with the driver's log, so a
 * finished Program is a linked one. A context must be current throughout.
 */
#include "engine/render/gpu/program.h"

#include <fmt/format.h>

#include <array>

#include "engine/base/error.h"
#include "engine/render/gpu/shaders.h"
#include "engine/render/lighting.h"

namespace vh {
namespace {

using Complaint = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // GLSL ES wants the version line first, and the defines must precede the body that tests them.
    // The lamp arrays take their size from the constant that C++ uses.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n#define MAX_LAMPS {}\n{}\n{}",
                                           Lighting::MaxLamps, defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Complaint complaint{};
        glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        throw GameError(fmt::format("The graphics driver refused a shader: {}", complaint.data()));
    }
    glAttachShader(program, shader);
    // This only marks the shader for deletion; OpenGL keeps it while it is attached to the
    // program.
    glDeleteShader(shader);
}

GLuint Link(std::string_view fragmentShader, std::string_view defines) {
    const GLuint program = glCreateProgram();
    // Both stages get the same defines, or the outputs of one would not match the inputs of the
    // other.
    Attach(program, GL_VERTEX_SHADER, defines, Shaders::Vertices);
    Attach(program, GL_FRAGMENT_SHADER, defines, fragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Complaint complaint{};
        glGetProgramInfoLog(program, complaint.size(), nullptr, complaint.data());
        throw GameError(fmt::format("The graphics driver could not link a shader: {}", complaint.data()));
    }
    return program;
}

}  // namespace

Program::Program(std::string_view fragmentShader, std::string_view defines)
    : Id(Link(fragmentShader, defines)),
      ViewProjection(glGetUniformLocation(Id, "viewProjection")),
      Ambient(glGetUniformLocation(Id, "ambient")),
      LampCount(glGetUniformLocation(Id, "lampCount")),
      LampPlaces(glGetUniformLocation(Id, "lampPlaces")),
      LampColors(glGetUniformLocation(Id, "lampColors")),
      Grade(glGetUniformLocation(Id, "grade")),
      Vignette(glGetUniformLocation(Id, "vignette")) {}

}  // namespace vh

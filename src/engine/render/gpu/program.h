#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace vh {

/// The shared vertex shader linked with one fragment shader. It is freed with its context.
struct Program {
    explicit Program(std::string_view fragmentShader, std::string_view defines = {});

    GLuint Id;
    // A uniform that the shader lacks is -1, which OpenGL ignores.
    GLint ViewProjection, Ambient, LampCount, LampPlaces, LampColors, Grade, Vignette;
};

}  // namespace vh

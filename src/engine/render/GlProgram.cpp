/*
 * Compiles a vertex and a fragment shader, links them, and owns the resulting GL program until
 * destruction. Compile errors aren't checked on their own: they surface as a failed link, which
 * reports both shaders' logs together.
 */
#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/base/Console.h"

namespace ember {
namespace {

/// Gives what the compiler had to say.
std::string attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    // Zero-filled, so the log reads as an empty string when the driver writes nothing; longer
    // messages are cut to 1023 characters.
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it while it is attached, and frees it with the program.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) : name_(glCreateProgram()) {
    std::string log = attachShader(name_, GL_VERTEX_SHADER, vertexSource);
    log += attachShader(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    glDeleteProgram(name_);
    fail("cannot build a shader: " + log);
}

GlProgram::~GlProgram() {
    glDeleteProgram(name_);
}

void GlProgram::use() const {
    glUseProgram(name_);
}

int GlProgram::uniform(const char* name) const {
    return glGetUniformLocation(name_, name);
}

}  // namespace ember

/*
 * Compiles a vertex and a fragment shader and links them into one OpenGL program, which the object
 * owns until its destructor deletes it. Build runs Compile on each source in turn and stops at the
 * first failure, leaving the driver's log in the caller's error string.
 */
#include "platform/backend/sdl/GlShader.h"

#include <vector>

#include <epoxy/gl.h>

namespace platform {
namespace {

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The reported log length counts the closing zero. A length of 0 still gets a one-byte
        // buffer, so the log reads as an empty string.
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlShader::~GlShader() {
    if (program_) {
        glDeleteProgram(program_);
    }
}

bool GlShader::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) {
        return false;
    }
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Deleting an attached shader just marks it; OpenGL frees it when the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error = std::string("shader link: ") + log;
        // The program that failed to link stays in program_ for the destructor to delete.
        return false;
    }
    return true;
}

int GlShader::Uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

}  // namespace platform

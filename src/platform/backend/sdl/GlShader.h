#pragma once

#include <string>

namespace platform {

// A linked OpenGL program made from a vertex and a fragment shader; needs a current context.
class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // False, with the compiler's or linker's words in `error`, when it fails.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    unsigned Id() const { return program_; }
    int Uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

}  // namespace platform

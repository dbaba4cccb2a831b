#pragma once

namespace ember {

/// A linked pair of shaders. Fails with the driver's message if they do not compile.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void use() const;
    int uniform(const char* name) const;

private:
    unsigned name_;
};

}  // namespace ember

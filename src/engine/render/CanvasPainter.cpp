/*
 * Turns a canvas's widgets into one vertex buffer, uploads it afresh at each draw and issues one
 * bind and one draw call for each run of the mesh. The vertex array, buffer and shader program are
 * made once and live as long as the painter, so it must be created, used and destroyed while the
 * GL context is current.
 */
#include "engine/render/CanvasPainter.h"

#include <GLES3/gl3.h>

#include "engine/render/CanvasMesh.h"
#include "engine/render/GlProgram.h"

namespace ember {
namespace {

constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec4 placeAndTexel;
layout(location = 1) in vec4 tint;
layout(location = 2) in float greyness;
out vec2 vTexel;
out vec4 vTint;
flat out float vGreyness;
void main() {
    gl_Position = vec4(placeAndTexel.xy, 0.0, 1.0);
    vTexel = placeAndTexel.zw;
    vTint = tint;
    vGreyness = greyness;
})";

// Greying comes after the tint and leaves alpha alone. The weights add up to 1, so white stays
// white, while pure red at a greyness of 1 becomes 0.3 in all three channels.
constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 vTexel;
in vec4 vTint;
flat in float vGreyness;
out vec4 color;
void main() {
    vec4 tinted = texture(picture, vTexel) * vTint;
    color = vec4(mix(tinted.rgb, vec3(dot(tinted.rgb, vec3(0.3, 0.59, 0.11))), vGreyness), tinted.a);
})";

}  // namespace

class CanvasPainter::Batch {
public:
    Batch() {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(1, &buffer_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        // Four floats from x onward take in u and v too, which relies on the struct keeping x, y,
        // u and v side by side.
        describe(0, 4, offsetof(CanvasMesh::Vertex, x));
        describe(1, 4, offsetof(CanvasMesh::Vertex, color));
        describe(2, 1, offsetof(CanvasMesh::Vertex, greyness));
    }
    ~Batch() {
        glDeleteBuffers(1, &buffer_);
        glDeleteVertexArrays(1, &vertexArray_);
    }

    FrameCost draw(const Canvas& canvas, Textures& textures) {
        widgets_.clear();
        canvas.collect(widgets_);
        // The sampler is never given a unit, so it reads unit 0, and the binds below must land
        // there.
        glActiveTexture(GL_TEXTURE0);
        mesh_.build(widgets_, textures);

        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // The source is taken whole because its opacity is already multiplied in: at an alpha of
        // 0.25, 0.75 of what lies behind remains.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program_.use();
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, mesh_.vertices.size() * sizeof(CanvasMesh::Vertex), mesh_.vertices.data(),
                     GL_STREAM_DRAW);
        for (const CanvasMesh::Run& run : mesh_.runs) {
            glBindTexture(GL_TEXTURE_2D, run.texture);
            glDrawArrays(GL_TRIANGLES, run.first, run.count);
        }
        return {static_cast<int>(mesh_.runs.size()), static_cast<int>(mesh_.vertices.size() / 3)};
    }

private:
    static void describe(GLuint location, GLint floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(CanvasMesh::Vertex),
                              reinterpret_cast<const void*>(offset));
    }

    GlProgram program_{vertexShader, fragmentShader};
    GLuint vertexArray_ = 0, buffer_ = 0;
    std::vector<PlacedWidget> widgets_;
    CanvasMesh mesh_;
};

CanvasPainter::CanvasPainter(Textures& textures) : textures_(textures), batch_(std::make_unique<Batch>()) {}
CanvasPainter::~CanvasPainter() = default;

FrameCost CanvasPainter::draw(const Canvas& canvas) {
    return batch_->draw(canvas, textures_);
}

}  // namespace ember

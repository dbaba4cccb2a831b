/*
 * Uploads a finished draw list and draws its batches in the order they stand in. The constructor
 * builds a program for every mix of texture, own colour and fog, and records the vertex layout in
 * the vertex array. In each draw the uniforms go to all eight programs first, then a batch's flags
 * choose the one it uses. Vertices come in view space with z growing away from the camera, and
 * colours leave the shader multiplied by their alpha, so one blend function serves every batch.
 */
#include "engine/render/ScenePainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/Textures.h"

namespace ember {
namespace {

// All that can be is worked out for each vertex; a pixel only picks its band and its share of fog.
constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec4 placeAndFog;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 normalAndGlow;
uniform mat4 projection;
uniform vec3 towardLight;
uniform vec3 worldUp;
uniform vec2 fogStartAndRate;
out vec4 vColor;
out vec4 vFacingEdgeGlowAndFog;
out vec2 vFogDepthAndHeight;
out vec2 vTexel;
void main() {
    vec3 place = placeAndFog.xyz, normal = normalAndGlow.xyz;
    gl_Position = projection * vec4(place, 1.0);
    vColor = color;
    vTexel = texel;
    // Floors are seen at a slant from any side camera, and would be all rim.
    float edge = (1.0 - abs(normal.z)) * (1.0 - step(0.97, abs(dot(normal, worldUp))));
    vFacingEdgeGlowAndFog = vec4(dot(normal, towardLight), edge, normalAndGlow.w, placeAndFog.w);
    vFogDepthAndHeight = vec2((place.z - fogStartAndRate.x) * fogStartAndRate.y, dot(place, worldUp));
})";

// It has no version line, because fragmentShaderWith puts that and the switches in front. The
// function above() is a step softened over 1/24, so that band edges do not stair. Fog thickens as
// d(1 + d): at fogEnd, without mist, d is 1, the thickness 2 and the fog 2/3, so nothing vanishes
// there outright. Air is mixed in times the alpha, since the colour already holds it.
constexpr const char* fragmentShader = R"(
precision highp float;
uniform vec3 light;
uniform vec3 shade;
uniform vec3 rim;
uniform vec4 fogColor;
uniform vec3 nearFogColor;
uniform float mist;
uniform float cover;
uniform sampler2D picture;
in vec4 vColor;
in vec4 vFacingEdgeGlowAndFog;
in vec2 vFogDepthAndHeight;
in vec2 vTexel;
out vec4 color;
const float mistTop = 0.14;
float above(float level, float value) { return clamp((value - level) * 24.0 + 0.5, 0.0, 1.0); }
void main() {
#ifdef UNLIT
    color = vec4(vColor.rgb, 1.0) * vColor.a;
#else
    float facing = vFacingEdgeGlowAndFog.x, glow = vFacingEdgeGlowAndFog.z;
    // A little of the smooth light keeps neighbouring facets of one band apart.
    float band = 0.47 * above(0.12, facing) + 0.33 * above(0.6, facing) + 0.16 * facing + 0.06;
    vec3 lit = vColor.rgb * mix(shade, light, band) + rim * above(0.62, vFacingEdgeGlowAndFog.y);
    color = vec4(mix(lit, vColor.rgb, glow), 1.0) * vColor.a;
#endif
#ifdef TEXTURED
    color *= texture(picture, vTexel);
#endif
    color.a *= cover;
#ifdef FOGGED
    float elevation = vFogDepthAndHeight.y * gl_FragCoord.w;
    float depth = max(vFogDepthAndHeight.x, 0.0) * (1.0 + mist * clamp(1.0 - elevation / mistTop, 0.0, 3.0));
    float thickness = depth * (1.0 + depth), fog = thickness / (1.0 + thickness);
    vec3 air = mix(nearFogColor, fogColor.rgb, fog * fog * fog);
    color.rgb = mix(color.rgb, air * color.a, fog * fogColor.a * vFacingEdgeGlowAndFog.w);
#endif
})";

// The version has to be the very first line, so the switches go between it and the body.
std::string fragmentShaderWith(bool isTextured, bool isUnlit, bool isFogged) {
    return std::string("#version 300 es\n") + (isTextured ? "#define TEXTURED\n" : "") +
           (isUnlit ? "#define UNLIT\n" : "") + (isFogged ? "#define FOGGED\n" : "") + fragmentShader;
}

/// Column by column.
std::array<float, 16> projectionOf(const View& view) {
    // Puts the near plane at -1 and the far one at 1. With near 1 and far 3 the perspective terms
    // are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, and z = 3 gives (6 - 3) / 3 = 1.
    const double near = view.nearClip, far = view.farClip, depth = far - near;
    std::array<float, 16> matrix{};
    matrix[0] = static_cast<float>(1 / (view.halfHeight * view.aspect));
    matrix[5] = static_cast<float>(1 / view.halfHeight);
    matrix[10] = static_cast<float>((view.isOrthographic ? 2 : far + near) / depth);
    matrix[14] = static_cast<float>(-(view.isOrthographic ? far + near : 2 * far * near) / depth);
    // Element 11 copies z into w, which makes far things small; element 15 sets w to 1, which
    // keeps their size.
    matrix[view.isOrthographic ? 15 : 11] = 1;
    return matrix;
}

// Uniforms go to the program in use, so use() has to come before the first of them.
void setUniforms(const GlProgram& program, const View& view, const Atmosphere& air) {
    const auto setVector = [&](const char* name, const Vec3& value) {
        glUniform3f(program.uniform(name), static_cast<float>(value.x), static_cast<float>(value.y),
                    static_cast<float>(value.z));
    };
    const auto setColor = [&](const char* name, const Color& color) { setVector(name, {color.r, color.g, color.b}); };
    program.use();
    glUniformMatrix4fv(program.uniform("projection"), 1, GL_FALSE, projectionOf(view).data());
    setVector("towardLight", air.lightDirection.normalized());
    // Places and normals are in view space, so the world's up is turned into it too.
    setVector("worldUp", view.rotation.inverse() * Vec3::up);
    // A fog range shorter than one unit counts as one, which keeps the rate finite when start and
    // end are equal.
    glUniform2f(program.uniform("fogStartAndRate"), static_cast<float>(air.fogStart),
                static_cast<float>(1 / std::max(1.0, air.fogEnd - air.fogStart)));
    glUniform1f(program.uniform("mist"), static_cast<float>(air.mist));
    setColor("nearFogColor", air.nearFogColor.value_or(air.fogColor));
    setColor("light", air.light);
    setColor("shade", air.shade);
    setColor("rim", air.rim * air.rim.a);
    glUniform4f(program.uniform("fogColor"), air.fogColor.r, air.fogColor.g, air.fogColor.b, air.fogColor.a);
}

// Reads from the buffer bound to GL_ARRAY_BUFFER at the time of the call. Byte types are
// normalised, so a colour arrives as 0 to 1 and a normal as -1 to 1.
void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void upload(GLenum target, const std::vector<T>& items) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

}  // namespace

ScenePainter::ScenePainter(Textures& textures) : textures_(textures) {
    // The index is the sum of the Kind bits: 5 is textured and fogged. draw() indexes the same
    // way.
    for (std::size_t kind = 0; kind < programs_.size(); ++kind) {
        programs_[kind].emplace(
            vertexShader,
            fragmentShaderWith((kind & textured) != 0, (kind & unlit) != 0, (kind & fogged) != 0).c_str());
    }
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array remembers this binding, so draw() need not repeat it; that of
    // GL_ARRAY_BUFFER it does not.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    describeAttribute(0, 4, GL_FLOAT, offsetof(DrawList::Vertex, x));
    describeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, u));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    describeAttribute(3, 4, GL_BYTE, offsetof(DrawList::Vertex, normalAndGlow));
}

// Needs the context that made these objects to be current.
ScenePainter::~ScenePainter() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// Leaves the depth test and culling on, and blending and the depth mask as the last batch had
// them. An empty list touches nothing, not even the depth buffer.
FrameCost ScenePainter::draw(const DrawList& list, const Atmosphere& atmosphere) {
    if (list.batches().empty()) return {};
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    upload(GL_ARRAY_BUFFER, list.vertices());
    upload(GL_ELEMENT_ARRAY_BUFFER, list.indices());
    for (const std::optional<GlProgram>& program : programs_) setUniforms(*program, list.view(), atmosphere);

    // A clear obeys the depth mask, which a blended batch may have left off in the frame before.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The names are bound by position, so they must follow the order of the batch's members.
    for (const auto& [blend, texture, isFogged, isUnlit, firstIndex, indexCount] : list.batches()) {
        const GlProgram& program =
            *programs_[(texture ? textured : 0) | (isUnlit ? unlit : 0) | (isFogged ? fogged : 0)];
        program.use();
        // With an alpha of 0 the blend function keeps what is behind in full and adds the colour
        // to it.
        glUniform1f(program.uniform("cover"), blend == Blend::Additive ? 0 : 1);
        if (texture) glBindTexture(GL_TEXTURE_2D, textures_.repeating(texture));
        (blend == Blend::Opaque ? glDisable : glEnable)(GL_BLEND);
        // Blended batches are hidden by nearer opaque ones but do not hide what is drawn after
        // them.
        glDepthMask(blend == Blend::Opaque);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    }
    return {static_cast<int>(list.batches().size()), static_cast<int>(list.indices().size() / 3)};
}

}  // namespace ember

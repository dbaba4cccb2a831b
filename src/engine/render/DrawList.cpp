/*
 * Collects the triangles of one view and sorts them into batches that can each be drawn in one go.
 * A pass runs from begin(), through any number of added models, quads and backgrounds, to
 * finish(), after which the vertices, indices and batches are ready to read. Adding appends
 * vertices and indices and notes each stretch of indices as a piece; finish() sorts the pieces and
 * copies their indices in that order, while the vertices stay where they are. Pieces point to
 * their materials, so a material must stay alive and in place until finish() is done.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/render/Geometry.h"

namespace ember {
namespace {

/// The share of the fog that a glowing shape shines through.
constexpr double fogPiercing = 0.65;

/// A material's part in each vertex, worked out once for a whole model.
class Finish {
public:
    // A flash replaces part of the colour: at a flash alpha of 0.25, three quarters of the tinted
    // colour remain and a quarter of the flash colour is added. The 0.5 in each channel makes the
    // truncation in byte() round to nearest, so 99.6 becomes 100.
    Finish(const Material& material, const Color& color, double glow)
        : material_(material),
          factor_(material.tint * color * Color(1 - material.flash.a, 1 - material.flash.a, 1 - material.flash.a) *
                  255),
          unglowingFactor_(factor_ * material.ambient),
          added_((material.flash * (material.flash.a * 255)).withAlpha(0) + Color(0.5, 0.5, 0.5, 0.5)),
          glow_(material.blend == Blend::Additive ? 1 : std::max<double>(glow, material.flash.a)) {}

    DrawList::Vertex vertex(const Vec3& position, const Vec3& normal, Vec2 uv, const Color& color, double glow) const {
        const Vec2 onTexture = uv.scaled(material_.textureScale) + material_.textureOffset;
        // Ambient dims only what does not glow: a glow of 0.5 lands halfway between the dimmed and
        // the full colour. Glow also thins the fog, so at a glow of 1 a material's fog of 1 drops
        // to 0.35.
        const Color shown = color * (unglowingFactor_ + (factor_ - unglowingFactor_) * glow) + added_;
        return {static_cast<float>(position.x),
                static_cast<float>(position.y),
                static_cast<float>(position.z),
                static_cast<float>(material_.fog * (1 - fogPiercing * glow)),
                static_cast<float>(onTexture.x),
                static_cast<float>(onTexture.y),
                {byte(shown.r), byte(shown.g), byte(shown.b), byte(shown.a)},
                {signedByte(normal.x), signedByte(normal.y), signedByte(normal.z), signedByte(std::max(glow, glow_))}};
    }

private:
    static std::uint8_t byte(float value) { return static_cast<std::uint8_t>(std::min(255.F, std::max(0.F, value))); }
    static std::int8_t signedByte(double value) {
        // Clamped first, since converting a float that does not fit the integer is undefined. The
        // result runs from -127 to 127, evenly about zero.
        return static_cast<std::int8_t>(std::min(1.0, std::max(-1.0, value)) * 127);
    }

    const Material& material_;
    Color factor_, unglowingFactor_, added_;
    double glow_;
};

/// A rotation and a scale, multiplied out.
struct Axes {
    Axes(const Quat& rotation, const Vec3& scale)
        : x(rotation * Vec3::right * scale.x),
          y(rotation * Vec3::up * scale.y),
          z(rotation * Vec3::forward * scale.z) {}
    Vec3 operator*(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }

    Vec3 x, y, z;
};

// An opaque material turns to alpha blending once anything makes it see-through, such as a tint
// alpha of 1 with an opacity of 0.5. Other blends stay as they are. Passing an opacity of 0 forces
// the change.
Blend blendOf(const Material& material, double opacity) {
    return material.blend == Blend::Opaque && material.tint.a * opacity < 1 ? Blend::Alpha : material.blend;
}

}  // namespace

void DrawList::begin(const View& view) {
    view_ = view;
    vertices_.clear();
    pieces_.clear();
    unorderedIndices_.clear();
}

Placement DrawList::inView(const Placement& world) const {
    return {view_.toView(world.position), view_.rotation.inverse() * world.rotation, world.scale};
}

void DrawList::addModel(const Material& material, const Geometry& geometry, const Placement& place, const Color& color,
                        double glow) {
    const auto [x, y, z] = place.scale;
    const double largest = std::max({std::abs(x), std::abs(y), std::abs(z)});
    const Vec3 centre = place.toWorld(geometry.centre);
    // The largest stretch scales the whole bounding sphere, so it still encloses an unevenly
    // scaled model: a radius of 2 under a scale of (1, -3, 2) is tested as 6.
    if (largest == 0 || material.tint.a * color.a <= 0 || !view_.sees(centre, geometry.radius * largest)) return;

    const Axes axes(place.rotation, place.scale);
    // Normals ignore stretching: three bands of light do not show the difference.
    const Axes normalAxes(place.rotation, {std::copysign(1, x), std::copysign(1, y), std::copysign(1, z)});
    const Finish finish(material, color, glow);
    const std::size_t first = vertices_.size();
    vertices_.resize(first + geometry.vertices.size());
    std::ranges::transform(geometry.vertices, vertices_.data() + first, [&](const Geometry::Vertex& vertex) {
        return finish.vertex(place.position + axes * vertex.position, normalAxes * vertex.normal, vertex.uv,
                             vertex.color, vertex.glow);
    });
    // An odd number of negative scales turns the triangles inside out, and two cancel each other
    // like a half turn.
    const bool isMirrored = x * y * z < 0;
    const double farthest = centre.z + geometry.radius * largest;
    // Both parts index the same vertices but become separate pieces, so only the translucent part
    // pays for depth ordering when the model itself is opaque.
    addTriangles(material, blendOf(material, color.a), centre.z, farthest, false, geometry.solid, first, isMirrored);
    addTriangles(material, blendOf(material, 0), centre.z, farthest, false, geometry.translucent, first, isMirrored);
}

void DrawList::addQuad(const Material& material, const std::array<Corner, 4>& corners) {
    const Finish finish(material, {}, 1);
    const std::size_t first = vertices_.size();
    double opacity = 1, farthest = corners[0].position.z;
    for (const auto& [position, uv, color] : corners) {
        vertices_.push_back(finish.vertex(position, -Vec3::forward, uv, color, 0));
        // One see-through corner is enough to make the whole quad blend.
        opacity = std::min<double>(opacity, color.a);
        farthest = std::max(farthest, position.z);
    }
    constexpr std::array<std::uint32_t, 3> halves[] = {{0, 1, 2}, {0, 2, 3}};
    const Vec3& start = corners[0].position;
    for (const auto& half : halves) {
        const Vec3 normal = cross(corners[half[1]].position - start, corners[half[2]].position - start);
        // In view space the camera sits at the origin, so a corner's position is also the ray
        // toward it; orthographic rays all run forward. With corners (0, 0, 5), (0, 1, 5) and (1,
        // 1, 5) the normal is (0, 0, -1) and the product -5, so the order is kept. A positive
        // product reverses it, which lets a quad show from both sides.
        const bool facesAway = dot(normal, view_.isOrthographic ? Vec3::forward : start) > 0;
        addTriangles(material, blendOf(material, opacity), start.z, farthest, true, half, first, facesAway);
    }
}

void DrawList::addBackground(const std::vector<Color>& colors) {
    // Static because the pieces still point to it when finish() runs.
    static const Material backmost{.sortingOrder = std::numeric_limits<int>::min(), .fog = 0};
    if (colors.empty()) return;
    // Just short of the far plane, so the background is not clipped away: with clips at 1 and 101
    // it lies at 99.
    const double depth = lerp(view_.nearClip, view_.farClip, 0.98);
    const Vec2 extent = view_.extentAt(depth);
    // Three colours make two bands, with stops at the top, middle and bottom. A single colour
    // still makes one band, whose lower stop is clamped to that same colour.
    const int bands = std::max(1, static_cast<int>(colors.size()) - 1);
    const auto corner = [&](int stop, double side) {
        const Color& color = colors[std::min<std::size_t>(stop, colors.size() - 1)];
        return Corner{{extent.x * side, extent.y * (1 - 2.0 * stop / bands), depth}, {}, color};
    };
    for (int i = 0; i < bands; ++i)
        addQuad(backmost, {corner(i, -1), corner(i, 1), corner(i + 1, 1), corner(i + 1, -1)});
}

void DrawList::addTriangles(const Material& material, Blend blend, double depth, double farthest, bool isUnlit,
                            std::span<const std::uint32_t> indices, std::size_t firstVertex, bool isReversed) {
    if (indices.empty()) return;
    const std::size_t first = unorderedIndices_.size();
    unorderedIndices_.resize(first + indices.size());
    const auto added = std::span(unorderedIndices_).subspan(first);
    std::ranges::transform(indices, added.begin(),
                           [&](std::uint32_t index) { return static_cast<std::uint32_t>(firstVertex + index); });
    // Reversing the whole list reverses each triangle within it: 0, 1, 2, 0, 2, 3 becomes 3, 2, 0,
    // 2, 1, 0.
    if (isReversed) std::ranges::reverse(added);

    Piece* last = pieces_.empty() ? nullptr : &pieces_.back();
    // New indices always go at the end, so a matching last piece grows by its count alone. It
    // keeps the depth of its first part, but its farthest point must widen or the fog test would
    // miss the later parts.
    if (last && last->material == &material && last->blend == blend && last->isUnlit == isUnlit) {
        last->indexCount += indices.size();
        last->farthest = std::max(last->farthest, farthest);
    } else {
        pieces_.push_back({&material, blend, depth, farthest, first, indices.size(), isUnlit});
    }
}

void DrawList::finish(double fogStart) {
    for (Piece& piece : pieces_) piece.isFogged = piece.material->fog > 0 && piece.farthest > fogStart;
    // Only translucent pieces need their depth order. The others go by fog and texture, and then from the front, which
    // spares shading what is hidden.
    std::ranges::sort(pieces_, {}, [](const Piece& piece) {
        // Opaque pieces come first, then blended ones by sorting order. For alpha pieces fog,
        // light and texture are blanked out of the key so that they cannot override depth, which
        // is negated to put the far ones first: depths 5 and 9 become -5 and -9, and 9 is drawn
        // first. The first index differs for each piece and settles ties in the order of adding,
        // which the sort alone would not keep.
        const bool isBlended = piece.blend != Blend::Opaque, isTranslucent = piece.blend == Blend::Alpha;
        return std::tuple(isBlended, isBlended ? piece.material->sortingOrder : 0, piece.blend,
                          !isTranslucent && piece.isFogged, !isTranslucent && piece.isUnlit,
                          isTranslucent ? std::string_view() : piece.material->texture.name(),
                          isTranslucent ? -piece.depth : piece.depth, piece.firstIndex);
    });
    indices_.clear();
    batches_.clear();
    for (const Piece& piece : pieces_) {
        const Sprite& texture = piece.material->texture;
        // Only neighbours in the sorted order are joined, since reaching back to an earlier batch
        // would break the order of blending.
        if (batches_.empty() || batches_.back().blend != piece.blend || batches_.back().texture != texture ||
            batches_.back().isFogged != piece.isFogged || batches_.back().isUnlit != piece.isUnlit) {
            batches_.push_back({piece.blend, texture, piece.isFogged, piece.isUnlit, indices_.size(), 0});
        }
        const auto run = std::span(unorderedIndices_).subspan(piece.firstIndex, piece.indexCount);
        indices_.insert(indices_.end(), run.begin(), run.end());
        batches_.back().indexCount += run.size();
    }
}

}  // namespace ember

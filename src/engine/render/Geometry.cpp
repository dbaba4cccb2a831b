/*
 * Builds one triangle mesh from a list of shapes. Each shape or group is first made in its own
 * space, then appended once for each repeat and mirror image with its placement worked into the
 * vertices, and finally the whole is measured for its bounds. Solid and translucent triangles
 * share one vertex list but keep separate index lists, so that they can be drawn differently.
 * Corners that meet are recognised by a hash of their rounded position, which both roughening and
 * smoothing rely on.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/base/Random.h"
#include "engine/render/Shape.h"
#include "engine/render/Surface.h"

namespace ember {
namespace {

using Face = Surface::Face;

/// The same for the corners of different faces that meet.
std::uint64_t spotOf(const Vec3& position) {
    // Rounding to 1/1024 of a unit absorbs small errors: 0.5 and 0.50001 both give 512. Each
    // coordinate is mixed into the hash of those before it, so swapping x and y gives another
    // spot.
    constexpr double spotsPerUnit = 1024;
    std::uint64_t spot = 0;
    for (const double value : {position.x, position.y, position.z}) {
        spot = RandomStream(spot + static_cast<std::uint64_t>(std::llround(value * spotsPerUnit))).next();
    }
    return spot;
}

// Sums over the fan of triangles, in which larger ones weigh more, so a slightly bent face gets a
// fair average. A zero result marks a face without area, which callers skip.
Vec3 normalOf(const Face& face) {
    Vec3 sum;
    for (std::size_t i = 2; i < face.size(); ++i) {
        sum += cross(face[i - 1].position - face[0].position, face[i].position - face[0].position);
    }
    return sum.normalized();
}

void bend(Surface& surface, const Shape& shape) {
    for (Face& face : surface.faces) {
        for (auto& [position, uv, rise] : face) {
            // A taper of 0.5 narrows the shape to 0.75 at half its rise and to 0.5 at the top,
            // while the foot, at a rise of 0, stays put.
            const Vec2 width = lerp(Vec2(1, 1), shape.taper, rise), shift = shape.lean * rise;
            position = {position.x * width.x + shift.x, position.y, position.z * width.y + shift.y};
        }
    }
}

/// Faces do not stay flat, so each is cut into triangles.
void roughen(Surface& surface, const Shape& shape) {
    std::vector<Face> triangles;
    for (Face& face : surface.faces) {
        for (auto& corner : face) {
            // Seeded by the place and not by the face, so corners that meet move together and no
            // gap opens between faces.
            RandomStream random(spotOf(corner.position) + static_cast<std::uint64_t>(shape.seed));
            corner.position += Vec3{random.between(-1, 1), random.between(-1, 1), random.between(-1, 1)} * shape.rough;
        }
        for (std::size_t i = 2; i < face.size(); ++i) triangles.push_back({face[0], face[i - 1], face[i]});
    }
    surface.faces = std::move(triangles);
}

/// Bends each normal toward those of the faces that meet it, but not around a sharp edge.
void smoothen(Geometry& geometry) {
    // As a cosine this is about 78 degrees: the right angles of a box stay sharp, and gentler
    // bends are smoothed.
    constexpr double sharpEdge = 0.2;
    std::map<std::uint64_t, std::vector<Vec3>> normals;
    // Gathered before any normal changes, or the result would depend on the order of the vertices.
    // A vertex finds its own normal here too, so the sum is never empty.
    for (const auto& vertex : geometry.vertices) normals[spotOf(vertex.position)].push_back(vertex.normal);
    for (auto& vertex : geometry.vertices) {
        Vec3 sum;
        for (const Vec3& normal : normals[spotOf(vertex.position)]) {
            if (dot(normal, vertex.normal) > sharpEdge) sum += normal;
        }
        vertex.normal = sum.normalized();
    }
}

Geometry unplacedShape(const Shape& shape) {
    Surface surface(shape);
    bend(surface, shape);
    // Roughening follows the bend so that a taper does not shrink the bumps.
    if (shape.rough > 0) roughen(surface, shape);

    Geometry geometry;
    const Color top = shape.top.value_or(shape.color);
    // A shape is never split: one see-through end makes all of it translucent.
    auto& indices = shape.color.a < 1 || top.a < 1 ? geometry.translucent : geometry.solid;
    for (const Face& face : surface.faces) {
        const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        const Vec3 normal = normalOf(face);
        // Skipped before its corners are added, so no vertices are left without a use.
        if (normal == Vec3::zero) continue;
        for (const auto& [position, uv, rise] : face) {
            geometry.vertices.push_back({position, normal, uv, lerp(shape.color, top, rise), shape.glow});
        }
        for (std::uint32_t i = 2; i < face.size(); ++i) {
            // A taper to a point leaves triangles that are only lines.
            if (normalOf({face[0], face[i - 1], face[i]}) == Vec3::zero) continue;
            indices.insert(indices.end(), {first, first + i - 1, first + i});
        }
    }
    if (shape.smooth) smoothen(geometry);
    return geometry;
}

Geometry unplacedGroup(const Shape& group) {
    Geometry geometry = group.shapes.geometry();
    for (auto& vertex : geometry.vertices) {
        vertex.color = vertex.color * group.color;
        vertex.glow = std::max(vertex.glow, group.glow);
    }
    // A see-through group leaves nothing solid, even where its shapes are opaque.
    if (group.color.a < 1) {
        geometry.translucent.insert(geometry.translucent.end(), geometry.solid.begin(), geometry.solid.end());
        geometry.solid.clear();
    }
    return geometry;
}

void append(Geometry& whole, const Geometry& part, const Placement& place) {
    const Vec3 scale = place.scale;
    const bool isMirrored = scale.x * scale.y * scale.z < 0;
    // Products of the other two scales tilt normals as dividing by each scale would, but also work
    // where a scale is 0. A scale of (2, 1, 1) gives (1, 2, 2), so a slope's normal leans away
    // from the stretched axis. For a mirror of (-1, 1, 1) the sign turns (1, -1, -1) into (-1, 1,
    // 1), which flips x alone.
    const Vec3 normalScale = Vec3(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y) * (isMirrored ? -1 : 1);
    const auto first = static_cast<std::uint32_t>(whole.vertices.size());
    for (Geometry::Vertex vertex : part.vertices) {
        vertex.position = place.toWorld(vertex.position);
        vertex.normal = (place.rotation * vertex.normal.scaled(normalScale)).normalized();
        whole.vertices.push_back(vertex);
    }
    for (const auto list : {&Geometry::solid, &Geometry::translucent}) {
        const auto& indices = part.*list;
        // A mirrored part is read backwards, which restores the winding that the mirroring turned
        // round.
        for (std::size_t i = 0; i < indices.size(); ++i) {
            (whole.*list).push_back(first + indices[isMirrored ? indices.size() - 1 - i : i]);
        }
    }
}

Placement mirrored(const Placement& place) {
    const Vec3 flip{-1, 1, 1};
    const Quat& turn = place.rotation;
    // Reflects across the plane where x is 0. A reflected rotation keeps its turn about x and
    // reverses those about y and z; the negative x scale then makes append() treat the part as
    // mirrored.
    return {place.position.scaled(flip), {turn.x, -turn.y, -turn.z, turn.w}, place.scale.scaled(flip)};
}

void measure(Geometry& geometry) {
    if (geometry.vertices.empty()) return;
    Vec3 low = geometry.vertices.front().position, high = low;
    for (const auto& vertex : geometry.vertices) {
        const auto [x, y, z] = vertex.position;
        low = {std::min(low.x, x), std::min(low.y, y), std::min(low.z, z)};
        high = {std::max(high.x, x), std::max(high.y, y), std::max(high.z, z)};
    }
    geometry.low = low;
    geometry.high = high;
    geometry.centre = (low + high) / 2;
    // Half the diagonal of the box, so the sphere holds every corner: a box of 2 by 2 by 1 has a
    // diagonal of 3 and a radius of 1.5.
    geometry.radius = distance(low, high) / 2;
}

}  // namespace

Geometry Geometry::of(std::span<const Shape> shapes) {
    Geometry whole;
    for (const Shape& shape : shapes) {
        const Geometry part = shape.kind == Shape::Kind::Group ? unplacedGroup(shape) : unplacedShape(shape);
        Placement place{shape.at, shape.turn, shape.scale};
        for (int i = 0; i < shape.repeat.count; ++i) {
            append(whole, part, place);
            if (shape.mirror) append(whole, part, mirrored(place));
            // The turn goes about the origin of the whole and not the shape's own middle, so
            // copies can form a ring. Without a turn, a step of (1, 0, 0) and a count of 3 put
            // copies at 0, 1 and 2 along x from the start.
            place.position = shape.repeat.turn * place.position + shape.repeat.step;
            place.rotation = shape.repeat.turn * place.rotation;
        }
    }
    measure(whole);
    return whole;
}

}  // namespace ember

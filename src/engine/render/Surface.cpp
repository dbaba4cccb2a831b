/*
 * Builds the faces of one shape, with a builder for each kind but Group. Most builders describe
 * the solid as a stack of cross-sections with equally many corners; wallsThrough() joins
 * neighbouring sections and solidThrough() also closes the ends. Faces pass through addFace(),
 * which lets builders repeat corners freely, since it merges them and drops what collapses.
 * Winding tells the outside: for corners a, b and c in order, (b - a) × (c - b) points out of the
 * solid.
 */
#include "engine/render/Surface.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/render/Ramp.h"
#include "engine/render/Shape.h"

namespace ember {
namespace {

using Face = Surface::Face;
using Faces = std::vector<Face>;
/// One cross-section of a solid. It runs from +x toward +z when the solid grows along +y.
using Section = std::vector<Vec3>;

constexpr int roundSides = 8;
constexpr int tubeSides = 6;
constexpr int ringSides = 32;

int sidesOf(const Shape& shape, int usual) {
    return shape.sides > 0 ? shape.sides : usual;
}

Vec2 onCircle(double degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

// Positive when b lies anticlockwise of a; the length is twice the area of the triangle they span.
double turnOf(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<Vec2> anticlockwise(std::vector<Vec2> outline) {
    double area = 0;
    // The sum is twice the signed area: 2 for an anticlockwise unit square, -2 for a clockwise
    // one.
    for (std::size_t i = 0; i < outline.size(); ++i) area += turnOf(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Merges corners that meet, as at a cone's tip, and leaves out a face that is no more than a line.
void addFace(Faces& faces, Face face) {
    const auto meet = [](const auto& a, const auto& b) { return nearlyEqual(a.position, b.position); };
    face.erase(std::unique(face.begin(), face.end(), meet), face.end());
    // std::unique compares neighbours in the list, so the last corner and the first are compared
    // here.
    if (face.size() > 1 && meet(face.front(), face.back())) face.pop_back();
    if (face.size() >= 3) faces.push_back(std::move(face));
}

// The painter culls faces seen from behind, so a sheet without thickness needs one for each side.
void addBothSides(Faces& faces, Face face) {
    addFace(faces, face);
    std::ranges::reverse(face);
    addFace(faces, std::move(face));
}

// Needs at least two sections, each as long as the first.
Faces wallsThrough(const std::vector<Section>& sections) {
    const std::size_t around = sections.front().size();
    const auto corner = [&](std::size_t level, std::size_t i) {
        const double along = static_cast<double>(level) / static_cast<double>(sections.size() - 1);
        // The place wraps round at the last wall but the coordinate does not: with eight corners
        // it runs from 7/8 to 1, not back to 0.
        return Surface::Corner{
            sections[level][i % around], {static_cast<double>(i) / static_cast<double>(around), along}, along};
    };
    Faces faces;
    for (std::size_t level = 0; level + 1 < sections.size(); ++level) {
        for (std::size_t i = 0; i < around; ++i) {
            addFace(faces, {corner(level, i), corner(level + 1, i), corner(level + 1, i + 1), corner(level, i + 1)});
        }
    }
    return faces;
}

Faces solidThrough(const std::vector<Section>& sections) {
    Faces faces = wallsThrough(sections);
    Face bottom, top;
    for (const Vec3& point : sections.front()) bottom.push_back({point, {0.5, 0}, 0});
    // Inserting at the front reverses the order, so that the top faces up while the bottom faces
    // down.
    for (const Vec3& point : sections.back()) top.insert(top.begin(), {point, {0.5, 1}, 1});
    addFace(faces, std::move(bottom));
    addFace(faces, std::move(top));
    return faces;
}

Faces risingWithHeight(Faces faces) {
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const Face& face : faces) {
        for (const auto& corner : face) {
            low = std::min(low, corner.position.y);
            high = std::max(high, corner.position.y);
        }
    }
    for (Face& face : faces) {
        // Heights from -1 to 3 give a corner at 1 a rise of 0.5; a flat shape gets 0 throughout.
        for (auto& corner : face) corner.rise = high > low ? (corner.position.y - low) / (high - low) : 0;
    }
    return faces;
}

/// A rectangle whose corners are cut off by `cut`.
Section rectangle(double x, double y, double z, double cut) {
    // There are eight corners even with a cut of 0, where they coincide in pairs, so that sharp
    // and cut sections can be joined.
    return {{x, y, cut - z},  {x, y, z - cut},  {x - cut, y, z},  {cut - x, y, z},
            {-x, y, z - cut}, {-x, y, cut - z}, {cut - x, y, -z}, {x - cut, y, -z}};
}

Faces box(const Shape& shape) {
    const auto [x, y, z] = shape.size / 2;
    // Half the shortest side is the limit, beyond which opposite edges would cross: a box of 2 by
    // 1 by 4 gets 0.5 at most.
    const double bevel = std::min({shape.bevel, x, y, z});
    if (bevel <= 0) return solidThrough({rectangle(x, -y, z, 0), rectangle(x, y, z, 0)});
    return solidThrough({rectangle(x - bevel, -y, z - bevel, 0), rectangle(x, bevel - y, z, bevel),
                         rectangle(x, y - bevel, z, bevel), rectangle(x - bevel, y, z - bevel, 0)});
}

Faces wedge(const Shape& shape) {
    const auto [x, y, z] = shape.size / 2;
    // The upper section is the ridge at -z with its two ends doubled. Its cap collapses to a line
    // and is dropped, and the two end walls become triangles.
    return solidThrough(
        {{{x, -y, -z}, {x, -y, z}, {-x, -y, z}, {-x, -y, -z}}, {{x, y, -z}, {x, y, -z}, {-x, y, -z}, {-x, y, -z}}});
}

/// `profile` is (radius, y); `depthRatio` makes the sections ovals.
Faces lathe(std::vector<Vec2> profile, int sides, double depthRatio = 1) {
    // Closed along the axis, the profile tells which of its sides is the outside.
    profile.insert(profile.begin(), {0, profile.front().y});
    // The points added on the axis close the outline, so a profile listed from the top down is
    // reversed like any clockwise one, and the walls face outward either way.
    profile.emplace_back(0, profile.back().y);
    profile = anticlockwise(std::move(profile));

    std::vector<Section> sections;
    // Skips the first and the last point, which are the ones added on the axis.
    for (std::size_t level = 1; level + 1 < profile.size(); ++level) {
        Section& section = sections.emplace_back();
        for (int i = 0; i < sides; ++i) {
            // Half a step of turn sets flat sides square to the axes: four sides have corners at
            // 45, 135, 225 and 315 degrees.
            const Vec2 spoke = onCircle(360 * (i + 0.5) / sides) * profile[level].x;
            section.emplace_back(spoke.x, profile[level].y, spoke.y * depthRatio);
        }
    }
    // A profile that ends where it began, as for a tyre, encloses its own solid and has no ends to
    // cap.
    const bool isClosedLoop = profile[1] == profile[profile.size() - 2];
    return isClosedLoop ? wallsThrough(sections) : solidThrough(sections);
}

Faces roundSolid(const Shape& shape) {
    const double radius = shape.size.x / 2, y = shape.size.y / 2;
    const double bevel = std::min({shape.bevel, radius, y});
    const int sides = sidesOf(shape, roundSides);
    std::vector<Vec2> profile;
    if (shape.kind == Shape::Kind::Cone) {
        profile = {{radius, -y}, {0, y}};
    } else if (shape.kind == Shape::Kind::Sphere) {
        // Eight sides give four bands of 45 degrees from pole to pole; fewer than two would leave
        // no girth.
        const int bands = std::max(2, (sides + 1) / 2);
        for (int i = 0; i <= bands; ++i) profile.push_back(onCircle(180.0 * i / bands - 90).scaled({radius, y}));
    } else if (bevel > 0) {
        profile = {{radius - bevel, -y}, {radius, bevel - y}, {radius, y - bevel}, {radius - bevel, y}};
    } else {
        profile = {{radius, -y}, {radius, y}};
    }
    // The sections are round in x and are stretched along z; without a radius there is nothing to
    // stretch, and the division is avoided.
    return lathe(std::move(profile), sides, radius > 0 ? shape.size.z / shape.size.x : 1);
}

Faces tube(const Shape& shape) {
    const auto& path = shape.path;
    const int sides = sidesOf(shape, tubeSides);
    const std::size_t last = path.size() - 1;
    std::vector<Section> sections;
    Vec3 across = Vec3::right;
    for (std::size_t i = 0; i <= last; ++i) {
        // At an inner joint the tube faces from the joint before to the one after, so the section
        // halves the bend; the ends have one neighbour and follow it.
        const Vec3 ahead = (path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]).normalized();
        // Carrying `across` from joint to joint keeps the tube from twisting.
        if (cross(across, ahead).lengthSquared() < 1e-6) across = {across.z, across.x, across.y};
        // `across` is made square to the new direction by two cross products. Where it lay along
        // that direction they would vanish, so its coordinates were cycled: (1, 0, 0) becomes (0,
        // 1, 0).
        const Vec3 other = cross(across, ahead).normalized();
        across = cross(ahead, other);
        // Radii are spread by joint and not by length: the second of three joints takes the middle
        // of the ramp, however near it is to the first.
        const double radius = sampleRamp(shape.radii, static_cast<double>(i) / static_cast<double>(last), 0.0);
        Section& section = sections.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 spoke = onCircle(360.0 * side / sides) * radius;
            section.push_back(path[i] + across * spoke.x + other * spoke.y);
        }
    }
    return solidThrough(sections);
}

/// Cuts an anticlockwise outline into triangles, ear by ear.
std::vector<std::array<std::size_t, 3>> triangulate(const std::vector<Vec2>& outline) {
    // Holds indices into the outline, so the triangles also fit any other outline with the same
    // order of corners.
    std::vector<std::size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::size_t i) {
        const auto corner = cornerAt(i);
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        // An ear turns left and has no other remaining corner in it or on its edge. Points that
        // coincide with its own corners do not count, so an outline may touch itself.
        return turnOf(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::size_t other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && turnOf(b - a, p - a) >= 0 && turnOf(c - b, p - b) >= 0 &&
                          turnOf(a - c, p - c) >= 0;
               });
    };
    std::vector<std::array<std::size_t, 3>> triangles;
    // Each round removes one corner, so it ends for any outline, and n corners give n - 2
    // triangles.
    while (left.size() >= 3) {
        std::size_t ear = 0;
        // An outline that crosses itself may have no ear; its last corner goes instead.
        while (ear + 1 < left.size() && !isEar(ear)) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

std::vector<Vec2> inset(const std::vector<Vec2>& outline, double amount) {
    // The inside is to the left of each edge, which holds for an anticlockwise outline.
    const auto inward = [](Vec2 edge) { return Vec3(-edge.y, edge.x, 0).normalized().xy(); };
    constexpr double sharpestMitre = 0.12;
    std::vector<Vec2> result;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = inward(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = inward(outline[(i + 1) % count] - outline[i]);
        const double mitre = std::max(sharpestMitre, 1 + before.x * after.x + before.y * after.y);
        result.push_back(outline[i] + (before + after) * (amount / mitre));
    }
    return result;
}

Faces extrusion(const Shape& shape) {
    const std::vector<Vec2> rim = anticlockwise(shape.points);
    const std::vector<Vec2> cheek = inset(rim, shape.bevel);
    const auto sectionAt = [](const std::vector<Vec2>& outline, double x) {
        Section section;
        // The outline's x becomes z, so anticlockwise runs from +z toward +y while the solid grows
        // along +x, and the walls face outward.
        for (const Vec2 point : outline) section.emplace_back(x, point.y, point.x);
        return section;
    };
    const Section back = sectionAt(cheek, -shape.size.x / 2), front = sectionAt(cheek, shape.size.x / 2);
    const bool isCutout = shape.size.x == 0;
    Faces faces = shape.bevel > 0 ? wallsThrough({back, sectionAt(rim, 0), front}) : wallsThrough({back, front});
    const auto corner = [](const Vec3& point) { return Surface::Corner{point, {point.z, point.y}}; };
    // The rim's triangles serve both cheeks, because inset() keeps the number and order of
    // corners.
    for (const auto [a, b, c] : triangulate(rim)) {
        // Without thickness both cheeks would lie in one plane, so just the one facing +x is made.
        if (!isCutout) addFace(faces, {corner(back[a]), corner(back[b]), corner(back[c])});
        addFace(faces, {corner(front[c]), corner(front[b]), corner(front[a])});
    }
    return faces;
}

Faces ring(const Shape& shape) {
    const int sides = sidesOf(shape, ringSides);
    const double inner = shape.radii[0], outer = shape.radii[1];
    const auto corner = [&](int i, double outward) {
        const double along = static_cast<double>(i) / sides;
        // A crescent is fullest past its middle, as a blade's sweep is.
        const double fullness = shape.crescent ? onCircle(180 * std::pow(along, 1.5)).y : 1;
        // The outer edge keeps its radius while the inner one moves out to meet it where the
        // fullness is 0, so a crescent ends in points.
        const double radius = outer - (outer - inner) * fullness * (1 - outward);
        const Vec2 point = onCircle(lerp(shape.arc.x, shape.arc.y, along)) * radius;
        return Surface::Corner{{0, point.y, point.x}, {along, outward}, outward};
    };
    Faces faces;
    for (int i = 0; i < sides; ++i)
        addBothSides(faces, {corner(i, 0), corner(i, 1), corner(i + 1, 1), corner(i + 1, 0)});
    return faces;
}

Faces quad(const Shape& shape) {
    const double y = shape.size.y / 2, z = shape.size.z / 2;
    Faces faces;
    // Both sides share their coordinates, so a picture is mirrored when seen from the other side.
    addBothSides(faces,
                 {{{0, -y, -z}, {0, 0}, 0}, {{0, y, -z}, {0, 1}, 1}, {{0, y, z}, {1, 1}, 1}, {{0, -y, z}, {1, 0}, 0}});
    return faces;
}

Faces facesOf(const Shape& shape) {
    using enum Shape::Kind;
    // The kinds that skip risingWithHeight() keep the values their builders gave: a tube's run
    // along its path and a ring's from the inner edge to the outer.
    switch (shape.kind) {
        case Box: return risingWithHeight(box(shape));
        case Wedge: return wedge(shape);
        case Cone:
        case Cylinder:
        case Sphere: return risingWithHeight(roundSolid(shape));
        case Lathe: return risingWithHeight(lathe(shape.points, sidesOf(shape, roundSides)));
        case Tube: return tube(shape);
        case Extrude: return risingWithHeight(extrusion(shape));
        case Ring: return ring(shape);
        case Quad: return quad(shape);
        // A group has no faces of its own.
        case Group: break;
    }
    return {};
}

}  // namespace

Surface::Surface(const Shape& shape) : faces(facesOf(shape)) {}

}  // namespace ember

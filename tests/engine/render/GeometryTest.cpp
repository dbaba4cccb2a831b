/*
 * Builds meshes from shape descriptions and checks the resulting triangles by volume, bounds and
 * identity. The volume test does most of the work, since it notices holes and inverted faces
 * without knowing how a shape was divided.
 */
#include "engine/EngineTest.h"
#include "engine/base/Strings.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"

namespace ember {
namespace {

class GeometryTest : public EngineTest {
protected:
    static Ref<Mesh> meshOf(std::string_view shapes) {
        return build(concat(R"({"components": [{"class": "Mesh", "shapes": )", shapes, "}]}"))->get<Mesh>();
    }
};

/// Only a closed surface with every face turned outward gives the true volume.
double volumeOf(const Geometry& geometry) {
    // Each triangle forms a tetrahedron with this point, and the signed volumes add up to that of
    // the solid wherever the point lies. With a gap or a reversed face the sum would depend on it,
    // so a place off the centre makes such errors show.
    constexpr Vec3 anywhere{3, 5, 7};
    double volume = 0;
    for (std::size_t i = 0; i < geometry.solid.size(); i += 3) {
        const auto corner = [&](std::size_t which) {
            return geometry.vertices[geometry.solid[i + which]].position - anywhere;
        };
        const Vec3 outward = cross(corner(1) - corner(0), corner(2) - corner(0));
        // The order of the corners must agree with the stored normal.
        EXPECT_GT(dot(outward, geometry.vertices[geometry.solid[i]].normal), 0);
        volume += dot(corner(0), outward) / 6;
    }
    return volume;
}

TEST_F(GeometryTest, SolidsAreClosedAndFaceOutward) {
    constexpr double pi = std::numbers::pi;
    // The volumes follow from plain formulas. A bevel of 1 turns the cube of 2 into an octahedron
    // of 4/3, and tapering to a point gives 2 * 2 * 3 / 3 = 4, which leaning does not change. The
    // group's box doubles under the scale and is repeated three times, making 6. Its negative
    // scale would turn faces inward unless their corners were reordered.
    const std::pair<const char*, double> cases[] = {
        {R"({"kind": "Box", "size": [1, 2, 3]})", 6},
        {R"({"kind": "Box", "size": [2, 2, 2], "bevel": 1})", 4.0 / 3},
        {R"({"kind": "Box", "size": [2, 3, 2], "taper": [0, 0], "lean": [1, 0]})", 4},
        {R"({"kind": "Box", "size": [9, 9, 9], "rough": 0.01})", 729},
        {R"({"kind": "Wedge", "size": [1, 2, 3]})", 3},
        {R"({"kind": "Cone", "size": [2, 3, 2], "sides": 64})", pi},
        {R"({"kind": "Cylinder", "size": [2, 1, 4], "sides": 64, "smooth": true})", 2 * pi},
        {R"({"kind": "Sphere", "size": [2, 2, 2], "sides": 64})", 4 * pi / 3},
        {R"({"kind": "Lathe", "points": [[1, 2], [1, 0]], "sides": 64})", 2 * pi},
        {R"({"kind": "Lathe", "points": [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], "sides": 64})", 3 * pi},
        {R"({"kind": "Tube", "path": [[0, 0, 0], [1, 0, 0], [3, 0, 0]], "radii": [1], "sides": 64})", 3 * pi},
        {R"({"kind": "Extrude", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "size": [2, 1, 1]})", 6},
        {R"({"kind": "Box", "at": [2, 0, 0], "turn": [10, 20, 30], "mirror": true})", 2},
        {R"({"kind": "Group", "shapes": [{"kind": "Box"}, null], "scale": [1, -2, 1], "repeat": {"count": 3}})", 6},
    };
    for (const auto& [shape, volume] : cases) {
        SCOPED_TRACE(shape);
        // A round section of 64 sides has about 0.16 percent less area than its circle, well
        // within the one percent allowed.
        EXPECT_NEAR(volumeOf(meshOf(concat("[", shape, "]"))->shapes.geometry()), volume, volume * 0.01);
    }
}

TEST_F(GeometryTest, MirrorsAndRepeatsArePlacedAboutTheModelsOrigin) {
    const Geometry& pair =
        meshOf(R"([{"at": [2, 0, 1], "mirror": true, "repeat": {"count": 2, "step": [0, 3, 0]}}])")->shapes.geometry();
    // The mirrored boxes are centred at x = -2 and the second copies at y = 3. With half a unit on
    // each side, that gives -2.5 and 3.5.
    EXPECT_TRUE(nearlyEqual(pair.low, {-2.5, -0.5, 0.5}));
    EXPECT_TRUE(nearlyEqual(pair.high, {2.5, 3.5, 1.5}));

    const Geometry& wheel =
        meshOf(R"([{"at": [0, 2, 0], "repeat": {"count": 4, "turn": [90, 0, 0]}}])")->shapes.geometry();
    // Turning about the model's origin carries the box round a circle of radius 2. About its own
    // centre, z would reach no lower than -0.5.
    EXPECT_TRUE(nearlyEqual(wheel.low, {-0.5, -2.5, -2.5}));
}

TEST_F(GeometryTest, CopiesShareOneMesh) {
    const Ref<Mesh> original = meshOf("[{}]");
    // Compares addresses, not contents: the copy must use the very same geometry.
    EXPECT_EQ(&copyOf(original)->shapes.geometry(), &original->shapes.geometry());
}

TEST_F(GeometryTest, UnsoundShapesAreRejectedWhenLoaded) {
    // A lathe without points, an outline with no area, a tube without a path, an unknown kind and
    // an unknown name must each throw during building, before any geometry is asked for.
    for (const char* shapes :
         {R"([{"kind": "Lathe"}])", R"([{"kind": "Extrude", "points": [[0, 0], [1, 1]]}])",
          R"([{"kind": "Tube", "radii": [1]}])", R"([{"kind": "Ring"}])", R"("nowhere/nothing")"}) {
        EXPECT_ANY_THROW(meshOf(shapes)) << shapes;
    }
}

}  // namespace
}  // namespace ember

/*
 * Puts a model into the draw list at its object's place, and measures the box around a tree's
 * opaque meshes. Both take the triangles from `Model::geometry`, so the first of them to ask has
 * them built.
 */
#include "engine/render/Mesh.h"

#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(Mesh)

void Mesh::draw(DrawList& list) const {
    Placement place = list.inView(object().world());
    // The placement is already in view space, so a fixed turn there faces the camera whatever the
    // object's own rotation.
    if (billboard) place.rotation = Quat::fromAxis(Vec3::up, 90);
    list.addModel(*this, shapes.geometry(), place, {}, unlit ? 1 : 0);
}

void Bounds::include(const Vec3& point) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
}

void Bounds::include(const Bounds& other) {
    include(other.low);
    include(other.high);
}

std::optional<Bounds> solidBounds(const Object& tree) {
    std::optional<Bounds> bounds;
    for (const Ref<Mesh>& mesh : tree.getAllInChildren<Mesh>()) {
        if (!mesh->isLive() || mesh->blend != Blend::Opaque || mesh->tint.a < 1) continue;
        const Geometry& geometry = mesh->shapes.geometry();
        if (geometry.vertices.empty()) continue;
        const Placement& world = mesh->object().world();
        // Each bit of `corner` picks high or low on one axis: 5 is binary 101, so high x, low y,
        // high z. All eight are needed, as a turned box can have any of them outermost.
        for (const int corner : {0, 1, 2, 3, 4, 5, 6, 7}) {
            const Vec3 local{corner & 1 ? geometry.high.x : geometry.low.x,
                             corner & 2 ? geometry.high.y : geometry.low.y,
                             corner & 4 ? geometry.high.z : geometry.low.z};
            const Vec3 point = world.toWorld(local);
            // Starts from a real point; a default box would wrongly take in the world's origin.
            if (!bounds) bounds = Bounds{point, point};
            bounds->include(point);
        }
    }
    return bounds;
}

}  // namespace ember

#include "engine/render/Mesh.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(Mesh)

void Mesh::draw(DrawList& list) const {
    Placement place = list.inView(object().world());
    if (billboard) place.rotation = Quat::fromAxis(Vec3::up, 90);
    list.addModel(*this, shapes.geometry(), place, {}, unlit ? 1 : 0);
}

}  // namespace ember

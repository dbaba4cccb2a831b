#include "engine/render/Mesh.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Covers the solid meshes of a figure with a colour for as long as it is shown.
class SkinFlash : public Component {
public:
    Ref<Object> model;
    Color color;
    SCENE_FIELDS(model, color)

    void onEnable() override { cover(color); }
    void onDisable() override { cover(color.withAlpha(0)); }

private:
    void cover(const Color& flash) const {
        if (!model) return;
        for (const auto& mesh : model->getAllInChildren<Mesh>(Search::All)) {
            if (mesh->blend == Blend::Opaque) mesh->flash = flash;
        }
    }
};

REGISTER_COMPONENT(SkinFlash)

}  // namespace ember

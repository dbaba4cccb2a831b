#include "engine/render/Renderer.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Plays a sheet of frames once on its object's renderer, row by row from the top, then hides the parent.
class MaterialAnimation : public Component {
public:
    double t = 0;      // seconds a frame
    int x = 1, y = 1;  // columns and rows
    SCENE_FIELDS(t, x, y)

    void onEnable() override { run(play(get<Renderer>())); }

private:
    Sequence play(Ref<Renderer> renderer) {
        const Vec2 frame{1.0 / x, 1.0 / y};
        for (int row = y - 1; row >= 0; --row) {
            for (int column = 0; column < x; ++column) {
                renderer->textureScale = frame;
                renderer->textureOffset = frame.scaled({column, row});
                co_await seconds(t);
            }
        }
        renderer->textureScale = renderer->textureOffset = {};
        object().parent()->hide();
    }
};

REGISTER_COMPONENT(MaterialAnimation)

}  // namespace ember

/*
 * Paints a frame by filling one shared draw list again and again: once for each camera that shows
 * any layer, then for the models between and above the canvases. Renderers are sorted out once at
 * the start of the frame into those under a canvas and those in the world, and both later stages
 * read these lists. Each filled list is finished and drawn before the next begins, and every draw
 * adds to the frame's cost.
 */
#include "engine/render/FramePainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/DebugLines.h"
#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/Screen.h"
#include "engine/render/Textures.h"
#include "engine/ui/Canvas.h"

namespace ember {
namespace {

struct WorldRenderer {
    const Renderer* renderer;
    int layer;
};

/// An object on the default layer is on its parent's.
int drawnLayerOf(const Object& object) {
    // Climbs past ancestors that are on layer 0 too: a child on 0 in a group on 0 under a parent
    // on 3 is drawn on 3. The climb ends at the root, whatever its layer.
    const Object* at = &object;
    while (at->layer() == 0 && at->parent()) at = at->parent().get();
    return at->layer();
}

void addDebugLines(DrawList& list) {
    // Static because the list points to it until it is finished.
    static const Material ink{.fog = 0};
    const View& view = list.view();
    for (const auto& [from, to, color] : DebugLines::current()) {
        const Vec3 start = view.toView(from), end = view.toView(to);
        // Square to both the line and the ray toward it, so the flat strip turns its broad side to
        // the camera.
        const Vec3 across = cross(end - start, view.isOrthographic ? Vec3::forward : start).normalized();
        const auto corner = [&](const Vec3& point, double side) {
            // The extent is half the view's height at that depth, so an extent of 5 on a screen
            // 1000 pixels high gives 0.01 per pixel. With a pixel to each side, lines are two
            // pixels wide at any distance.
            const double pixel = 2 * view.extentAt(point.z).y / Screen::height();
            return DrawList::Corner{point + across * (side * pixel), {}, color};
        };
        list.addQuad(ink, {corner(start, -1), corner(start, 1), corner(end, 1), corner(end, -1)});
    }
}

}  // namespace

struct FramePainter::Parts {
    // Declared before the painters, which hold references to it, so that it is built first and
    // destroyed last.
    Textures textures;
    ScenePainter scenePainter{textures};
    CanvasPainter canvasPainter{textures};
    DrawList list;
    std::vector<WorldRenderer> inWorld;
    /// By sorting order.
    std::vector<const Renderer*> onCanvas;
    FrameCost cost;

    void gatherRenderers() {
        inWorld.clear();
        onCanvas.clear();
        for (const Renderer* renderer : Renderer::all()) {
            if (renderer->object().getInParents<Canvas>()) {
                // Goes in after those of equal order, so ties keep the order in which the
                // renderers are listed.
                const auto after =
                    std::ranges::upper_bound(onCanvas, renderer->sortingOrder, {}, &Material::sortingOrder);
                onCanvas.insert(after, renderer);
            } else {
                inWorld.push_back({renderer, drawnLayerOf(renderer->object())});
            }
        }
    }

    void drawCamera(const Camera& camera) {
        if (camera.cullingMask == LayerMask{}) return;
        const Atmosphere& atmosphere = Environment::current();
        list.begin(camera.view());
        if (camera.clear == Camera::Clear::Sky) list.addBackground(atmosphere.sky);
        if (camera.clear == Camera::Clear::Color) list.addBackground({camera.background});
        for (const auto& [renderer, layer] : inWorld) {
            if (camera.cullingMask.has(layer)) renderer->draw(list);
        }
        addDebugLines(list);
        drawList(atmosphere);
    }

    void drawCanvases() {
        // Carries on from one canvas to the next, so no model is drawn twice. With models at 1 and
        // 5 and canvases at 3 and 5, model 1 comes before the first canvas and model 5 after the
        // second, as equal orders put the model on top.
        auto nextModel = onCanvas.begin();
        const auto drawModelsBelow = [&](int order) {
            list.begin(View::ofCanvas());
            for (; nextModel != onCanvas.end() && (*nextModel)->sortingOrder < order; ++nextModel) {
                (*nextModel)->draw(list);
            }
            drawList(Environment::studio());
        };
        for (const Canvas* canvas : Canvas::layers()) {
            drawModelsBelow(canvas->sortingOrder());
            cost += canvasPainter.draw(*canvas);
        }
        drawModelsBelow(std::numeric_limits<int>::max());
    }

    void drawList(const Atmosphere& atmosphere) {
        list.finish(atmosphere.fogStart);
        cost += scenePainter.draw(list, atmosphere);
    }
};

FramePainter::FramePainter() : parts_(std::make_unique<Parts>()) {}
FramePainter::~FramePainter() = default;

FrameCost FramePainter::paint(int left, int bottom) {
    glViewport(left, bottom, Screen::width(), Screen::height());
    glClearColor(0, 0, 0, 1);
    // Clearing ignores the viewport, which is how the area around the picture turns black as well.
    glClear(GL_COLOR_BUFFER_BIT);

    parts_->cost = {};
    parts_->textures.beginFrame();
    parts_->gatherRenderers();
    for (const Camera* camera : Camera::all()) parts_->drawCamera(*camera);
    parts_->drawCanvases();
    return parts_->cost;
}

bool FramePainter::isSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The name is null if the query fails, and a string view must not be made from null.
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return renderer.find(known) != renderer.npos; });
}

}  // namespace ember

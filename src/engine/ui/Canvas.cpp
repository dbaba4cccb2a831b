/*
 * Keeps a per-game list of the enabled canvases and turns them into drawable, touchable layers.
 * `layers` picks the canvases that stand alone and sorts them back to front; `collect` then walks
 * one canvas's tree and lists its widgets in scene order, each with the appearance inherited on
 * the way down.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/PerGame.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(Canvas)

namespace {

struct LiveCanvases : std::vector<Ref<Canvas>> {};

// Sibling indexes from the root down. Compared as lists they give scene order: {0, 2} comes before
// {0, 2, 1}, its child, and both before {1}.
std::vector<int> scenePosition(const Object& object) {
    std::vector<int> indexes;
    for (const Object* at = &object; at; at = at->parent().get()) indexes.push_back(at->siblingIndex());
    std::ranges::reverse(indexes);
    return indexes;
}

void collectTree(const Object& object, Appearance appearance, std::vector<PlacedWidget>& widgets) {
    const std::size_t first = widgets.size();
    for (const auto& component : object.components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (!widget || !widget->isLive()) continue;
        widget->restyle(appearance);
        widgets.push_back({widget, {}});
    }
    // Waits until all widgets of this object have restyled, so that they share the final result
    // whatever their component order. Children are not in the list yet and keep out of this loop.
    for (std::size_t i = first; i < widgets.size(); ++i) widgets[i].appearance = appearance;

    for (const Object* child : object.children()) {
        if (!child->isShown()) continue;
        const Ref<Canvas> nested = child->get<Canvas>();
        // A nested canvas with an order is a layer of its own and would otherwise be listed twice.
        // One that is not live hides its whole subtree.
        if (!nested || (nested->isLive() && !nested->order)) collectTree(*child, appearance, widgets);
    }
}

}  // namespace

std::vector<Canvas*> Canvas::layers() {
    std::vector<Canvas*> found;
    for (const Ref<Canvas>& canvas : perGame<LiveCanvases>()) {
        if (canvas && (canvas->order || !canvas->outer())) found.push_back(canvas.get());
    }
    std::ranges::sort(found, [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return scenePosition(a->object()) < scenePosition(b->object());
    });
    return found;
}

int Canvas::sortingOrder() const {
    if (order) return *order;
    const Ref<Canvas> around = outer();
    return around ? around->sortingOrder() : 0;
}

void Canvas::collect(std::vector<PlacedWidget>& widgets) const {
    collectTree(object(), {}, widgets);
}

void Canvas::onEnable() {
    perGame<LiveCanvases>().emplace_back(this);
}

void Canvas::onDisable() {
    std::erase(perGame<LiveCanvases>(), this);
}

Ref<Canvas> Canvas::outer() const {
    const Ref<Object> parent = object().parent();
    return parent ? parent->getInParents<Canvas>() : nullptr;
}

}  // namespace ember

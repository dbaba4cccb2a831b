#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Widget.h"

namespace ember {

/// A widget as it stands on its canvas now.
struct PlacedWidget {
    Widget* widget;
    Appearance appearance;
};

/// A layer of the UI: its widgets are drawn in scene order, and touched in the reverse.
class Canvas final : public Component {
public:
    /// Higher is in front. Without an order of its own, a nested canvas is drawn as part of the one around it.
    std::optional<int> order;
    SCENE_FIELDS(order)

    /// The shown canvases that are drawn by themselves, back to front; equal orders go by scene order.
    static std::vector<Canvas*> layers();

    /// Its own order, or that of the canvas around it.
    int sortingOrder() const;
    /// Adds its live widgets, back to front, without those of nested layers.
    void collect(std::vector<PlacedWidget>& widgets) const;

    void onEnable() override;
    void onDisable() override;

private:
    Ref<Canvas> outer() const;
};

}  // namespace ember

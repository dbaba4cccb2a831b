/*
 * Tells which controls can be reached and which texts can be read at the moment of the call,
 * converts between pixels and canvas units, and runs the UI's part of a step. The two list queries
 * build a HitMap of their own and walk its widgets in order. What lasts between steps is kept per
 * game: the last fitted canvas size here, and the input state in Fingers. A step fits the screen
 * first, so that input meets rectangles of the current size.
 */
#include "engine/ui/Ui.h"

#include "engine/base/PerGame.h"
#include "engine/render/Screen.h"
#include "engine/ui/Fingers.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/KeyBadge.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace ember::Ui {
namespace {

Static<Vec2> fittedSize;

/// Empty unless the widget is a text that can be seen.
std::string visibleText(const PlacedWidget& placed) {
    const auto* text = dynamic_cast<const Text*>(placed.widget);
    // Both opacities are multiplied, so a text counts as unseen when its own colour or the tint
    // from around it is fully transparent.
    if (!text || text->color.a * placed.appearance.tint.a <= 0) return {};
    const Box visible = text->rect().worldBox().within(placed.appearance.clip).within(screenBox());
    return visible.isEmpty() ? std::string() : text->plainText();
}

std::string labelOf(const Control& control, const HitMap& map) {
    std::string label;
    for (const PlacedWidget& placed : map.widgets()) {
        if (!placed.widget->object().isUnder(control.object())) continue;
        const std::string text = visibleText(placed);
        if (!text.empty()) label += label.empty() ? text : " " + text;
    }
    return label;
}

}  // namespace

Box screenBox() {
    const Vec2 half = Screen::canvasSize() / 2;
    return {-half, half};
}

// The canvas has its origin mid-screen: on a screen of 1000 × 800 with 2 pixels per unit, pixel
// (700, 400) becomes (100, 0).
Vec2 toCanvas(Vec2 pixel) {
    return (pixel - Screen::size() / 2) / Screen::pixelsPerCanvasUnit();
}

Vec2 toPixels(Vec2 canvasPoint) {
    return canvasPoint * Screen::pixelsPerCanvasUnit() + Screen::size() / 2;
}

std::vector<Reach> reachableControls() {
    const HitMap map;
    std::vector<Reach> reaches;
    for (const PlacedWidget& placed : map.widgets()) {
        auto* control = dynamic_cast<Control*>(placed.widget);
        if (!control || !control->isUsable()) continue;
        if (const auto point = map.pointOn(*control)) reaches.push_back({control, *point, labelOf(*control, map)});
    }
    return reaches;
}

std::vector<std::string> visibleTexts() {
    const HitMap map;
    std::vector<std::string> texts;
    for (const PlacedWidget& placed : map.widgets()) {
        if (std::string text = visibleText(placed); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

Ref<Control> hovered() {
    return perGame<Fingers>().hovered();
}

void fitScreen() {
    // Compares and remembers the size in one go, so the anchors are worked out again after a
    // change alone.
    if (std::exchange(*fittedSize, Screen::canvasSize()) == Screen::canvasSize()) return;
    for (const Object* root : Object::roots()) Rect::followAnchors(*root);
}

void advance() {
    fitScreen();
    perGame<Fingers>().advance();
}

void settle() {
    KeyBadge::showWhereKeysReach();
}

}  // namespace ember::Ui

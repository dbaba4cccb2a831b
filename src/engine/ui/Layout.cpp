/*
 * Places the shown children of an object in rows. `arrange` works from the inside out: it settles
 * nested layouts and text sizes, cuts the children into rows, measures the block, sizes its own
 * rectangle and only then sets positions, which depend on all of these.
 */
#include "engine/ui/Layout.h"

#include <span>

#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace ember {

REGISTER_COMPONENT(Layout)

namespace {

using Row = std::span<Rect* const>;

void fitToText(Rect& rect) {
    const Ref<Text> text = rect.get<Text>();
    if (!text) return;
    text->shrinks = false;
    const Vec2 needed = text->measure();
    // Wrapped text keeps its width, which decides its lines, and takes only their height.
    rect.setSize(text->wraps ? Vec2(rect.size().x, needed.y) : Vec2(needed.x, rect.size().y));
}

Vec2 sizeOf(Row row, double spacing) {
    // Starting one gap below zero cancels the gap added before the first item: widths 30 and 20
    // with spacing 5 give 55.
    Vec2 size{-spacing, 0};
    for (const Rect* item : row) size = {size.x + spacing + item->size().x, std::max(size.y, item->size().y)};
    return size;
}

/// Items of different heights line up by their middles.
void place(Row row, Vec2 leftMiddle, double spacing) {
    for (const Rect* item : row) {
        const Box box = item->box();
        const Vec3 before = item->object().localPosition();
        // `box` is relative to the item's own position, so its left middle is subtracted to bring
        // that point to the wanted place.
        const Vec3 wanted{leftMiddle - box.at({0, 0.5}), before.z};
        if (!nearlyEqual(wanted, before)) item->object().setLocalPosition(wanted);
        leftMiddle.x += box.size().x + spacing;
    }
}

}  // namespace

void Layout::arrange() {
    std::vector<Rect*> items;
    for (const Object* child : object().children()) {
        const Ref<Rect> item = child->isActive() && !child->isDestroyed() ? child->get<Rect>() : nullptr;
        if (!item) continue;
        // Must come before the rows are measured, as the inner layout may resize its own
        // rectangle.
        if (const Ref<Layout> inner = child->get<Layout>()) inner->arrange();
        if (fitsTexts) fitToText(*item);
        items.push_back(item.get());
    }

    std::vector<Row> rows;
    Vec2 block;
    // Seven items in three columns give rows of 3, 3 and 1. The rows are views into `items`, which
    // must not change from here on.
    for (Row rest = items; !rest.empty(); rest = rest.subspan(rows.back().size())) {
        rows.push_back(rest.first(columns > 0 ? std::min<std::size_t>(columns, rest.size()) : rest.size()));
        const Vec2 size = sizeOf(rows.back(), spacing.x);
        block = {std::max(block.x, size.x), block.y + size.y + (rows.size() > 1 ? spacing.y : 0)};
    }

    Rect& own = rect();
    const Vec2 padded = block + padding * 2;
    own.setSize({fitsWidth ? padded.x : own.size().x, fitsHeight ? padded.y : own.size().y});

    // With y up, the top is found from the bottom: in a height of 100 with padding 10, a block of
    // 40 and alignment 0.5, it is 10 + 20 + 40 = 70.
    Vec2 topLeft = own.box().min + padding + (own.size() - padded).scaled(alignment) + Vec2(0, block.y);
    for (const Row row : rows) {
        const Vec2 size = sizeOf(row, spacing.x);
        // The short last row of a grid stays in its columns.
        const double indent = columns == 1 ? (block.x - size.x) * alignment.x : 0;
        place(row, topLeft + Vec2(indent, -size.y / 2), spacing.x);
        topLeft.y -= size.y + spacing.y;
    }
}

}  // namespace ember

/*
 * Turns the placed widgets, in their order, into the vertices and runs of one mesh. `build` passes
 * over what is not a graphic or cannot be seen, and gives each of the rest a `Stamp` of its own
 * that carries its colour and cuts. An image becomes one quad, nine slices or up to two sectors; a
 * text becomes a quad for each visible letter, repeated for its shadow and outline. Sizes are in
 * canvas units, and the stamp's density turns them into pixels when a picture or glyph is
 * requested.
 */
#include "engine/render/CanvasMesh.h"

#include "engine/base/Console.h"
#include "engine/render/Stamp.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pictures.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Ui.h"

namespace ember {
namespace {

// Over the font size.
constexpr double strikeHeight = 0.33, strikeThickness = 0.08, letterHeight = 0.8;

// The smaller ratio wins, so the whole shape fits: 200 by 100 in a box of 100 by 100 becomes 100
// by 50, centred.
Box fitted(const Box& box, Vec2 shape) {
    const Vec2 half = shape * std::min(box.size().x / shape.x, box.size().y / shape.y) / 2;
    return {box.centre() - half, box.centre() + half};
}

/// The share of the unit square that a straight fill leaves; all of it for a round one.
Box filledShare(const Image& image) {
    const double amount = clamp01(image.fillAmount);
    switch (image.fill) {
        case Image::Fill::Left: return {{0, 0}, {amount, 1}};
        case Image::Fill::Right: return {{1 - amount, 0}, {1, 1}};
        case Image::Fill::Bottom: return {{0, 0}, {1, amount}};
        case Image::Fill::Top: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {1, 1}};
    }
}

// Applied with the same share to a box and to its texture region, this crops a picture instead of
// squeezing it.
Box partOf(const Box& box, const Box& share) {
    return {box.at(share.min), box.at(share.max)};
}

/// A picture that is sliced only from left to right grows with the box's height; borders never outgrow the box.
double borderScale(const PictureShape& shape, Vec2 room) {
    const Vec2 borders = shape.lowBorder + shape.highBorder;
    // With top and bottom borders the scale never exceeds 1: borders of 40 in a height of 20 give
    // 0.5. Without them, a picture 30 high in a box 60 high gives 2, unless its side borders would
    // then be wider than the box.
    const double byHeight = borders.y > 0 ? std::min(1.0, room.y / borders.y) : room.y / shape.size.y;
    return borders.x > 0 ? std::min(byHeight, room.x / borders.x) : byHeight;
}

// A straight fill shortens the middle, so that a bar keeps its rounded end.
void stampSlices(Stamp& stamp, const Image& image, const Box& whole, Textures& textures) {
    const PictureShape& shape = shapeOf(image.sprite);
    // Measured on the whole box, not the filled part, so the borders keep their size while a bar
    // empties.
    const double scale = borderScale(shape, whole.size());
    const TextureRegion& region = textures.picture(image.sprite, stamp.density() * scale);
    const Box box = partOf(whole, filledShare(image));

    // Once the filled part is narrower than its scaled borders, they shrink to fit it: borders of
    // 40 in a room of 10 get the factor 0.25. The tiny addend avoids a division by zero where
    // there are no borders.
    const auto squeeze = [scale](double borders, double room) { return std::min(scale, room / (borders + 1e-9)); };
    const Vec2 borders = shape.lowBorder + shape.highBorder;
    const Vec2 factor{squeeze(borders.x, box.size().x), squeeze(borders.y, box.size().y)};
    const Vec2 perUnit{1 / shape.size.x, 1 / shape.size.y};
    const std::array edges{box.min, box.min + shape.lowBorder.scaled(factor), box.max - shape.highBorder.scaled(factor),
                           box.max};
    // The same cuts as shares of the picture. They ignore scale and fill, so each cell shows the
    // same part of the picture whatever size it is drawn at.
    const std::array shares{Vec2(), shape.lowBorder.scaled(perUnit), Vec2(1, 1) - shape.highBorder.scaled(perUnit),
                            Vec2(1, 1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const auto& at) { return Box{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            stamp.quad(cell(edges), region.texture, partOf(region.uv, cell(shares)));
        }
    }
}

void stampPicture(Stamp& stamp, const Image& image, const Box& box, Textures& textures) {
    if (image.sprite && shapeOf(image.sprite).isSliced()) return stampSlices(stamp, image, box, textures);
    const Vec2 own = image.sprite ? shapeOf(image.sprite).size : Vec2(1, 1);
    // The larger stretch of the two axes sets the density, so that a picture stretched unevenly
    // has enough pixels along both.
    const double stretch = std::max(box.size().x / own.x, box.size().y / own.y);
    const TextureRegion& region =
        image.sprite ? textures.picture(image.sprite, stamp.density() * stretch) : textures.white();
    const Box share = filledShare(image);
    stamp.quad(partOf(box, share), region.texture, partOf(region.uv, share));
}

// Each half turn is convex, so two cuts through the centre make it.
void stampSector(const Stamp& whole, const Image& image, const Box& box, Textures& textures) {
    const double direction = image.fill == Image::Fill::Clockwise ? 1 : -1;
    const auto sideAfter = [&](double turns) {
        const double angle = radians(360 * turns);
        // The offset puts the centre on the dividing line. At 0 turns the normal points right for
        // a clockwise fill and left for the other, so the sector starts at the top.
        const Vec2 normal{std::cos(angle) * direction, -std::sin(angle)};
        return Stamp::HalfPlane{normal, -(box.centre().x * normal.x + box.centre().y * normal.y)};
    };
    for (const double start : {0.0, 0.5}) {
        if (image.fillAmount <= start) return;
        Stamp stamp = whole;
        stamp.cut(sideAfter(start));
        // The second cut is the side opposite to the end of the fill. Clockwise at 0.25, the first
        // pass keeps the right half and then its upper part, and the second pass never starts. At
        // 0.75, the first pass keeps all of the right half and the second the lower left quarter.
        if (image.fillAmount < start + 0.5) stamp.cut(sideAfter(image.fillAmount + 0.5));
        stampPicture(stamp, image, box, textures);
    }
}

void stampImage(Stamp stamp, const Image& image, Textures& textures) {
    Box box = image.rect().box();
    // Written as a negation so that a fill that is not a number is refused too.
    if (box.isEmpty() || !(image.fillAmount > 0)) return;
    if (image.keepsAspect && image.sprite) box = fitted(box, shapeOf(image.sprite).size);
    box = {stamp.snapped(box.min), stamp.snapped(box.max)};
    // Gets the whole box rather than the filled part, so the tint does not shift as the fill
    // changes.
    stamp.setColor(image.color, image.bottomTint, box, image.isAdditive);

    const bool isRound = image.fill == Image::Fill::Clockwise || image.fill == Image::Fill::Anticlockwise;
    if (isRound && image.fillAmount < 1) return stampSector(stamp, image, box, textures);
    stampPicture(stamp, image, box, textures);
}

void stampLetter(Stamp& stamp, const PlacedLetter& letter, Vec2 offset, double spread, Textures& textures) {
    const auto inStyleUnits = [&](double length) {
        return toInt(length * stamp.density() * GlyphStyle::unitsPerPixel + 0.5);
    };
    // Only the glyph sits on the snapped pen; the strike line below starts from the exact one.
    const Vec2 pen = stamp.snapped(letter.pen + offset);
    if (letter.character > ' ') {
        const TextureRegion& glyph =
            textures.glyph(letter.character, {inStyleUnits(letter.size), inStyleUnits(spread), letter.isBold});
        const Box box{pen + glyph.bounds.min / stamp.density(), pen + glyph.bounds.max / stamp.density()};
        stamp.quad(box, glyph.texture, glyph.uv);
    }
    // A pass with a spread leaves the line out. The shadow of a text without an outline has no
    // spread, so it is struck as well.
    if (letter.isStruck && spread == 0) {
        const Vec2 start = letter.pen + offset + Vec2(0, letter.size * strikeHeight);
        const Box line{start, start + Vec2(letter.advance, letter.size * strikeThickness)};
        stamp.quad(line, textures.white().texture, textures.white().uv);
    }
}

void stampText(Stamp stamp, const Text& text, Textures& textures) {
    if (text.text.empty()) return;
    const std::vector<PlacedLetter>& letters = text.layout().letters;
    const auto stampBehind = [&](const Color& color, Vec2 offset) {
        // Multiplying the alphas lets shadow and outline fade with the text: 0.5 on a text at 0.5
        // gives 0.25.
        stamp.setColor(color.withAlpha(color.a * text.color.a), {}, {});
        for (const PlacedLetter& letter : letters) stampLetter(stamp, letter, offset, text.outlineWidth, textures);
    };
    // These passes come before the letters, so that they lie behind them. A shadow without an
    // offset is skipped.
    if (text.shadowOffset != Vec2()) stampBehind(text.shadowColor, text.shadowOffset);
    if (text.outlineWidth > 0) stampBehind(text.outlineColor, {});

    for (const PlacedLetter& letter : letters) {
        // A letter's own colour replaces the text's, but still fades with it.
        const Color color = letter.color ? letter.color->withAlpha(letter.color->a * text.color.a) : text.color;
        // The tint spans each letter from its pen upwards, so every line of a text shows the full
        // gradient.
        stamp.setColor(color, text.bottomTint, {letter.pen, letter.pen + Vec2(0, letter.size * letterHeight)});
        stampLetter(stamp, letter, {}, 0, textures);
    }
}

bool isInSight(const Graphic& graphic, const Appearance& appearance) {
    if (graphic.color.a * appearance.tint.a <= 0) return false;
    // A text may reach beyond its rectangle.
    constexpr Vec2 margin{100, 100};
    const Box box = graphic.rect().worldBox();
    // Clipped by both the widget's clip and the screen; a graphic with nothing left adds no
    // vertices.
    return !Box{box.min - margin, box.max + margin}.within(appearance.clip).within(Ui::screenBox()).isEmpty();
}

}  // namespace

void CanvasMesh::build(const std::vector<PlacedWidget>& widgets, Textures& textures) {
    vertices.clear();
    runs.clear();
    for (const PlacedWidget& placed : widgets) {
        const auto* graphic = dynamic_cast<const Graphic*>(placed.widget);
        if (!graphic || !isInSight(*graphic, placed.appearance)) continue;
        guarded("drawing a canvas", [&] {
            Stamp stamp(*this, *graphic, placed.appearance);
            if (const auto* image = dynamic_cast<const Image*>(graphic)) stampImage(stamp, *image, textures);
            if (const auto* text = dynamic_cast<const Text*>(graphic)) stampText(stamp, *text, textures);
        });
    }
}

}  // namespace ember

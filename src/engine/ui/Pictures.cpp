/*
 * Reads the size and stretch borders of an SVG picture from the text of its opening tag, without
 * parsing the rest of the drawing. A lookup goes through a map kept per game, so a picture's file
 * is read on the first request and later ones get the stored shape. A file without an svg tag, or
 * one that gives no positive size, fails.
 */
#include "engine/ui/Pictures.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <unordered_map>

#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/scene/Content.h"

namespace ember {
namespace {

struct KnownShapes : std::unordered_map<const std::string*, PictureShape> {};

// Splits the file at each closing bracket, so a tag that spans several lines still comes out as
// one piece, without its bracket.
std::string readSvgTag(const Sprite& sprite) {
    std::ifstream file(Content::locate(sprite.file()));
    for (std::string tag; std::getline(file, tag, '>');) {
        if (const std::size_t start = tag.find("<svg"); start != std::string::npos) return tag.substr(start);
    }
    fail(sprite.file() + " is no SVG picture");
}

std::vector<double> numbersOf(const std::string& tag, const std::string& attribute) {
    for (std::size_t at = tag.find(attribute + '='); at != std::string::npos; at = tag.find(attribute + '=', at + 1)) {
        // The name must follow white space, so that a search for width passes over stroke-width.
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        // Skips the equals sign and the opening quote; the closing quote ends the numbers.
        std::istringstream value(tag.substr(at + attribute.size() + 2));
        return {std::istream_iterator<double>(value), {}};
    }
    return {};
}

PictureShape readShape(const Sprite& sprite) {
    const std::string tag = readSvgTag(sprite);
    const auto width = numbersOf(tag, "width"), height = numbersOf(tag, "height"), view = numbersOf(tag, "viewBox");
    PictureShape shape;
    if (!width.empty() && !height.empty()) {
        shape.size = {width[0], height[0]};
    } else if (view.size() == 4) {
        shape.size = {view[2], view[3]};
    }
    if (shape.size.x <= 0 || shape.size.y <= 0) fail(sprite.file() + " does not say its size");

    if (const auto borders = numbersOf(tag, "data-borders"); borders.size() == 4) {
        shape.lowBorder = {borders[0], borders[1]};
        shape.highBorder = {borders[2], borders[3]};
    }
    return shape;
}

}  // namespace

const PictureShape& shapeOf(const Sprite& sprite) {
    auto& known = perGame<KnownShapes>();
    const auto found = known.find(&sprite.name());
    // The map does not move its elements when it grows, so references handed out earlier stay
    // valid.
    return found != known.end() ? found->second : known.emplace(&sprite.name(), readShape(sprite)).first->second;
}

}  // namespace ember

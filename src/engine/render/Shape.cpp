/*
 * Names the first thing a shape lacks for its kind. Surface reads the ends of `path` and both
 * `radii` without asking, so a shape should pass here first.
 */
#include "engine/render/Shape.h"

namespace ember {

const char* Shape::problem() const {
    if (kind == Kind::Lathe && points.size() < 2) return "a lathe needs two points";
    if (kind == Kind::Extrude && points.size() < 3) return "an outline needs three points";
    if (kind == Kind::Tube && (path.size() < 2 || radii.empty())) return "a tube needs two points and a radius";
    if (kind == Kind::Ring && radii.size() != 2) return "a ring needs an inner and an outer radius";
    if (kind == Kind::Group && !shapes) return "a group needs shapes";
    return nullptr;
}

}  // namespace ember

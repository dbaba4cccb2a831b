#pragma once

#include <vector>

#include "engine/base/Math.h"

/// Thin lines in the world that show paths and areas in editor play. Each lasts for the step in which it is added.
namespace ember::DebugLines {

struct Line {
    Vec3 from, to;
    Color color;
};

void add(const Vec3& from, const Vec3& to, const Color& color = {});
const std::vector<Line>& current();

}  // namespace ember::DebugLines

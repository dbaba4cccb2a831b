#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Math.h"

namespace ember {

/// One picture of a sheet.
struct Take {
    enum class Kind {
        /// Framed by a camera of its own.
        Figure,
        Screen,
        /// Seen as the side camera sees a hero who stands at `at`.
        Level,
    };

    Kind kind = Kind::Figure;
    std::string label;
    /// One object tree.
    Json tree;
    /// The state that its animators play; empty for their first.
    std::string state;
    /// How long it has run.
    double seconds = 0;
    Vec3 at;
};

/// What holds for every picture of a sheet.
struct StudioOptions {
    /// Names of objects whose switch is turned on, or off.
    std::vector<std::string> shown, hidden;
    /// Degrees by which a figure is turned toward the camera.
    double yaw = 0;
    double zoom = 1;
};

/// Empties the scene and builds the take in it, with a camera. Its time has not begun to run.
void stage(const Take& take, const StudioOptions& options);
void addCaption(const std::string& text);

}  // namespace ember

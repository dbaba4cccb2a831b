#pragma once

namespace ember {

/// What drawing asked of the graphics card.
struct FrameCost {
    int drawCalls = 0;
    int triangles = 0;

    FrameCost& operator+=(const FrameCost& other) {
        drawCalls += other.drawCalls;
        triangles += other.triangles;
        return *this;
    }
};

}  // namespace ember

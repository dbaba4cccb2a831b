#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"

namespace ember {

struct Touch;

/// Follows each finger and key from the control that it came down on until it lifts.
class Fingers {
public:
    /// Turns this step's input into calls of the controls.
    void advance();

    Ref<Control> hovered() const { return hovered_; }

private:
    struct Finger {
        int id = 0;
        /// Empty for a real finger.
        std::string key;
        Pointer pointer;
        Vec2 start;
        Ref<Control> pressed, dragged;
        bool isDragging = false;
        bool isDown = true;
    };

    void letGoOfUnusable(Finger& finger);
    void follow(const Touch& touch);
    void followKeys();
    void pressByKey(const std::string& key);
    void followMouse();

    void press(Finger finger);
    void move(Finger& finger, Vec2 position);
    void lift(Finger& finger, bool mayClick);
    void endPress(Finger& finger);
    void endDrag(Finger& finger);

    std::vector<Finger> fingers_;
    Ref<Control> hovered_;
};

}  // namespace ember

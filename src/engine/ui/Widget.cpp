#include "engine/ui/Widget.h"

#include "engine/ui/Rect.h"

namespace ember {

Rect& Widget::rect() const {
    return Rect::of(object());
}

// Rejects scene data that gives a widget no rectangle.
void Widget::onLoaded() {
    rect();
}

}  // namespace ember

/*
 * Sizes an image's rectangle to its sprite, and leaves it alone without one.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Pictures.h"
#include "engine/ui/Rect.h"

namespace ember {

REGISTER_COMPONENT(Image)

void Image::setNativeSize() {
    if (sprite) rect().setSize(shapeOf(sprite).size);
}

}  // namespace ember

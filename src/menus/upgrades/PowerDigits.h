#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Image;

/// Keeps the current hero's fighting power drawn in green digits, whichever screen raises it.
class PowerDigits : public Component {
public:
    Table<Ref<Image>> powerNumSmall;
    SCENE_FIELDS(powerNumSmall)

    void onEnable() override { drawPower(); }
    void onFrame() override { drawPower(); }

private:
    void drawPower();

    int drawnPower_ = -1;
};

}  // namespace ember

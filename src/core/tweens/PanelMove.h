#pragma once

#include "engine/motion/Tween.h"

namespace ember {

/// A panel whose parts slide in when it is enabled.
class PanelMove : public Component {
public:
    Table<Ref<Object>> travelTF;
    double moveSpeed = 0.7;     // seconds
    Table<Vec3> initV3, endV3;  // where each part rests hidden, and shown
    SCENE_FIELDS(travelTF, moveSpeed, initV3, endV3)

    /// Slides the parts out, then hides the panel.
    void hideThisTF();

    void onEnable() override { slideTo(endV3); }

private:
    /// Gives the last part's tween.
    Tween slideTo(const Table<Vec3>& places);
};

}  // namespace ember

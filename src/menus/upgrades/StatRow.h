#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Text;

/// One row of a stat preview: a stat that the next step leaves as it is, at the top level above all, shows its value
/// alone, without an arrow to the same value. Whichever screen writes the two texts, the row follows them.
class StatRow : public Component {
public:
    Ref<Text> now, next;
    Ref<Object> arrow;
    SCENE_FIELDS(now, next, arrow)

    void onEnable() override { follow(); }
    void onAfterFrame() override { follow(); }

private:
    void follow();
};

}  // namespace ember

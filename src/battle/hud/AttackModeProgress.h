#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Text;

/// The HUD's wave counter: waves left in a chapter's fly section, waves done in the endless mode.
class AttackModeProgress : public Component {
public:
    Ref<Text> waveText;
    Ref<Object> levelUpRemindObj;  // the endless mode shows it when its enemies grow stronger
    SCENE_FIELDS(waveText, levelUpRemindObj)

    void onEnable() override;
    void onFrame() override;

private:
    int curUIConvertWaveNum = 0;
};

}  // namespace ember

#pragma once

#include "core/modes/FlySection.h"

namespace ember {

/// The fly section of a main chapter.
class RunAttackModeBegin : public FlySection {
public:
    Template holeEffectObj;  // shown where the hero leaves and comes back
    Ref<Object> propTF;      // the gateway, removed when the fight starts
    SCENE_FIELDS_AFTER(FlySection, holeEffectObj, propTF)

    /// What the HUD's wave counter shows.
    int curConvertRemainWaveNum = 0;

    void onEnable() override;

private:
    Sequence StartSetAttackMode() override;
    Sequence StartEnd() override;
    void onWavePlayed(int waveI) override;
};

}  // namespace ember

#pragma once

#include "battle/bosses/BossPhase.h"

namespace ember {

/// The first phase of the two-phase boss. It cannot be hurt; after `deadTime` it brings in the second phase and ends
/// as a still part of its body.
class Boss0A : public BossPhase {
public:
    Ref<Object> nextPartTF;  // the second phase, hidden until then
    Ref<Object> intoPartTF;
    float deadTime = 0;
    SCENE_FIELDS_AFTER(BossPhase, nextPartTF, intoPartTF, deadTime)

private:
    void SetInit() override;
    void stepPhase() override;
    void depart() override;
    void handOver();
};

}  // namespace ember

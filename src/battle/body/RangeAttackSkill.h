#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace ember {

class Biont;

/// Strikes everything around the body that carries it, again and again while it is shown.
class RangeAttackSkill : public Component {
public:
    enum class SelfType { Player, Enemy };

    SelfType selfType = SelfType::Player;
    int attackBase = 0;
    int attackAddWithLevel = 0;
    float weaponAttackMultiple = 1;
    float attackRadius = 0;
    float attackCd = 0;
    AudioClip hitAC;
    SCENE_FIELDS(selfType, attackBase, attackAddWithLevel, weaponAttackMultiple, attackRadius, attackCd, hitAC)

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

private:
    Ref<Biont> parentBiont;
    LayerMask attackTargetLayerMask;
    int attack = 0;
    double curAttackCdTime = 0;
};

}  // namespace ember

#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace ember {

class Player;

/// What coins and diamonds share: they rest, or burst out of an enemy, wait and fly to the hero, who takes them by
/// touch.
class Loot : public Component {
public:
    AudioClip coinAC;
    float ExplodeRadiusMin = 0, ExplodeRadiusMax = 0;
    float ExplodeHighMin = 0, ExplodeHighMax = 0;
    float WaitForMoveTm = 0;
    SCENE_FIELDS(coinAC, ExplodeRadiusMin, ExplodeRadiusMax, ExplodeHighMin, ExplodeHighMax, WaitForMoveTm)

    bool IsCanCoinMove = false;  // flying to the hero
    bool stayForMove = false;    // bursting and waiting: it cannot be taken

    void CoinExplode();
    /// Sends it flying to the hero, unless it is still waiting.
    void SetCoinMove();

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onTriggerStay(Collider& other) override;

private:
    virtual void pay(Player& hero) = 0;
    void setTrailOn(bool isOn);
    void flyTo(const Vec3& target);
    void endBurst();

    double tempWaitTm = 0;
    Tween burst_;
};

}  // namespace ember

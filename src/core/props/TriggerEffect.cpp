/*
 * Applies one switch chosen in the scene data when the hero enters, then destroys the trigger's
 * own object, so the switch is thrown once.
 */
#include "battle/hero/Player.h"
#include "core/props/HeroTrigger.h"
#include "core/tweens/DoMove.h"
#include "core/tweens/DoRotate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Switches one thing when the hero touches it, and is gone.
class TriggerEffect : public HeroTrigger {
public:
    enum class EffectEnum { Move, Rotate, UseGravity, PlayerDisControl };

    Ref<Object> effectTarget;
    EffectEnum _effectEnum = EffectEnum::Move;
    bool isEnable = true;
    SCENE_FIELDS(effectTarget, _effectEnum, isEnable)

private:
    void onHeroEnter(Ref<Player> /*hero*/) override {
        switch (_effectEnum) {
            case EffectEnum::Move: effectTarget->get<DoMove>()->setEnabled(isEnable); break;
            case EffectEnum::Rotate: effectTarget->get<DoRotate>()->setEnabled(isEnable); break;
            case EffectEnum::UseGravity: effectTarget->get<Rigidbody>()->useGravity = isEnable; break;
            // Acts on the hero through `Player::self`, so `effectTarget` may stay unset here; the
            // other three kinds go through it and need the matching component on it.
            case EffectEnum::PlayerDisControl: Player::self->curIsDisControl = isEnable; break;
        }
        object().destroy();
    }
};

REGISTER_COMPONENT(TriggerEffect)

}  // namespace ember

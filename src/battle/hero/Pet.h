#pragma once

#include "battle/body/Biont.h"
#include "core/state/Buff.h"

namespace ember {

/// The companion that follows the hero, lends it stats and a passive skill, and strikes on command. It cannot be hurt.
class Pet : public Biont {
public:
    struct Skill {
        Ref<Object> skillObj;  // shown to release the skill; hides itself
        float cd = 0;          // kept by the HUD
        SCENE_FIELDS(skillObj, cd)
    };

    struct PassiveSkill {
        enum class Type { HurtMultiple, RecoverHp, CoinAttach, CritDamageMultiple, Revive };

        Type type = Type::HurtMultiple;
        float baseNum = 0;
        float addNumWithLevel = 0;
        SCENE_FIELDS(type, baseNum, addNumWithLevel)

        float valueAt(int level) const { return baseNum + addNumWithLevel * static_cast<float>(level); }
    };

    static inline Ref<Pet> self;

    Skill skill;
    Table<Buff> buffs;
    PassiveSkill passiveSkill;
    Ref<Object> bodyEffect;  // the glow of the close-up
    SCENE_FIELDS_AFTER(Biont, skill, buffs, passiveSkill, bodyEffect)

    /// Freezes the game for a close-up, then releases the skill.
    void SetSkill();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    Sequence closeUp();
    void setInCloseUp(bool isInCloseUp);

    bool isInCloseUp_ = false;
};

}  // namespace ember

#pragma once

#include "battle/skills/PlayerSkill.h"

namespace ember {

/// A pet's support skill: when shown, heals the hero by a share that grows with the pet's level, and hides again.
class AssistantSkill : public PlayerSkill {
public:
    enum class SelfType { Player, Enemy, Pet };
    enum class SkillType { RecoverHpWithMultiple };

    SelfType selfType = SelfType::Player;
    SkillType skillType = SkillType::RecoverHpWithMultiple;
    float baseNum = 0;
    float addNumWithLevel = 0;
    SCENE_FIELDS_AFTER(PlayerSkill, selfType, skillType, baseNum, addNumWithLevel)

    void onEnable() override;

private:
    void SetSkill(SkillType type, float num);
};

}  // namespace ember

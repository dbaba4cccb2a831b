#include "battle/skills/AssistantSkill.h"

#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(AssistantSkill)

void AssistantSkill::onEnable() {
    if (selfType == SelfType::Pet) {
        // The pet of the run, which a trial pet is too, although the save does not name it.
        const int level = Data::self->savePetLevels[Data::self->curPetI];
        SetSkill(skillType, baseNum + addNumWithLevel * static_cast<float>(level));
    }
    hide();
}

void AssistantSkill::SetSkill(SkillType type, float num) {
    if (type == SkillType::RecoverHpWithMultiple && Player::self) Player::self->SetRecoverHp(num);
}

}  // namespace ember

#pragma once

#include "battle/body/Biont.h"
#include "battle/enemies/HurtFlash.h"
#include "battle/enemies/RosterEntry.h"

namespace ember {

class Boss0B;

/// A weak point of the two-phase boss: the hero can target it, and it passes every hit on.
class BossPart : public Biont {
public:
    Ref<Boss0B> boss0B;
    Table<Template> HurtEffectObjs;
    HurtFlash hurtSkinEffectTF;
    SCENE_FIELDS(boss0B, HurtEffectObjs, hurtSkinEffectTF)

    using Biont::SetReceiveAttack;
    void SetReceiveAttack(int attack, const Vec3& force, bool isCrit) override;
    /// Its boss is dead: it is no target any more.
    void retire();

    void onEnable() override { roster_.join(*this, RosterEntry::Kind::Listed); }
    void onFrame() override;
    void onDisable() override { roster_.leave(); }

private:
    RosterEntry roster_;
};

}  // namespace ember

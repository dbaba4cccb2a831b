#pragma once

#include "battle/enemies/ArmedEnemy.h"

namespace ember {

/// An enemy on foot: it walks in to the hero's plane, wanders along it, and reels when it is hit.
class ArenaEnemy : public ArmedEnemy {
public:
    enum class MoveMode { Stop, Left, Right };

    float skillCD = 0;  // from one start to the next
    float minMoveSelectCd = 0, maxMoveSelectCd = 0;
    SCENE_FIELDS_AFTER(ArmedEnemy, skillCD, minMoveSelectCd, maxMoveSelectCd, hurtMultiple, hurtEffectObjs,
                       hurtSkinEffectTF, bossSkinEffectTF)

    MoveMode curMoveMode = MoveMode::Stop;
    bool isBorned = false;  // it has reached the hero's plane
    bool isLookRight = true;

    using Biont::SetReceiveAttack;
    void SetReceiveAttack(int attack, const Vec3& force, bool isCrit) override;

    void onFrame() override;

protected:
    void SetInit() override;

    /// Whom its death as a boss takes along.
    virtual Sweep sweep() const = 0;
    /// It does not turn to a hero who is further above or below it.
    virtual double turnHeight() const = 0;
    /// While true it only walks left, and never turns to the right.
    virtual bool marchesLeft() const { return false; }

private:
    float nextSkillCd() const override { return skillCD; }
    void stepMove() override;
    void walkIn(const Vec3& hero);
    void becomeBorn();
    void SetSelectMove();
    void SetRotationToTarget(const Vec3& hero);
    void SetChangeMoveAnimParam(const Vec3& hero);
    void SetCheckData();
    void reel(int hurtI);

    float curMoveSelectCd = 0;
    int curHurtI = 0;
};

}  // namespace ember

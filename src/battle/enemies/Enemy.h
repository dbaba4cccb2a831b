#pragma once

#include "battle/body/Biont.h"
#include "battle/enemies/HurtFlash.h"
#include "battle/enemies/RosterEntry.h"
#include "engine/scene/Asset.h"

namespace ember {

/// What all enemies share: hit points by enemy level, the marks of a hit, and the way from death to drops to removal.
/// An enemy sets itself up each time it is enabled. Each kind lists those of the fields that it uses.
class Enemy : public Biont {
public:
    /// The values are what the animator gets as "StateI".
    enum class StateType { Move, Dead, Attack, Hurt, Skill, Born };

    /// A row of the table by enemy level.
    struct LevelClass {
        int maxHp = 0;
        int attack = 0;  // of the kinds that hurt by contact
        int coinNum = 0;
        int diamondNum = 0;
        SCENE_FIELDS(maxHp, attack, coinNum, diamondNum)
    };

    /// `Num` copies of an effect, `Cd` seconds apart.
    struct Effect {
        Template Obj;
        AudioClip AC;
        int Num = 0;
        float Cd = 0;
        Ref<Object> spawnPointTF;  // the enemy's own position when empty
        float spawnRange = 0;
        SCENE_FIELDS(Obj, AC, Num, Cd, spawnPointTF, spawnRange)
    };

    /// Marks the colliders that a boss's death and the kill zones sweep away.
    static constexpr std::string_view sweptTag = "NormalEnemy";

    Table<LevelClass> levels;
    Effect deadEffect;
    float hurtMultiple = 1;
    Table<Template> hurtEffectObjs;
    HurtFlash hurtSkinEffectTF;
    Ref<Object> bossSkinEffectTF;
    SCENE_FIELDS_AFTER(Biont, levels)

    /// A spawner sets it before showing the enemy; hiding clears it.
    bool isBoss = false;
    int curLevelI = 0;
    int curHp = 0;
    StateType curStateType = StateType::Move;

    /// The bosses, and the phases of one, that are shown and not yet dead: what a camera keeps in the picture.
    static Table<Ref<Enemy>> fightingBosses();

    void SetUiBossHP() const;
    /// `attack` after `hurtMultiple`.
    int scaledDamage(int attack) const { return toInt(static_cast<double>(attack) * hurtMultiple); }

    void onEnable() final;
    void onDisable() override;

protected:
    enum class Sweep { AllEnemies, Tagged };

    /// Whether it is a boss's body, whatever the flag says: a phase of a boss is one from the start.
    virtual bool isBossBody() const { return isBoss; }

    /// The rest of the set-up, after the level and the hit points.
    virtual void SetInit() = 0;
    /// The one way states change.
    virtual void SetState(StateType state);
    virtual void drop();
    /// After the death effect: a boss starts the hero's win, and the object goes.
    virtual void depart();

    const LevelClass& level() const { return levels[curLevelI]; }
    /// Takes the hit points, with the boss bar, the hero's combo and the hurt effects.
    void loseHp(int amount);
    /// Enters `Dead` and leaves the list and the count.
    void die();
    /// A boss's fall: slow motion, the game won, and the enemies around `center` killed.
    static void winBattle(const Vec3& center, Sweep sweep);
    /// In each frame; once the death clip is over come the drops, the death effect and `depart`.
    void stepDeath();
    /// For the kinds that hurt by contact.
    void hurtOnContact(const Collider& other) const;

    void SetSpawnRandomCoin(int coinNum);
    void SetSpawnRandomDiamond(int diamondNum);
    Sequence StartSpawnEffect(Effect effect, Action endAction);

    RosterEntry roster_;

private:
    void burstOut(const Template& loot);

    bool isWaitDead = false;
};

}  // namespace ember

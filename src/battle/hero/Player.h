#pragma once

#include "battle/body/Biont.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Asset.h"

namespace ember {

class Rigidbody;
class SkillParent;

/// The hero of a run. Its sources are split by topic: set-up, states, movement, attacks, buffs and life.
class Player : public Biont {
public:
    /// The values are what the animator gets as "StateI".
    enum class StateType {
        Move = 0,
        Jump = 1,
        HoldWall = 2,
        Roll = 3,
        Hurt = 4,
        Dead = 5,
        Attack = 6,
        Skill = 7,
        Bump = 9,
        RunAttack = 10,
        OnRope = 13,
        AttackOnRope = 14,
        Win = 15,
        RollLoop = 16,
        AttackStart = 17,
        GameStart = 18,
    };

    /// One weapon of the hero's line.
    struct WeaponClass {
        Table<Ref<Object>> TFs;  // its models
        int maxLevel = 0;
        int attackBase = 0;
        int attackAddWithLevel = 0;
        float critRateBase = 0;
        float critRateAddWithLevel = 0;
        SCENE_FIELDS(TFs, maxLevel, attackBase, attackAddWithLevel, critRateBase, critRateAddWithLevel)
    };

    /// One attack of a chain.
    struct AttackClass {
        float attackMultiple = 1;
        float FireWithAima = 0;  // the normalized time at which the blade lands
        float Distance = 0;      // reach beyond the body
        float selfForceForward = 0;
        float selfForceUp = 0;
        float ForceY = 0;
        float minForceZ = 0;  // knockback at the edge of the reach
        float maxForceZ = 0;  // knockback next to the hero
        Table<Ref<Object>> KnifeLightTFs;
        Table<Template> SelfEffectObjs;
        AudioClip hitAC;
        SCENE_FIELDS(attackMultiple, FireWithAima, Distance, selfForceForward, selfForceUp, ForceY, minForceZ,
                     maxForceZ, KnifeLightTFs, SelfEffectObjs, hitAC)
    };

    struct Skill {
        Ref<SkillParent> skillParent;
        float cd = 0;  // kept by the HUD
        SCENE_FIELDS(skillParent, cd)
    };

    /// What `SetControlSkill` takes for the fourth skill, which sits in slot 3.
    static constexpr int fourthSkillI = 5;
    static constexpr int jumpsAfterLanding = 2;
    /// How far beyond its body it feels a wall.
    static constexpr double wallReach = 0.3;
    /// What a jump off a wall adds, along its new facing.
    static constexpr Vec3 wallJumpVelocity{0, 20, 10};

    static inline Ref<Player> self;

    int id = 0;
    float moveSpeed = 0;
    float jumpSpeed = 0;
    float holdWallSpeed = 0;  // vertical speed while holding a wall
    int maxHpBase = 0;
    int maxHpAddWithLevel = 0;
    bool isUsuallyShowWeapon = false;  // outside fights too
    Table<WeaponClass> weapons;
    Table<AttackClass> normalAttacks, runAttacks, onRopeAttacks;
    Table<Skill> skills;

    float comboNumResetCD = 5;
    float convertCoinBuffTime = 10, convertCoinBuffRadius = 6;
    float magnetBuffTime = 10, magnetBuffRadius = 5;
    float shieldBuffTime = 8;
    float player0GainBuffTime = 8, player1GainBuffTime = 10, player2GainBuffTime = 12;

    Ref<Object> spawnParentTF;  // holds the effects that stay on the hero
    Ref<Object> wingsParentTF;
    Ref<Object> wallRaycastPointTF;
    Ref<Object> runTrailTF;
    Ref<Object> magnetBuffEffectTF, shieldBuffEffectTF, player0GainBuffEffectTF, player0BottomEffectTF;
    Table<Template> attackEnemyEffectObjs;
    Template CoinEffectObj, DiamondEffectObj, PropEffectObj, RecoverHpEffectObj, propOverEffectObj, ReviveEffectObj;
    Table<AudioClip> attackSpeakACs, attackMissACs;
    AudioClip reviveAC, jumpAC, airJumpAC, hurtAC, deadAC;

    SCENE_FIELDS_AFTER(Biont, id, moveSpeed, jumpSpeed, holdWallSpeed, maxHpBase, maxHpAddWithLevel,
                       isUsuallyShowWeapon, weapons, normalAttacks, runAttacks, onRopeAttacks, skills, comboNumResetCD,
                       convertCoinBuffTime, convertCoinBuffRadius, magnetBuffTime, magnetBuffRadius, shieldBuffTime,
                       player0GainBuffTime, player1GainBuffTime, player2GainBuffTime, spawnParentTF, wingsParentTF,
                       wallRaycastPointTF, runTrailTF, magnetBuffEffectTF, shieldBuffEffectTF, player0GainBuffEffectTF,
                       player0BottomEffectTF, attackEnemyEffectObjs, CoinEffectObj, DiamondEffectObj, PropEffectObj,
                       RecoverHpEffectObj, propOverEffectObj, ReviveEffectObj, attackSpeakACs, attackMissACs, reviveAC,
                       jumpAC, airJumpAC, hurtAC, deadAC)

    // Where it is and what it does.
    StateType curStateType = StateType::Move;
    bool curIsDisControl = false;  // level scripts set and clear it directly
    bool isKeyBoardControl = false;
    bool isLookRight = true;
    bool curIsCollideGround = false;
    bool curIsCollideWall = false;
    bool curIsOnRope = false;
    bool isJumpWall = false;  // steering is ignored until it lands
    int curJumpNum = 0;
    float curMoveSpeed = 0;
    Vec3 headV3;
    Vec3 curMoveV3;  // how far the last step moved it
    double curTotalMoveDistanceZ = 0;
    Ref<Object> pathTF;  // the spring path that carries it
    Tween moveTween;
    Ref<Object> curWingTF;

    // Its stats, from the save.
    int maxHp = 0, curHp = 0;
    int curWeaponI = 0, curWeaponsLevel = 0, curWeaponAttack = 0;
    int curPetI = -1;
    int curNormalWingI = -1, curNormalWingStageI = 0, curNormalWingStageLevel = 0;
    int curAttackAttach = 0;  // from pet and wing
    float curCritRate = 0;
    float curCritDamageMultiple = 1;
    float curHurtMultiple = 1;
    int curRecoverHpNum = 0;  // a second
    int curCoinAttach = 0;

    // The fight.
    int curAttackI = 0;
    int curSkillI = 0;
    bool isAutoAttack = false;  // walking up to its target
    Ref<Biont> autoAttackTargetBiont;
    float curComboNumResetCD = 0;
    float curConvertCoinBuffTime = 0, curMagnetBuffTime = 0, curShieldBuffTime = 0;
    float curPlayer0GainBuffTime = 0, curPlayer1GainBuffTime = 0, curPlayer2GainBuffTime = 0;

    /// Takes weapon, wing and pet from the save and fills the hp.
    void SetInit();

    // The player's input.
    void SetControlMove(bool isMove, bool isRight);
    void SetControlJump();
    void SetControlAttack();
    void SetControlRunAttack();
    /// 0, 1, 2 or `fourthSkillI`.
    void SetControlSkill(int skillI);

    // Level scripts. A hero who is dead or in a skill keeps its state.

    /// Control is off until the opening pose is over, however it ends; on if the pose is refused.
    void SetGameStartState();
    void SetAttackStartState();
    void SetOnRopeState(bool isToOnRope);
    void SetRollLoopState(int rollLoopI);
    void SetBumpState();
    void SetJumpNum(int jumpNum) { curJumpNum = jumpNum; }
    /// Ignored while a win is under way.
    void SetWinState();
    /// The run's last enemy has fallen or its goal is reached, and its victory screen is to follow. A boss that falls
    /// in the endless mode only ends a stage.
    static bool isRunWon();

    // Buffs and pickups.
    void SetShieldBuff();
    void SetConvertCoinBuff();
    void SetMagnetBuff();
    void SetPlayer0GainBuff();
    void SetPlayer1GainBuff();
    void SetPlayer2GainBuff();
    void SetAddCombo();
    void SetAddCoin(int num);
    void SetAddDiamond(int num);
    /// Heals that share of `maxHp`.
    void SetRecoverHp(float multiple);

    using Biont::SetReceiveAttack;
    void SetReceiveAttack(int attack, const Vec3& force) override;
    void SetRevive();
    /// For a revive that is paid for and answered later: holds while this hero lies dead and its run goes on, not won.
    std::function<bool()> liesDead();

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onAfterFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    // Set-up and looks.
    void SetWeapon(int weaponI);
    int weaponAttack() const;
    void SetInitAttribute();
    void applyPassiveSkill();
    void SetInstantiateWing(const Template& model);
    bool wantsWeaponShown() const;
    void SetShowCurWeapon(bool isShow);
    void refreshLooks();

    // States.
    template <class... States>
    bool isIn(States... states) const {
        return ((curStateType == states) || ...);
    }
    bool isDeadOrInSkill() const { return isIn(StateType::Dead, StateType::Skill); }
    /// The one way states change.
    void SetAnimParam(StateType state);
    void enterUnlessDeadOrInSkill(StateType state);
    void enterStartState(StateType state);
    void stepState();
    StateType restingState() const { return curIsOnRope ? StateType::OnRope : StateType::Move; }

    // Movement.
    void senseWall();
    void followContacts();
    void readKeyboard();
    void SetSelfRotation(bool isRight);
    void advance(double speed);
    void setVerticalSpeed(double speed);
    void jumpOffWall();

    // Attacks.
    void beginAttack(std::string_view parameter, int attackI);
    void stepNormalChain();
    void stepRunChain();
    void stepRopeAttack();
    /// True once for each attack: when its clip reaches the strike.
    bool takeStrike(std::string_view clip, const AttackClass& attack);
    void SetAttackToEnemy(const Table<AttackClass>& attacks);
    void hitEnemy(Biont& enemy, const AttackClass& attack);
    double reachOf(int attackI) const;
    bool canTarget(const Ref<Biont>& body) const;
    Ref<Biont> chooseTarget() const;
    void stepAutoAttack();

    // Buffs.
    void stepBuffs();
    void convertCoins();
    void attractCoins();
    void stepGainBuff();
    void RecoverBackRunState();
    void regenerate();
    void spawnOnBody(const Template& effect);

    // Life.
    void stepDeath();
    Sequence win();

    int collideGroundNum = 0;
    int curRollLoopI = 0;
    bool isAttackFire = false;  // the current attack has not struck yet
    bool isNextAttack = false;
    bool isWaitDead = false;
    bool isIncreaseOver = false;
    bool curIsShowWeapen = false;
    double curRecoverHpCdTime = 0;
    Vec3 lastPositonV3;
    Running win_;
};

}  // namespace ember

#pragma once

#include <string>

#include "core/state/Buff.h"
#include "core/state/Modes.h"
#include "core/state/OfferTable.h"
#include "engine/base/PerGame.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace ember {

class AttackEndless;
class AttackEndlessRank;
class AudioSource;
class Biont;
class CameraMgr;
class FieldTable;
class Pet;
class Player;
class Pool;
class RunAttackModeBegin;
class UpdateGame;

/// The one game state: shared references, the state of the current run, and the mirror of the save.
class Data : public Component {
public:
    static inline Ref<Data> self;
    /// How the store and menus present their offers; the server may switch it off.
    static inline Static<bool> isStrictUI{true};

    /// The animator parameter that carries a fighting body's state.
    static constexpr const char* STATE_I_STR = "StateI";
    /// Endless waves to one point of score.
    static constexpr int CONVERT_WAVE_DIVISOR = 3;

    static constexpr int heroCount = 3;
    static constexpr int wingCount = 5;
    static constexpr int petCount = 5;
    static constexpr int featherKindCount = 3;
    static constexpr int skillButtonCount = 3;
    static constexpr int mainChapterCount = 30;
    static constexpr int coinChapterCount = 10;
    static constexpr int levelsPerWeapon = 5;
    static constexpr int maxEnemyLevelI = 4;
    /// `curChapterI` in the endless and pure-attack modes.
    static constexpr int noChapterI = -2;
    /// The ends of `saveGameTeachI`, the battle lessons' step.
    static constexpr int tutorialsNotBegun = -1, tutorialsDone = 2;

    /// The offers that the server can push.
    enum class otherGiftType { OneVipGift, PetPack, Player1PackGift, Player2PackGift, NONE };

    struct SavePlayer {
        int level = 0;         // 0: not owned
        int weaponsLevel = 1;  // counted over the whole weapon line
        int weaponI = 0;
        int normalWingI = -1;  // the worn wing; -1: none
    };
    struct SaveNormalWing {
        int stageI = 0;
        int stageLevel = 0;  // 0: not owned
    };
    struct Build {
        bool isClearData = false;
        bool isAllChapterPass = false;
        bool isDirectStart = false;  // play the open level, without the menus
        bool isWWW = false;          // later chapters come in the downloaded bundle
        SCENE_FIELDS(isClearData, isAllChapterPass, isDirectStart, isWWW)
    };
    struct NormalWing {
        struct Stage {
            Table<Template> wingWithPlayers;  // by hero
            int maxLevel = 0;
            Table<Buff> _buffs;
            SCENE_FIELDS(wingWithPlayers, maxLevel, _buffs)
        };
        Table<Stage> _stages;
        SCENE_FIELDS(_stages)
    };
    /// When an offer bag opens on a screen. The server may overwrite the limit and the chance.
    struct BagRule {
        int showTimes = 0;  // since start-up
        int showMaxTimes = 0;
        int probability = 0;  // percent
        SCENE_FIELDS(showMaxTimes, probability)
    };

    // Set by scene data.

    Ref<AudioSource> bgAS, effectAS, speakAS;
    Ref<Pool> uiPool;
    Ref<UpdateGame> updateGame;
    Ref<CameraMgr> cameraMgr;  // the follow rig's template
    Ref<AttackEndlessRank> attackEndlessRank;
    Table<Ref<Player>> players;
    Table<Ref<Pet>> pets;
    Template silverCoinObj, goldCoinObj, diamondObj;
    Template uiCritHurtNumObj, uiHurtNumObj;
    Table<NormalWing> normalWings;
    OfferTable<BagRule> bagRules;
    Build build;
    ChannelType channelType = ChannelType::General;
    int minNeedUpdateChapterI = 0;
    int willUpdateVersion = 0;
    std::string UpdateAddress;
    /// In DataFields.cpp, which spares every reader of this header the classes that the list names.
    void listFields(FieldTable& visit);

    // Found when it is created.

    Ref<Pool> objectPool;
    int playerLayer = 0, enemyLayer = 0, sceneLayer = 0;
    LayerMask playerBullentLayerMask, enemyLayerMask, sceneLayerMask, playerLayerMask, triggerLayerMask;

    // The current run. Nothing clears it when a run ends; the next run's start does.

    GameMode curGameMode = GameMode::Run;
    ChapterMode curChapterMode = ChapterMode::Main;
    int curChapterI = 0;
    bool isBossChapter = false;
    int curPlayerI = 0;
    int curPetI = 0;  // -1: none
    bool isGameWin = false;
    bool isGameOver = false;  // the run is being left
    int curAttackModeEnemyNum = 0;
    Table<Ref<Biont>> curAttackModeEnemyBionts;
    int curComboNum = 0, curMaxComboNum = 0;
    int curVipReviveNum = 0;  // free revives left
    int curPayReviveNum = 0;
    int curUseShieldNum = 0;
    int curCoinGetNum = 0;
    Ref<AttackEndless> curAttackEndless;
    Ref<RunAttackModeBegin> curRunAttackModeBegin;
    bool isCoinGain = false;  // a coin chapter's fly section is running
    bool isInVipCoin = false;
    bool isInMainAttack = false;
    bool isPlayer2Skill4Release = false;

    // The mirror of the save. It reaches the store only through `SetSaveData`.

    Table<SavePlayer> savePlayers = Table<SavePlayer>(heroCount);
    Table<SaveNormalWing> saveNormalWings = Table<SaveNormalWing>(wingCount);
    int saveCoin = 0, saveDiamond = 0, savePetFood = 0, saveShieldNum = 0;
    Table<int> saveOrderWingDebs = Table<int>(featherKindCount);
    Table<int> savePetLevels = Table<int>(petCount);  // 0: not owned
    int savePetI = -1;                                // the pet that comes along
    int saveEquipPetI = -1;                           // the pet picked on the selection screen
    bool saveIsVip0 = false, saveIsVip1 = false, saveIsVip2 = false, saveIsVip3 = false;
    bool isGiftAlreadyBuy = false, isSaleBagBuyed = false, isGreenBagBuyed = false, isHeroBagBuyed = false;
    bool isPlayer0Skill4Buyed = false, isPlayer1Skill4Buyed = false, isPlayer2Skill4Buyed = false;
    Table<int> saveMissions = Table<int>(mainChapterCount);  // best stars
    Table<int> saveCoinMissions = Table<int>(coinChapterCount);
    int saveGameTeachI = -1;
    bool saveIsMusic = true;
    bool saveIsLeftHand = false;
    Table<bool> saveIsSkills = Table<bool>(skillButtonCount);
    int saveUpdateVersion = 0;
    int saveLastPayDayOfYear = 0, saveDayPayRmbNum = 0, saveAllPayRmbNum = 0, savePayNum = 0;
    int saveKeptReviveNum = 0;  // revives paid for when no run needed them, for the next fall
    int savePassChapterI = -1, saveCoinPassChapterI = -1;
    bool saveIsShowNewChapter = false;
    int saveAttackEndlessConvertWaveNum = 0;        // the best endless score
    Table<int> saveAIAttackEndlessConvertWaveNums;  // by rival
    int saveAttackEndlessPlayerI = -1;
    bool saveIsOnlinePack = false;
    bool saveIsSecondLogin = false;
    int savePureAttackProgress = 0;

    void onCreate() override;

    /// A stored value outside what its key can mean is brought to the nearest valid one; a pet or a worn wing that
    /// the save does not hold, to none.
    void SetLoadData();
    void SetSaveData();
    /// Derives the skill buttons and the tutorial step from the chapters passed.
    void SetCorrectDataWithChapterPass();
    int GetMaxUnlockChapterI() const;

    /// Resets the counters for a run that is about to begin.
    void SetInitData();
    /// The revives that VIP privileges and the pet give in each run.
    int freeReviveNum() const;
    int curEnemyLevelI() const { return curEnemyLevelI_; }
    void CurEnemyLevelI(int value);
    void SetDeathLog() const;

    // Spending and gaining never save, and a shortage changes nothing.

    /// What `SetUsePetFood` and `SetUseWingDeb` answer.
    static constexpr int paid = 0, coinsShort = 1, materialShort = 2;
    bool SetUseCoin(int num);
    bool SetUseDiamond(int num);
    int SetUsePetFood(int CoinNum, int PetFoodNum);
    int SetUseWingDeb(int CoinNum, int FeatherNum, int type);

    // The one way in which goods reach the player. Sums saturate, and a negative amount takes back, down to none.
    void addCoins(int num);
    void addDiamonds(int num);
    void addShields(int num);
    void addPetFood(int num);
    void addFeathers(int num);
    // Each brings what is not owned to its first level, leaves what is owned as it is, and answers which it did.
    bool unlockHero(int playerI);
    bool unlockWing(int wingI);
    bool unlockPet(int petI);

    SavePlayer& curSavePlayer() { return savePlayers[curPlayerI]; }
    /// Whether that hero's awakening skill has been bought.
    bool& isSkill4Buyed(int playerI);

    /// The first buff of the type decides; 0 when there is none.
    static float GetBuffTotalNum(const Table<Buff>& buffs, Buff::Type type, int level);
    static float GetBuffNumAddWithLevel(const Table<Buff>& buffs, Buff::Type type);

    void SetPlayEffectAC(AudioClip clip, float volume = 1) const;
    /// Cuts off the voice line that is playing.
    void SetPlaySpeakAC(AudioClip clip) const;
    void SetPlayBgAC(AudioClip clip) const;
    void SetPlayBgAC(bool isPlay) const;
    void SetBgAudioVolume(float volume) const;
    void SetSpeakAudioVolume(float volume) const;
    void SetEffectAudioVolume(float volume) const;

private:
    template <class Store>
    void visitSave(Store store);
    void forgetGoodsNotHeld();
    int spendWithCoins(int coins, int& material, int amount);

    int curEnemyLevelI_ = 0;
};

}  // namespace ember

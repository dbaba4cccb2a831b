#pragma once

#include "core/modes/FlyWaves.h"

namespace ember {

/// The endless mode: one fly section that draws table after table, keeps the score and earns the awards.
class AttackEndless : public FlyWaves {
public:
    enum class AwardType { Coin, Diamond, PetFood, Feather };

    struct WaveStage {
        Table<Ref<EnemyWaveData>> randomEnemyWaveDatas;
        int loopNum = 0;  // it is played once more than this
        SCENE_FIELDS(randomEnemyWaveDatas, loopNum)
    };
    struct Award {
        AwardType firstAwardType = AwardType::Coin;  // until the best score has reached this award
        int firstAwardNum = 0;
        AwardType normalAwardType = AwardType::Coin;
        int normalAwardNum = 0;
        int coinWithConvertWave = 0;  // for each point of score on the way to it
        SCENE_FIELDS(firstAwardType, firstAwardNum, normalAwardType, normalAwardNum, coinWithConvertWave)
    };
    struct Prize {
        AwardType type;
        int num;
    };

    Table<WaveStage> waveStages;
    int waveStageLoopI = 0;  // where play goes on after the last stage
    Table<Award> awards;     // the last one repeats
    int eachAwardDelayConvertWave = 1;
    SCENE_FIELDS_AFTER(FlyWaves, waveStages, waveStageLoopI, awards, eachAwardDelayConvertWave)

    Ref<EnemyWaveData> curEnemyWaveData;
    int curWaveStageI = 0, curWaveStageLoopNum = 0;
    int curWaveNum = 0;         // counted on from the best score
    int curConvertWaveNum = 0;  // the score
    int curAwardI = 0;
    int curConvertWaveWithAward = 0;  // points toward that award
    /// Earned so far. The result screen grants them and sets them to 0.
    int curGainCoinNum = 0, curGainDiamondNum = 0, curGainPetFoodNum = 0, curGainFeatherNum = 0;

    void onStart() override;

    /// What the current award would pay now.
    Prize nextPrize() const;
    /// Scores one wave.
    void countWave();
    void SetNextWaveStage();

private:
    const EnemyWaveData& table() const override { return *curEnemyWaveData; }
    void onWavePlayed(int waveI) override;
    void onWon() override;
    void onTableCleared() override { SetNextWaveStage(); }

    Sequence StartSetAttackMode();
    Sequence levelUp();
    void drawTable();
    void gain(Prize prize);
};

}  // namespace ember

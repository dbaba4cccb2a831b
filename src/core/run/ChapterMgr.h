#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class AttackEndless;
class PureAttackSceneData;

/// Starts every run, and holds the chapter table. RunExit.h is the way back.
class ChapterMgr : public Component {
public:
    static inline Ref<ChapterMgr> self;

    /// The pure-attack chain cycles through this many stage templates.
    static constexpr int pureAttackCycle = 8;

    struct Chapter {
        enum class ThingType { Coin, Diamond, PetFood, Feather };
        /// At least `minNum` and below `maxNum`.
        struct WinGain {
            ThingType thingType = ThingType::Coin;
            int minNum = 0, maxNum = 0;
            SCENE_FIELDS(thingType, minNum, maxNum)
        };

        std::string sceneName;
        int enemyLevelI = 0;
        bool isBoss = false;
        int needCoin = 0;  // to play it again from the boss panel
        int sweepDiamond = 0;
        int needPowerNum = 0;  // the recommended fighting power
        Table<WinGain> winGains;
        Table<float> missionWithHpMultiples = Table<float>(3);  // percent of hp for three stars, two and one
        SCENE_FIELDS(sceneName, enemyLevelI, isBoss, needCoin, sweepDiamond, needPowerNum, winGains,
                     missionWithHpMultiples)
    };

    Ref<AttackEndless> attackEndlessPrefab;
    Table<Chapter> mainChapters;  // the main chapters, then the coin chapters
    int maxEnemyNum = 30;
    Ref<PureAttackSceneData> pureAttackSceneData;
    SCENE_FIELDS(attackEndlessPrefab, mainChapters, maxEnemyNum, pureAttackSceneData)

    void onCreate() override;
    void onStart() override;

    // Each entry point replaces a load that is still under way. Pass its handle to `enterRun`.

    Running SetLoadMainChapter(int chapterI);
    /// Without fetching the content bundle.
    Running SetLoadMainChapter1(int chapterI);
    Running SetLoadAttackEndlessChapter();
    /// Places stage template `progress` in the open level. `Hp` is what the hero of a restart comes back with.
    Running SetLoadPureAttackScene(int progress, bool isRestart, int realProgress, int Hp);

    /// Waits for `load`, then shows the HUD and calls `onEntered`; does neither if the load failed or was cancelled.
    Running enterRun(Running load, Action onEntered = {});
    /// The last load ran to its end. After a failed one the player is back at hero selection, with a tip.
    bool isRunReady() const { return isRunReady_; }
    void cancelLoad();

    /// A main chapter's hero starts at an active object named "StartPoint" among these trees: a chapter without one,
    /// such as a broken download, cannot be played.
    static bool hasStartPoint(const std::vector<Object*>& trees);

    void SetInstantiateInitPrefab();
    void LoadPureAttackScene(int progress);
    void CameraFocusStart();
    Sequence SetInstantiatePureAttackPrefab(bool isPetSpawn, int leftHp);

private:
    Running startLoad(Sequence load);
    Sequence directStart();
    void selectChapter(int chapterI);
    Running loadMainChapter(int chapterI, bool isBundleNeeded);
    Sequence loadLevel(std::string level, bool isBundleNeeded);
    Sequence loadStage(int progress, bool isRestart, int hp);
    Sequence showHudAfter(Running load, int loadNumber, Action onEntered);
    Vec3 stagePoint(std::string_view name) const;

    Running load_;
    int loadNumber_ = 0;
    bool isRunReady_ = false;
    Ref<Object> stage_;  // the newest pure-attack stage
};

}  // namespace ember

// What every shipped level and figure must hold for the rules of the battle to work with it.
#include <typeinfo>

#include "battle/hero/Pet.h"
#include "core/RunTest.h"
#include "core/camera/CameraMgr.h"
#include "core/camera/CameraMove.h"
#include "core/modes/AttackModeBegin.h"
#include "core/modes/EnemyWaveData.h"
#include "core/modes/FlySection.h"
#include "core/modes/PureAttackSceneData.h"
#include "core/pool/Pool.h"
#include "core/props/DoorAtt.h"
#include "core/props/Hole.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

using LevelRules = RunTest;

/// All of a kind that the open level holds, hidden or not, leaving out what the pools keep.
template <class T>
Table<Ref<T>> inLevel() {
    Table<Ref<T>> found;
    for (Object* root : Object::roots()) {
        if (root->get<Pool>()) continue;
        for (const Ref<T>& each : root->getAllInChildren<T>(Search::All)) found.push_back(each);
    }
    return found;
}

/// A component that hides or destroys its object by itself, which would take a boss away before it could win.
bool isRemover(const Component& component) {
    for (const char* name : {"AutoDead", "DelayDestroy", "DelayHide", "ParticleAutoDestroy"}) {
        if (typeid(component) == findComponentClass(name)->cppType) return true;
    }
    return false;
}

void expectNoRemover(const Object& boss) {
    for (const auto& component : boss.components()) EXPECT_FALSE(isRemover(*component)) << boss.path();
}

bool hasModePoint() {
    for (const Ref<Object>& point : Object::findAll("ModePoint", Search::All)) {
        if (point->path().find("AttackModes/") != std::string::npos) return true;
    }
    return false;
}

TEST_F(LevelRules, EveryChapterHasItsEndsItsCameraAndBossesThatCanWin) {
    game.start();
    const Table<ChapterMgr::Chapter>& chapters = ChapterMgr::self->mainChapters;
    ASSERT_EQ(chapters.count(), Data::mainChapterCount + Data::coinChapterCount);
    for (int chapterI = 0; chapterI < chapters.count(); ++chapterI) {
        SCOPED_TRACE(chapters[chapterI].sceneName);
        game.chapter(chapterI);
        ASSERT_EQ(game.state().level, chapters[chapterI].sceneName);
        EXPECT_FALSE(Object::findAll("StartPoint", Search::All).empty());
        EXPECT_FALSE(Object::findAll("WinPoint", Search::All).empty());
        if (chapters[chapterI].isBoss) EXPECT_TRUE(hasModePoint());

        int placedBosses = 0;
        for (const Ref<AttackModeBegin>& arena : inLevel<AttackModeBegin>()) {
            if (!arena->bossEnemy) continue;
            ++placedBosses;
            EXPECT_FALSE(arena->bossEnemy->isEnabled()) << arena->bossEnemy->object().path();
            expectNoRemover(arena->bossEnemy->object());
        }
        for (const Ref<EnemyWaveData>& table : inLevel<EnemyWaveData>()) {
            if (!table->isBoss) continue;
            const auto& bossWave = table->waves[table->bossWaveI].enemys;
            ASSERT_EQ(bossWave.count(), 1) << table->object().path();
            expectNoRemover(*bossWave[0].obj);
        }
        if (placedBosses > 0 || !inLevel<Hole>().empty() || !inLevel<DoorAtt>().empty()) {
            EXPECT_FALSE(inLevel<CameraMove>().empty());
        }
        // A fly section stops the rig following before it shows it, so the rig must be there already.
        if (!inLevel<FlySection>().empty()) EXPECT_FALSE(inLevel<CameraMgr>().empty());
    }
}

TEST_F(LevelRules, EveryStageIsSeenWhereTheChainPutsIt) {
    constexpr double stageHeight = 1000;
    game.start();
    for (const auto& stage : ChapterMgr::self->pureAttackSceneData->scenes) {
        const auto cameras = stage.prefab->getAllInChildren<CameraMove>(Search::All);
        ASSERT_EQ(cameras.count(), 1) << stage.prefab->name;
        EXPECT_LE(cameras[0]->minH, stageHeight) << stage.prefab->name;
        EXPECT_GE(cameras[0]->maxH, stageHeight) << stage.prefab->name;
    }
}

TEST_F(LevelRules, HeroesKeepToTheLaneAndPetsKeepTheirSkillsHidden) {
    game.start();
    for (const Ref<Player>& hero : Data::self->players) {
        const Ref<Rigidbody> body = hero->get<Rigidbody>();
        EXPECT_TRUE(body && body->freezeX) << hero->object().name;
    }
    for (const Ref<Pet>& pet : Data::self->pets) EXPECT_FALSE(pet->skill.skillObj->isActive()) << pet->object().name;
}

}  // namespace
}  // namespace ember

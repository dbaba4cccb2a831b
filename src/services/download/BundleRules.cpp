/*
 * Decides whether a downloaded level may be kept and which bundle version the save data claims.
 * fetch hands check to the network layer as the test for each level, and check combines the
 * general level rules with the class list and the start point. Once the transfer is over, settle
 * brings saveUpdateVersion into line with its outcome, which UpdateGame reads to decide whether a
 * download is still needed.
 */
#include "services/download/BundleRules.h"

#include <algorithm>

#include "core/run/ChapterMgr.h"
#include "core/state/Data.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Content.h"
#include "engine/scene/Levels.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

namespace ember::BundleRules {
namespace {

// The order is by character code, so capitals come before small letters: "DoScale" precedes
// "DoorAtt", and "grounTrap" follows "WinPoint". checkClasses does a binary search here, which
// would miss names in an unsorted list; the assertion below stops the build instead.
constexpr std::string_view levelClassNames[] = {
    "Animator",
    "AttackModeBegin",
    "Boss",
    "Boss0A",
    "Boss0B",
    "BossPart",
    "BoxCollider",
    "Bullet0",
    "Camera",
    "CameraMgr",
    "CameraMove",
    "CapsuleCollider",
    "ChangeTarget",
    "Coin",
    "CoinGainChapter",
    "DelayDestroy",
    "Diamond",
    "DoMove",
    "DoRotate",
    "DoScale",
    "DoorAtt",
    "EnemyWaveData",
    "Environment",
    "GameTeach",
    "HideEnemy",
    "Hole",
    "LoopMove",
    "Mesh",
    "MoveParent",
    "ParticleSystem",
    "PlayerSkill",
    "Prop",
    "QZ.GuideLine.CoinSpawnPath",
    "QZ.GuideLine.RopePath",
    "QZ.GuideLine.Spring",
    "QZ.GuideLine.SpringPath",
    "QuarterTurn",
    "Rigidbody",
    "RunAttackModeBegin",
    "Scatter",
    "SceneEnemy",
    "SceneProp",
    "ShowBallLight",
    "SkinFlash",
    "SoundCue",
    "SpawnBullet",
    "SpawnBullet1",
    "SpawnBullet2",
    "SpawnPoint",
    "SphereCollider",
    "Trail",
    "TriggerAttack",
    "TriggerEffect",
    "WinPoint",
    "grounTrap",
    "romArea",
};
static_assert(std::ranges::is_sorted(levelClassNames));

/// The levels that the content marks as coming in the bundle.
bool isDownloaded(const std::string& name) {
    const Json downloaded = Content::read("bundle.json");
    return std::ranges::any_of(downloaded.items(), [&](const Json& level) { return level.asString() == name; });
}

// Walks the object and then its children, depth first, so a forbidden class is found however
// deeply it is nested. The path in the message leads to the object that carries it.
void checkClasses(const std::string& name, const Object& object) {
    for (const auto& component : object.components()) {
        const std::string_view className = component->type().name;
        if (std::ranges::binary_search(levelClassNames, className)) continue;
        fail(concat("levels/", name, ".json: ", object.path(), " carries ", className, ", which no level may carry"));
    }
    for (const Object* child : object.children()) checkClasses(name, *child);
}

}  // namespace

std::span<const std::string_view> levelClasses() {
    return levelClassNames;
}

void check(const std::string& name, const Json& level) {
    // The name is tested before the content, so a level that is not listed in bundle.json is
    // refused without being built.
    if (!isDownloaded(name)) fail(concat(name, " is not a level that this build downloads"));
    Levels::check(name, level, [&](const std::vector<Object*>& trees) {
        for (const Object* tree : trees) checkClasses(name, *tree);
        // Each level that the bundle brings is a chapter's.
        if (!ChapterMgr::hasStartPoint(trees)) {
            fail(concat("levels/", name, ".json: the chapter has nowhere for the hero to start"));
        }
    });
}

TransferHandle fetch() {
    return Network::downloadBundle(Data::self->UpdateAddress, Data::self->willUpdateVersion, check);
}

void settle(const Transfer& done) {
    Data& data = *Data::self;
    constexpr int noVersion = 0;
    const bool isKept = done.error.empty();
    const bool hadClaimedIt = data.saveUpdateVersion >= data.willUpdateVersion;
    // With 5 wanted, success saves 5 whatever was saved before. A failure with 5 already saved
    // gives 0, as the claimed bundle is not there, and GetIsNeedDataUpdate then asks for it again.
    // A failure with 3 saved keeps 3.
    const int version = isKept ? data.willUpdateVersion : hadClaimedIt ? noVersion : data.saveUpdateVersion;
    // Avoids writing the save data when nothing changed, as after a failed first attempt.
    if (version == data.saveUpdateVersion) return;
    data.saveUpdateVersion = version;
    data.SetSaveData();
}

}  // namespace ember::BundleRules

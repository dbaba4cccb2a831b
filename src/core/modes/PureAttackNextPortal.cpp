#include "core/modes/ModeSwitch.h"
#include "core/modes/PureAttackSceneData.h"
#include "core/pool/Pool.h"
#include "core/run/ChapterMgr.h"
#include "core/state/Data.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(PureAttackSceneData)

/// The way from one pure-attack stage to the next. It takes its own stage away once the hero has left.
class PureAttackNextPortal : public Component {
public:
    Template holeEffectObj;
    Ref<Object> endPointTF;  // where the effect shows
    Ref<Object> rootNode;    // the stage
    SCENE_FIELDS(holeEffectObj, endPointTF, rootNode)

    void onTriggerEnter(Collider& other) override {
        if (isHeroInPlay(other) && !std::exchange(isEntered_, true)) run(LeaveCurScene());
    }

private:
    static constexpr double lingerSeconds = 2;

    Sequence LeaveCurScene() {
        Data& data = *Data::self;
        data.objectPool->SetSpawn(holeEffectObj, endPointTF->position());
        const int stage = data.savePureAttackProgress = saturatingAdd(data.savePureAttackProgress, 1);
        ChapterMgr::self->SetLoadPureAttackScene(stage % ChapterMgr::pureAttackCycle, false, stage, 0);
        co_await seconds(lingerSeconds);
        Pool::SetRecycleOrDestroy(rootNode);
    }

    bool isEntered_ = false;
};
REGISTER_COMPONENT(PureAttackNextPortal)

}  // namespace ember

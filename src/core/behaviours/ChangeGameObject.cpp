#include "core/tools/Tool.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Hides other objects at once, or shows them after a delay, when it is enabled and when it is disabled.
class ChangeGameObject : public Component {
public:
    struct ShowTarget {
        bool isShow = false;
        double delayTime = 0;
        SCENE_FIELDS(isShow, delayTime)
    };
    struct HideTarget {
        bool isHide = false;
        SCENE_FIELDS(isHide)
    };
    struct Change {
        ShowTarget showTarget;
        HideTarget hideTarget;
        SCENE_FIELDS(showTarget, hideTarget)
    };
    using OnEnableChange = Change;
    using OnDisableChange = Change;

    Table<Ref<Object>> TargetTFs;
    OnEnableChange onEnableChange;
    /// Its showing needs this object to stay shown, so it comes only when the component alone is switched off.
    OnDisableChange onDisableChange;
    SCENE_FIELDS(TargetTFs, onEnableChange, onDisableChange)

    void onEnable() override { apply(onEnableChange); }
    void onDisable() override { apply(onDisableChange); }

private:
    void apply(const Change& change) {
        if (change.showTarget.isShow)
            Tool::SetCoroutine(*this, [this] { switchTargets(true); }, change.showTarget.delayTime);
        if (change.hideTarget.isHide) switchTargets(false);
    }

    void switchTargets(bool isActive) {
        for (const Ref<Object>& target : TargetTFs) {
            if (target) target->setActive(isActive);
        }
    }
};

REGISTER_COMPONENT(ChangeGameObject)

}  // namespace ember

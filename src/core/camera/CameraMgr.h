#pragma once

#include <optional>

#include "core/camera/Shake.h"
#include "engine/scene/Component.h"

namespace ember {

/// The follow rig of the fly sections, the coin chapters and the endless mode.
class CameraMgr : public Component {
public:
    static inline Ref<CameraMgr> self;

    Ref<Object> cameraParentTF;  // what shakes
    Ref<Object> mainCameraTF, skillCameraTF;
    Vec3 attachV3;               // the offset from the target
    double maxFollowLimitY = 0;  // the rig does not rise for a jump up to this height
    double cameraMove = 1;       // how briskly it follows
    Ref<Object> followTargetTF;
    SCENE_FIELDS(cameraParentTF, mainCameraTF, skillCameraTF, attachV3, maxFollowLimitY, cameraMove, followTargetTF)

    /// The level's rig, shown; made from `Data::cameraMgr` if the level has none.
    static CameraMgr& showOrCreate();

    void onCreate() override { self = this; }
    void onAfterFrame() override;

    /// With none, the rig holds still. Ignoring the time scale, it follows while the world stands still too.
    void SetFollowTarget(Ref<Object> targetTF, bool isIgnoreTimescale = false);
    /// Puts the rig where following the point would take it, at once or by a linear tween.
    void SetLookPosition(const Vec3& point, double duration = 0, bool isIgnoreTimescale = false);
    /// Follows the target, and jumps there.
    void cutTo(Ref<Object> targetTF);
    void SetAttachV3(const Vec3& offset, double duration = 0);
    void SetAttachX(double attachX, double duration) { SetAttachV3(attachV3.withX(attachX), duration); }
    void SetShowSkillCamera(bool isShow);
    void SetShake() { shake_.start(*this, cameraParentTF); }

private:
    /// Stepped back from the usual offset while a boss fights, so that the bosses and the hero stand in the picture.
    std::optional<Vec3> framedGoal(const Vec3& target) const;
    bool isSmallJump(double rise) const;

    bool isIgnoreTimescale_ = false;

    Vec3 fromAttachV3_, toAttachV3_;
    double changeAttachV3Duration_ = 0, curChangeAttachV3Duration_ = 0;
    Shake shake_;
};

}  // namespace ember

#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace ember {

class Animator;

/// The carousel of heroes. The one in front is `Data::curPlayerI`; the other two stand behind as silhouettes.
///
/// Child i of its object is the button of hero i, and stands at place i at first; place 2 is the front. A button's
/// child 0 holds the model, and its child 1 is shown only in front.
class Roles : public Component {
public:
    static constexpr int placeCount = 3;
    static constexpr int frontPlace = 2;
    /// Seconds for a step that the player asks for.
    static constexpr double turnSeconds = 0.2;

    Table<AudioClip> roleACs;  // by hero
    SCENE_FIELDS(roleACs)

    int MidNum = frontPlace;  // the hero in front
    Table<Ref<Object>> RolesClones = Table<Ref<Object>>(placeCount);
    Table<Ref<Object>> RolesBtn, UIPlayer, ParticalEffects;  // by hero
    Table<Vec3> RoleAnchPos;                                 // by place
    Ref<Animator> RoleAnimator;

    /// Picks the hero to show as the screen opens: often one who is for sale.
    void SetRandomRole();
    /// At once, and with every hero's weapon and wing made afresh.
    void ShowRole(int PlayerI);
    /// One step: `IsLeft` brings the hero before this one to the front, else the one after.
    void Move(bool IsLeft, double intervalTime, bool IsCloneWeapon = false, bool IsCloneWing = false);
    void SetRoleAnimAndAudio();
    void CloneRoles();

    void ClickRole(int i);
    void SetBeginDrag();
    /// Only a fast stroke turns the stage.
    void SetDrag();
    SCENE_HANDLERS(SetRandomRole, ShowRole, ClickRole, SetBeginDrag, SetDrag)

    void onCreate() override;
    void onEnable() override;

private:
    int heroAfter(int steps) const { return (MidNum + steps) % placeCount; }
    void turnTo(int hero, double seconds, bool IsCloneWeapon, bool IsCloneWing);

    bool isFirst = true;  // the models have not been dressed yet
    double LastMousePositionX = 0;
    Tween turning_;
};

}  // namespace ember

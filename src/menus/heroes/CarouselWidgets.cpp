#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "menus/heroes/Roles.h"
#include "menus/heroes/SelectRolePanel.h"

namespace ember {

/// The two buttons that turn the carousel of heroes. Like a drag, they do nothing during a lesson: a lesson that asks
/// for a hero behind could no longer be followed once that hero has been turned to the other side.
class LRBtn : public Component {
public:
    void LBtn() { turn(false); }
    void RBtn() { turn(true); }
    SCENE_HANDLERS(LBtn, RBtn)

private:
    static void turn(bool isLeft) {
        if (UiMgr::self->teachPanel->isTeaching) return;
        Roles& roles = *UiMgr::self->selectRolePanel->roles;
        roles.Move(isLeft, Roles::turnSeconds);
        roles.SetRoleAnimAndAudio();
    }
};
REGISTER_COMPONENT_AS(LRBtn, "SelectRolePanel.LRBtn")

/// The level of the hero in front.
class Level : public Component {
public:
    Table<Ref<Image>> RoleLevel;
    SCENE_FIELDS(RoleLevel)

    void onFrame() override {
        const int level = Data::self->curSavePlayer().level;
        if (level == CurRoleLevel) return;
        CurRoleLevel = level;
        UiMgr::self->SetImageNumber(level, RoleLevel, UiMgr::NumSpriteEnum::Red);
    }

private:
    int CurRoleLevel = -1;
};
REGISTER_COMPONENT_AS(Level, "SelectRolePanel.Level")

/// Shows the one of its children that describes the hero in front.
class HeroCards : public Component {
public:
    void onFrame() override {
        for (int i = 0; i < object().childCount(); ++i) object().child(i)->setActive(i == Data::self->curPlayerI);
    }
};
REGISTER_COMPONENT(HeroCards)

}  // namespace ember

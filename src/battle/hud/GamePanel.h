#pragma once

#include "core/ui/Panel.h"
#include "core/ui/UiMgr.h"

namespace ember {

/// The battle HUD.
class GamePanel : public Panel {
public:
    bool isDown = false;  // a move button is held

    void setBeAttack() {}
    void reSetSkillCd() {}
    void SetVipRelive() {}
    void setShowBossHp(float /*bossHpMultiple*/) {}
    void SetShowKillBoss() {}
    Running setPlayerDialogue(UiMgr::DialogueEnum /*diaEnum*/) { return {}; }
};

}  // namespace ember

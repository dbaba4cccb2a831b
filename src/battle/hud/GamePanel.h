#pragma once

#include "core/state/Modes.h"
#include "core/ui/Panel.h"
#include "core/ui/UiMgr.h"

namespace ember {

class AttackModeProgress;
class Button;

/// The battle's HUD.
class GamePanel : public Panel {
public:
    bool isDown = false;  // a move button is held
    Ref<Button> StopBtn;
    Ref<AttackModeProgress> attackModeProgress;

    void SetChangeGamePanel(GameMode) {}
    void StartAttack() {}
    Running setPlayerDialogue(UiMgr::DialogueEnum) { return {}; }
    void SetShowBossCome() {}
    void setShowBossHp(float) {}
    void SetShowKillBoss() {}
    void showCarnege() {}
    void SetShowProgress(bool) {}
    void showGoNext() {}
    void SetVipRelive() {}
    void setBeAttack() {}
    void reSetSkillCd() {}
    void SetHead(int) {}
    void SetSkillCD() {}
};

}  // namespace ember

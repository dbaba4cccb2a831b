/*
 * Shows the current hero with the worn weapon and wing, and starts the endless run from its
 * button. Opening refreshes the model, so a change of hero or gear since the last time appears.
 */
#include "core/run/ChapterMgr.h"
#include "core/state/Data.h"
#include "core/ui/DisplayModel.h"
#include "core/ui/Panel.h"
#include "core/ui/UiMgr.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "menus/chapters/CapterPanel.h"
#include "services/logs/Logment.h"

namespace ember {

/// The screen before an endless run: the hero, the ranking and the start button.
class AttackEndlessPanel : public Panel {
public:
    Ref<Button> closeBtn, startGameBtn;
    Ref<Object> rolePositionTF;
    SCENE_FIELDS(closeBtn, startGameBtn, rolePositionTF)

    void SetClose() { hide(); }

    void SetStartGame() {
        logPageStep("无尽模式排行界面", "开始挑战");
        // The map and this panel are both closed before the run is entered, so neither stays open
        // over it.
        UiMgr::self->capterPanel->hide();
        SetClose();
        ChapterMgr::self->enterRun(ChapterMgr::self->SetLoadAttackEndlessChapter());
    }
    SCENE_HANDLERS(SetClose, SetStartGame)

    void onCreate() override {
        closeBtn->onClick.addListener([this] { SetClose(); });
        startGameBtn->onClick.addListener([this] { SetStartGame(); });
    }

private:
    void onOpen() override {
        const Data::SavePlayer& saved = Data::self->curSavePlayer();
        // The model from the last opening is handed back in and the result kept, which leaves one
        // reference to carry over to the next opening.
        roleTF = showHeroModel(rolePositionTF, {Data::self->curPlayerI, saved.weaponI, saved.normalWingI}, roleTF);
        holdBackKey([this] { SetClose(); });
    }

    Ref<Object> roleTF;
};
REGISTER_COMPONENT(AttackEndlessPanel)

}  // namespace ember

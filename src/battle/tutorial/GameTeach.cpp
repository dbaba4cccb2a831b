#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/tools/Tool.h"
#include "core/ui/UiMgr.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"

namespace ember {

/// A trigger on the way that starts or advances the tutorial of the running controls.
class GameTeach : public Component {
public:
    int gameTeachI = 0;  // its place among those triggers
    bool isStartGameTeach = false;
    double WaitTime = 0;
    SCENE_FIELDS(gameTeachI, isStartGameTeach, WaitTime)

    void onTriggerEnter(Collider& other) override;

private:
    /// Static, since the trigger is gone by the end of its wait.
    static void SetTeach(int gameTeachI, bool isStart);
};
REGISTER_COMPONENT(GameTeach)

void GameTeach::onTriggerEnter(Collider& other) {
    if (Data::self->saveGameTeachI >= gameTeachI) return;
    if (other.layer() == Data::self->playerLayer) {
        const Action teach = [index = gameTeachI, isStart = isStartGameTeach] { SetTeach(index, isStart); };
        if (WaitTime > 0) {
            Tool::SetCoroutine(*Data::self, teach, WaitTime);
        } else {
            teach();
        }
    }
    object().destroy();
}

void GameTeach::SetTeach(int gameTeachI, bool isStart) {
    if (Data::self->isGameOver) return;
    TeachPanel& overlay = *UiMgr::self->teachPanel;
    constexpr auto tutorial = TeachPanel::TeachEnum::Game;
    isStart ? overlay.SetStartTeach(tutorial) : overlay.SetCheckAndNextTeach(tutorial);
    Data::self->saveGameTeachI = gameTeachI;
}

}  // namespace ember

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/scene/Registry.h"
#include "menus/title/StartPanel.h"

namespace ember {

/// Receives the answer to the 360 store's login.
class _360SDKCallback : public Component {
public:
    void LoginQHSuccess() {
        Data::self->saveIsSecondLogin = true;
        Data::self->SetSaveData();
        UiMgr::self->startPanel->SetHide360Btn();
    }
    SCENE_MESSAGES(LoginQHSuccess)
};

REGISTER_COMPONENT(_360SDKCallback)

}  // namespace ember

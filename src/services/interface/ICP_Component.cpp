#include "engine/base/Console.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "services/interface/NCommonAPI.h"

namespace ember {

/// The title screen's line with the game's record number. It is hidden when there is none.
class ICP_Component : public Component {
public:
    Ref<Text> icpLabel;
    SCENE_FIELDS(icpLabel)

    void onStart() override {
        hide();
        const std::string number = NCommonAPI::GetGameLicense();
        Console::log("icpNumber: " + number);
        if (number.empty()) return;
        icpLabel->text = number;
        show();
    }

    void OnClickICP() {
        Console::log("点击备案号");
        NCommonAPI::OpenBeianWebPage([] { Console::log("页面关闭"); });
    }
    SCENE_HANDLERS(OnClickICP)
};

REGISTER_COMPONENT(ICP_Component)

}  // namespace ember

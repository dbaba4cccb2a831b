#include "engine/base/Console.h"
#include "engine/scene/Registry.h"
#include "services/logs/LogPageManager.h"

namespace ember {

/// Marks a screen as a page whose showings are counted. The numbers are in content/tables/pages.libsonnet.
class LogPage : public Component {
public:
    int pageId = 0;
    std::string CN_Name;
    SCENE_FIELDS(pageId, CN_Name)

    void onEnable() override {
        if (pageId <= 0) return Console::error(object().name + " 的界面ID设置为非正数，请检查预制体脚本设置");
        LogPageManager::Instance()->Add(pageId);
    }

    void onDisable() override {
        // The manager may have gone first when the game ends.
        const Ref<LogPageManager> manager = LogPageManager::Instance();
        if (pageId > 0 && manager) manager->Remove(pageId);
    }
};

REGISTER_COMPONENT(LogPage)

}  // namespace ember

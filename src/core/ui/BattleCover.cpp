#include "core/ui/BattleCover.h"

#include <algorithm>
#include <vector>

#include "battle/hud/GamePanel.h"
#include "battle/tutorial/TeachPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"

namespace ember {
namespace {

/// Whether some part of it on the screen keeps a touch from what lies behind.
bool takesTouches(const Canvas& layer) {
    std::vector<PlacedWidget> widgets;
    layer.collect(widgets);
    return std::ranges::any_of(widgets, [](const PlacedWidget& placed) {
        if (!placed.widget->stopsTouches()) return false;
        return !placed.widget->rect().worldBox().within(placed.appearance.clip).within(Ui::screenBox()).isEmpty();
    });
}

/// A lesson that has lifted a control of the HUD on to its overlay is teaching the battle itself.
bool isTeachingTheHud(const Object& layer, const Object& hud) {
    const Ref<TeachPanel> lessons = UiMgr::self->teachPanel;
    if (!lessons || !layer.isUnder(lessons->object())) return false;
    const Ref<Object> home = lessons->home();
    return home && home->isUnder(hud);
}

}  // namespace

Ref<Object> BattleCover::cover() {
    const Ref<UiMgr> ui = UiMgr::self;
    if (!ui || !ui->gamePanel || !ui->gamePanel->isShown()) return nullptr;
    const Object& hud = ui->gamePanel->object();

    const std::vector<Canvas*> layers = Canvas::layers();
    const auto hudLayer = std::ranges::find_if(
        layers, [&hud](const Canvas* layer) { return hud.isUnder(layer->object()) || layer->object().isUnder(hud); });
    if (hudLayer == layers.end()) return nullptr;
    for (auto layer = layers.rbegin(); layer != std::make_reverse_iterator(std::next(hudLayer)); ++layer) {
        Object& object = (*layer)->object();
        if (object.isUnder(hud) || isTeachingTheHud(object, hud)) continue;
        if (takesTouches(**layer)) return object;
    }
    return nullptr;
}

void BattleCover::refresh() {
    if (isCovered()) {
        pause_.take();
    } else {
        pause_.release();
    }
}

}  // namespace ember

/*
 * Shows the worn wing's name, and its level digits once it is owned. The static self gives other
 * code the WingNames table, which the purchase dialogs read.
 */
#include "menus/wings/WingScreenLevel.h"

#include "core/ui/UiMgr.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/wings/WingRules.h"

namespace ember {

REGISTER_COMPONENT_AS(WingScreenLevel, "WingUpPanel.Level")

void WingScreenLevel::onCreate() {
    WingColumn::onCreate();
    self = this;
}

void WingScreenLevel::showWing(int wingI) {
    NameText->object().setActive(wingI >= 0);
    // A negative index means no wing, so leave before it is used to look anything up.
    if (wingI < 0) return wingLvlIma->hide();
    const WingLevel wing = WingLevel::of(wingI);
    NameText->text = WingNames[wingI];
    wingLvlIma->setActive(wing.isOwned());
    UiMgr::self->SetImageNumber(wing.WingStageLevel, wingLvl, UiMgr::NumSpriteEnum::Red);
}

}  // namespace ember

/*
 * Declares the hero upgrade panel, whose buttons enter through the scene handlers, while btnCtl's
 * success signal starts the growth effect on the model held in RoleTF.
 */
#pragma once

#include "core/ui/Panel.h"

namespace ember {

class BtnCtl;

/// The hero upgrade screen.
class RoleUpgrade : public Panel {
public:
    Ref<Object> RolePos;
    Template GrowEffect;
    Ref<BtnCtl> btnCtl;
    SCENE_FIELDS(RolePos, GrowEffect, btnCtl)

    Ref<Object> RoleTF, growEff;

    void onCreate() override;
    void OpenPanel() { show(); }

    void close();
    void BtnOfFree();
    SCENE_HANDLERS(close, BtnOfFree)

private:
    void onOpen() override;
    void onClose() override;
    void CreateEff();
};

}  // namespace ember

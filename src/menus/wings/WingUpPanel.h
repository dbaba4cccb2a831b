#pragma once

#include "core/ui/Panel.h"

namespace ember {

class WingScreenPet;
class wingSelect;

/// The wing screen, between hero selection and the chapter map. A wing that is not owned can be tried on here.
class WingUpPanel : public Panel {
public:
    Ref<wingSelect> wingselect;
    Ref<WingScreenPet> pet;
    Ref<Object> vipPanel;
    SCENE_FIELDS(wingselect, pet, vipPanel)

    void onStart() override;

    void goBack();
    void goGift();
    void GoCapter();
    void BtnOfFree();
    SCENE_HANDLERS(goBack, goGift, GoCapter, BtnOfFree)

private:
    void onOpen() override;
    void onClose() override;
    void offerWornWing();
    void goToChapterMap();

    bool isStarted_ = false;
};

}  // namespace ember

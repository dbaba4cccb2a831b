#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The store's starter bag: a few diamonds for next to nothing, once.
class StartBag : public Component {
public:
    static inline Ref<StartBag> self;

    int StartBagId = 0;
    SCENE_FIELDS(StartBagId)

    void onCreate() override { self = this; }
    void onEnable() override { showStartBagBtn(); }

    void showStartBagBtn();
    void ShowStartBagPanel();
    SCENE_HANDLERS(ShowStartBagPanel)
    void BuyStartBag();
    void StartBagCallBack();
};

}  // namespace ember

#pragma once

#include "store/bags/BuyBag.h"

namespace ember {

/// The offer bag for the current hero's awakening skill.
class AwakeSkillBuyBag : public DescribedBuyBag {
public:
    void buyBag();
    SCENE_HANDLERS(buyBag, close)

private:
    void showGood() override;
};

}  // namespace ember

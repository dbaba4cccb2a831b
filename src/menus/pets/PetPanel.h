#pragma once

#include "core/ui/Panel.h"

namespace ember {

struct PetSdkId {
    int sdkId = 0;
    int costCnt = 0;
    int ItemId = 0;
    SCENE_FIELDS(sdkId, costCnt, ItemId)
};

/// The pet screen.
class PetPanel : public Panel {
public:
    Table<PetSdkId> petSdk;
};

}  // namespace ember

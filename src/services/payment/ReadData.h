#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

/// One row of the pay-point table.
struct ThingItem {
    int sdkId = 0;    // the pay point
    int ItemId = 0;   // for charge records
    float Price = 0;  // yuan
    // What the stores of these two channels charge, and their screens show.
    float PriceOnXiaoMi = 0, PriceOnUUC = 0;
    int level = 0;  // for charge records
    std::string name;
    SCENE_FIELDS(sdkId, ItemId, Price, PriceOnXiaoMi, PriceOnUUC, level, name)

    /// The price on this build's channel.
    float charged() const;
};

/// Holds the pay-point table.
class ReadData : public Component {
public:
    static inline Ref<ReadData> self;

    Table<ThingItem> thingItem;
    SCENE_FIELDS(thingItem)

    std::map<int, ThingItem> DicData;

    /// Fails when the table lacks the pay point.
    const ThingItem& row(int payPoint) const;

    void onCreate() override;
};

}  // namespace ember

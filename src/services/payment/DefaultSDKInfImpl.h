#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

/// Delivers the orders that were paid but never granted, such as when the game ended while a payment was pending.
class DefaultSDKInfImpl : public Component {
public:
    /// An object that maps pay points to counts.
    void MissionOrders(const std::string& json);
    SCENE_MESSAGES(MissionOrders)

    void AddPayItem(int payPoint, int count);
};

}  // namespace ember

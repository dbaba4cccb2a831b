#pragma once

#include "core/props/HeroTrigger.h"

namespace ember {

/// The goal line.
class WinPoint : public HeroTrigger {
    void onHeroEnter(Ref<Player> hero) override;
};

}  // namespace ember

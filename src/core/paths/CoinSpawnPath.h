#pragma once

#include "core/paths/Path.h"

namespace ember {

/// Lays a trail of coins ahead of the hero, dropped by a point that travels the path.
class CoinSpawnPath : public Path {
public:
    Template CoinObj;
    double CoinSpawnCd = 0;  // seconds between two coins
    SCENE_FIELDS_AFTER(Path, CoinObj, CoinSpawnCd)

    void onFrame() override;

private:
    bool isHeroNear() const;
    void setOut();

    Ref<Object> movePointTF;
    double curCoinSpawnTime = 0;
};

}  // namespace ember

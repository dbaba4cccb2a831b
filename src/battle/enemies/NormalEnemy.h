#pragma once

#include "battle/enemies/ArenaEnemy.h"

namespace ember {

/// The ground enemy of the arenas, and their boss when the spawner says so.
class NormalEnemy : public ArenaEnemy {
public:
    void onFrame() override;

private:
    Sweep sweep() const override { return Sweep::AllEnemies; }
    double turnHeight() const override { return noticeRadius(); }
    bool marchesLeft() const override;
    void drop() override;
};

}  // namespace ember

#pragma once

#include "GameTest.h"
#include "battle/hero/Pet.h"
#include "battle/hero/Player.h"
#include "core/state/Data.h"

namespace ember {

/// A body that stands still and keeps count of what hits it.
class Dummy : public Biont {
public:
    struct Hit {
        int attack;
        Vec3 force;
        bool isCrit;
    };
    Table<Hit> hits;

    int damage() const;

    using Biont::SetReceiveAttack;
    void SetReceiveAttack(int attack, const Vec3& force, bool isCrit) override {
        hits.push_back({attack, force, isCrit});
    }
};

/// A hero on a bare floor, in a fight, with no screen shown: the test is the one that steers.
class YardTest : public GameTest {
protected:
    void SetUp() override;

    /// In place of the hero and the pet that are there, standing at the origin.
    void bringHero(int heroI, int petI = -1);
    Ref<Dummy> addDummy(double z, double y = 0);
    void addBlock(const Vec3& center, const Vec3& size);
    /// A copy of a template such as "pickups/bomb".
    Ref<Object> place(std::string_view name, const Vec3& position);
    /// Holds a move button.
    void walk(int steps, bool isRight = true);
    [[nodiscard]] bool waitForState(Player::StateType state, double limit = 5);

    Ref<Data> data;
    Ref<Player> hero;
};

}  // namespace ember

#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Biont;
class Player;
struct Volume;

/// A box in the lane that matters to a runner.
struct Landmark {
    enum class Kind {
        Harm,
        Pit,
        Gate,  // takes the hero over: a spring, a door, an arena, a portal, the goal
    };

    Kind kind;
    Vec3 center, reach, velocity;
    /// The enemy that it is part of, if any.
    Ref<Biont> owner;

    /// Whether a hero with its feet at `feet` is in it `seconds` from now. A harm is given a wide berth.
    bool touches(const Vec3& feet, double seconds) const;
};

/// What the bot sees around the hero. It learns speeds as a player does, from one look to the next.
class Lookout {
public:
    struct Foe {
        Ref<Biont> body;
        Vec3 velocity;
    };
    using RopeSpan = std::pair<Vec3, Vec3>;

    std::vector<Landmark> landmarks;
    std::vector<RopeSpan> ropes;
    /// The living enemies, nearest first.
    std::vector<Foe> foes;

    void look(const Player& hero);

private:
    struct Sighting {
        Ref<Component> what;
        Vec3 position;
    };

    void noteTriggers(const Vec3& hero);
    void noteBulletsAndRopes(const Vec3& hero);
    void noteFoes(const Vec3& hero);
    void note(Landmark::Kind kind, Component& what, const Volume& volume);
    Vec3 track(Component& what);

    std::vector<Sighting> sightings_, earlier_;
    double time_ = 0, elapsed_ = 0;
};

}  // namespace ember

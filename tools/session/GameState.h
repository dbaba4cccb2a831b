#pragma once

#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/base/Table.h"

namespace ember {

/// The running game at a glance.
struct GameState {
    struct Hero {
        Vec3 position;
        int hp = 0, maxHp = 0;
        /// The name of its `Player::StateType`.
        std::string state;
    };

    std::string level;
    /// The top of the page stack; 0 if it is empty.
    int page = 0;
    /// The class of each panel that is shown.
    Table<std::string> screens;
    int pauses = 0;
    double timeScale = 1;
    double musicVolume = 0;
    bool teaching = false;
    bool paying = false;
    /// Shown and alive.
    int enemies = 0;
    std::optional<Hero> hero;
    int objects = 0;
    /// Callbacks that have failed.
    int errors = 0;

    /// All but `errors`, which outlast a game.
    static GameState read();
    Json toJson() const;
};

}  // namespace ember

#pragma once

namespace ember {

class Player;

/// For the parts of a level that carry the hero for a while.
namespace HeroHold {

/// Stops the hero dead, without control or gravity.
void take(Player& hero);
/// Gives both back and faces the hero along the level.
void release(Player& hero);

}  // namespace HeroHold
}  // namespace ember

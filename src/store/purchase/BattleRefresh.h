#pragma once

/// Brings what was bought during a run into that run.
namespace ember::BattleRefresh {

/// Makes it the chosen pet, and lets it follow the hero if a run is still going on.
void bringPet(int petI);
/// A pet bought in battle: it goes up one level, to its highest at most, and comes in as `bringPet` has it.
void raiseBoughtPet(int petI);
/// In the endless mode, puts that hero in the place of the running one, unless that one has fallen.
void swapEndlessHero(int playerI);

}  // namespace ember::BattleRefresh

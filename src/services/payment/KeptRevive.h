#pragma once

#include "engine/scene/Component.h"

/// A revive that was paid for when no fallen hero needed it any more: its run had been left or won, or the store handed
/// the order over again later. It waits in the save and stands the hero up, free, at their next fall.
namespace ember::KeptRevive {

/// Keeps one, saves, and tells the player, on the view of `asker` if that is on screen.
void keep(const Ref<Component>& asker = {});
/// At the hero's fall: uses one if any is kept, saves and tells the player. The caller stands the hero up.
bool use();

}  // namespace ember::KeptRevive

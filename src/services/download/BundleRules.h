#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/platform/Network.h"

/// What the bundle of later chapters may hold: only levels that this build downloads, each as it would open, carrying
/// only what a level may carry and, in a chapter, somewhere for the hero to start. Nothing of a bundle that breaks one
/// of these rules is kept.
namespace ember::BundleRules {

/// The component classes that the game's own levels carry, sorted. The managers of the first scene are never among
/// them. The content check fails when a level carries a class that is not listed, or when no level carries one that is.
std::span<const std::string_view> levelClasses();

/// Throws, naming the level and, where there is one, the object and its class, when `level` may not come in a bundle
/// as the level `name`.
void check(const std::string& name, const Json& level);

/// The bundle that `Data` names, from the cache or the network, under these rules. Pass its outcome to `settle`.
TransferHandle fetch();
/// The saved version follows what the cache holds: the wanted version once its bundle is kept, none once it is not.
void settle(const Transfer& done);

}  // namespace ember::BundleRules

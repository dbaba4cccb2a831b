/*
 * Registers three display-model components that only hold references.
 */
#include "core/props/FindPos.h"

#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(FindPos)
REGISTER_COMPONENT(FindSub)
REGISTER_COMPONENT(FindWeapon)

}  // namespace ember

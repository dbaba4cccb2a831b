#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace ember {

class Biont;
class Player;

/// The small steps that every part of a fight takes.
namespace Combat {

/// One entry for each collider in the sphere that carries a body.
Table<Ref<Biont>> bodiesWithin(const Vec3& center, double radius, LayerMask layers);
/// The hero in the sphere, if `attacker` faces them.
Ref<Player> heroInFront(const Biont& attacker, const Vec3& center, double radius);
/// The hero whose collider this is, if it is one.
Ref<Player> heroOf(const Collider& collider);
/// The shown objects of that tag among the triggers in the sphere.
Table<Ref<Object>> triggersWithin(const Vec3& center, double radius, std::string_view tag);

/// An enemy's attack at the run's enemy level.
int enemyAttack(int attackBase, int attackAddWithLevel);
/// A skill's attack, from the hero's level and a share of the weapon.
int heroAttack(int attackBase, int attackAddWithLevel, float weaponAttackMultiple);

/// From the world pool; nothing for an empty template.
Ref<Object> spawn(const Template& what, const Vec3& position, const Quat& rotation = {}, Ref<Object> parent = nullptr);
void spawnAll(const Table<Template>& what, const Vec3& position, const Quat& rotation = {});
/// Shows each from its beginning, even one that is still showing.
void showAfresh(const Table<Ref<Object>>& effects);
/// For an object that scene data may leave out.
void setShown(const Ref<Object>& optional, bool isShown);
/// A floating number, unless the amount has more digits than fit.
void showDamage(int amount, bool isCrit, const Vec3& position);

/// The ground just below the point, or the point itself.
Vec3 groundBelow(const Vec3& point);
/// A random offset of up to that much on each axis.
Vec3 scatter(const Vec3& radii);

/// Counts a positive timer down by the frame time. True in the frame in which it runs out.
bool countDown(float& secondsLeft);

}  // namespace Combat
}  // namespace ember

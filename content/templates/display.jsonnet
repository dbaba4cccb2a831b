// The models that stand in the menus: heroes, the weapons and wings for their anchors, pets, and each weapon on show.
local fx = import 'kit/effects.libsonnet';
local heroes = import 'kit/figures/heroes.libsonnet';
local pets = import 'kit/figures/pets.libsonnet';
local wings = import 'kit/figures/wings.libsonnet';
local s = import 'kit/shapes.libsonnet';
local ui = import 'kit/ui.libsonnet';
local fighters = import 'tables/fighters.libsonnet';

local indices(list) = std.range(0, std.length(list) - 1);
local realTime = { components+: [{ class: 'ParticleIgnoreTimeScale' }] };
local silhouette(name) = { name: name, active: false, components: [{ class: 'SkinFlash', model: '..', color: '#0C1226D8' }] };

local hero(heroI, figure) = {
  scale: 116,
  rotation: [0, 158, 0],
  components: [
    figure.displayAnimator,
    { class: 'FindPos', WeaponPos: figure.grips, WingPos: figure.wingAnchor, BlackSkin: 'BodyShade' },
    { class: 'RoleWeaAndWing', RoleId: heroI },
  ],
  children: [figure.displaySkeleton, silhouette('BodyShade')],
};

local weapon(model) = {
  components: [s.mesh(model), { class: 'FindWeapon', WeaponBlack: 'Shade' }],
  children: [silhouette('Shade')],
};

local wing(name) = wings.pair(name, spread=66, layer='UI') {
  scale: 0.8,
  components+: [{ class: 'FindSub', BlackSkin: 'Shade' }],
  children+: [silhouette('Shade')],
};

local pet(figure) = {
  scale: 130,
  rotation: [0, 142, 0],
  components: [figure.displayAnimator],
  children: [figure.displayBody],
};

// A weapon that floats about the origin, flat to the player, with its name below.
local showpiece(heroI, weaponI) =
  // By line: the scale that fills the frame, and the height of the weapon's middle in its own units.
  local scale = [200, 132, 102][heroI], middle = [0.42, 0.72, 0.52][heroI];
  local held(name, side, tilt) = {
    name: name,
    position: [0, 0, 10 * side],
    rotation: [0, 0, tilt],
    scale: scale,
    children: [s.part('Blade', heroes[heroI].weaponModels[weaponI], [0, -middle, 0]) { rotation: [0, 90 * side, 0] }],
  };
  local float(height, turn) = { Float: { position: [0, height, 0], rotation: [0, turn, 0] } };
  {
    components: [{ class: 'Animator', isUnscaled: true, states: [{ name: 'Float', seconds: 4, loop: true, poses: [float(-4, -24), float(6, 24)] }] }],
    children: [
      { name: 'Float', children: if heroI == 0 then [held('Right', 1, 27), held('Left', -1, -27)] else [held('Weapon', 1, -14)] },
      ui.heading('Name', fighters.heroes[heroI].weapons[weaponI].name, 30) { at: [0, -222] },
    ],
  };

{ ['hero' + i]: hero(i, heroes[i]) for i in indices(heroes) }
+ { ['weapon%d_%d' % [h, w]]: weapon(heroes[h].weaponModels[w]) for h in indices(heroes) for w in indices(heroes[h].weaponModels) }
+ { ['showpiece%d_%d' % [h, w]]: showpiece(h, w) for h in indices(heroes) for w in indices(heroes[h].weaponModels) }
+ { [name + 'Wing']: wing(name) for name in wings.names }
+ { ['pet' + i]: pet(pets[i]) for i in indices(pets) }
+ {
  // Around a hero who gains a level, in the figure's units.
  levelUp: fx.group('LevelUp', [
    fx.tuned(fx.pillar('#C88A28', radius=0.75, height=2.8, seconds=0.7), { tint: '#FFC86055' }),
    fx.tuned(fx.aura(ui.gold, radius=0.8, rate=50), { looping: false, duration: 0.7, startSpeed: 3 }),
  ]) + realTime,
}

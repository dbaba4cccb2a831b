// The three heroes as figures, by hero index.
local states = import 'kit/figures/hero_states.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';

local weaponsInLine = 5;

local figure(heroI, hero) =
  local battleStates = states.battle(hero.moves);
  local weaponName(weaponI, grip) = grip + 'Weapon' + weaponI;
  local line = std.range(0, weaponsInLine - 1);
  {
    // The shared model of each weapon of the line.
    weaponModels: ['weapons/hero' + heroI + '_' + weaponI for weaponI in line],
    grips: hero.grips,
    wingAnchor: 'Back',

    // The battle figure, to be a child of the hero. It holds every weapon of its line, hidden.
    model: {
      name: 'Model',
      components: [rig.animator(hero.build, battleStates)],
      children: [rig.skeleton(hero.build, hero.armour, 'Player', {
        [grip]: [s.part(weaponName(i, grip), 'weapons/hero' + heroI + '_' + i) { layer: 'Player', active: false } for i in line]
        for grip in hero.grips
      })],
    },
    // For each weapon, the names of its objects in `model`.
    weapons: [[weaponName(i, grip) for grip in hero.grips] for i in line],
    attackCount: std.length(hero.moves.attacks),
    runAttackCount: std.length(hero.moves.runAttacks),
    // For each attack and skill state: its seconds, the share of them at which it lands, and the plane of its swing.
    timing: {
      [state.name]: { length: state.seconds, strike: state.strike, plane: state.plane }
      for state in battleStates
      if std.objectHasAll(state, 'strike')
    },

    // The figure for a menu's stand, with empty hands.
    displayAnimator: rig.animator(hero.build, states.display(hero.moves)) { isUnscaled: true },
    displaySkeleton: rig.skeleton(hero.build, hero.armour, 'UI'),
  };

[
  figure(0, import 'kit/figures/hero0.libsonnet'),
  figure(1, import 'kit/figures/hero1.libsonnet'),
  figure(2, import 'kit/figures/hero2.libsonnet'),
]

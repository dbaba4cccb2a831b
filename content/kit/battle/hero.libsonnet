// Puts a hero together from its figure, its row of tables/fighters and its way of fighting (hero0, hero1, hero2 here).
local k = import 'kit/battle/skill.libsonnet';
local fx = import 'kit/effects.libsonnet';
local figures = import 'kit/figures/heroes.libsonnet';
local s = import 'kit/shapes.libsonnet';
local fighters = import 'tables/fighters.libsonnet';

local runSpeed = 9;
local bodyHeight = 1.9;
local chest = [0, 1.15, 0];
// The animator's index of the skill in each slot.
local skillIs = [0, 1, 2, 5];
local hidden = { active: false };

// The light that a blade leaves, by the plane of its swing.
local bladeLight(plane, color, reach) = {
  Down: [fx.slash(color, reach, 110, -28)],
  Up: [fx.slash(color, reach, -40, 110)],
  Cross: [fx.slash(color, reach, 110, -30) { rotation: [0, 0, 25] }, fx.slash(color, reach * 0.85, -50, 80) { rotation: [0, 0, -25] }],
  Spin: [fx.whirl(color, reach, 0.26, 1)],
  Thrust: [fx.thrust(color, reach + 0.6, 0.8), fx.ring(color, 0.7, 0.2) { position: [0, 0, reach * 0.7], rotation: [0, 60, 0] }],
}[plane];

local spinning(name, shapes, turn, seconds) = s.part(name, shapes) {
  layer: 'Effect',
  components: [
    s.mesh(shapes) { blend: 'Additive', unlit: true, fog: 0 },
    { class: 'Animator', states: [{ name: 'Spin', seconds: seconds, loop: true, poses: [{ at: 0 }, { at: 1, ease: 'Linear', '.': turn }] }] },
  ],
};
local arcs(radius, width, color, count) =
  s.ring(radius - width, radius, color) { arc: [0, 300 / count], crescent: true, sides: 10, repeat: { count: count, turn: [360 / count, 0, 0] } };

local shield = hidden {
  name: 'Shield',
  position: [0, 1.2, 0],
  children: [
    spinning('Bubble', [s.ring(0.8, 1.25, '#2C8CF000') { top: '#2C8CF0A0' }, arcs(1.3, 0.09, '#DFF6FF', 3)], [360, 0, 0], 1.6),
  ],
};
local magnet = hidden {
  name: 'Magnet',
  position: [0, 1, 0],
  children: [fx.looped(fx.tuned(k.painted(fx.ring('#FF3C5A', 2, 0.7, 0.16)), { sizes: [1, 0.6, 0.2], colors: ['#FFFFFF00', '#FFFFFF', '#FFFFFF00'] }), 0.45)],
};
local awakening(color) = hidden {
  name: 'Awakening',
  children: [
    fx.aura(color, 0.6, 26),
    fx.glow(s.alpha(color, 0.45), 3.4) { position: chest },
    { name: 'Seal', position: [0, 0.06, 0], rotation: [0, 0, 90], children: [spinning('Arcs', [arcs(1.3, 0.25, color, 3)], [360, 0, 0], 0.8)] },
  ],
};

function(heroI, style)
  local figure = figures[heroI], row = fighters.heroes[heroI];
  local states(prefix, count) = [prefix + i for i in std.range(0, count - 1)];
  local chain = states('Attack', figure.attackCount), runChain = states('RunAttack', figure.runAttackCount);

  // `blow` is any fields of Player::AttackClass.
  local attack(state, blow) = {
    FireWithAima: figure.timing[state].strike,
    Distance: style.reach,
    KnifeLightTFs: [state + 'Light'],
    hitAC: style.hitSound,
  } + blow;
  // A little more reach, since whatever it is aimed at is closing in fast.
  local onTheMove = { attackMultiple: style.runAttackMultiple, Distance: style.reach + 0.6, minForceZ: 4, maxForceZ: 8 };

  local skillObject(slot) = hidden {
    local steps = style.skills[slot](figure.timing['Skill' + skillIs[slot]]),
    local indices = std.range(0, std.length(steps) - 1),
    name: 'Skill' + skillIs[slot],
    components: [{
      class: 'SkillParent',
      skillI: skillIs[slot],
      steps: [steps[i].step { Obj: 'Step' + i } for i in indices],
      // No skill halts a run.
      curIsControlMove: true,
      curControlMoveSpeed: 0.7 * runSpeed,
    }],
    children: [steps[i].object + hidden { name: 'Step' + i } for i in indices],
  };

  {
    layer: 'Player',
    tag: 'Player',
    components: [
      { class: 'Rigidbody', freezeX: true },
      { class: 'CapsuleCollider', center: [0, bodyHeight / 2, 0], radius: 0.4, height: bodyHeight },
      {
        class: 'Player',
        id: heroI,
        moveSpeed: runSpeed,
        jumpSpeed: 15,
        holdWallSpeed: -2,
        maxHpBase: row.maxHpBase,
        maxHpAddWithLevel: row.maxHpAddWithLevel,
        isUsuallyShowWeapon: true,
        weapons: [row.weapons[i] { name:: null, TFs: figure.weapons[i] } for i in std.range(0, std.length(row.weapons) - 1)],
        normalAttacks: [attack(chain[i], style.blows[i]) for i in std.range(0, figure.attackCount - 1)],
        runAttacks: [attack(state, onTheMove) for state in runChain],
        onRopeAttacks: [attack('AttackOnRope', onTheMove)],
        skills: [{ skillParent: 'Skill' + skillIs[slot], cd: row.skills[slot].cd } for slot in std.range(0, 3)],

        shadowTF: 'Shadow',
        spawnParentTF: 'Effects',
        wingsParentTF: figure.wingAnchor,
        wallRaycastPointTF: 'Knee',
        runTrailTF: 'RunTrail',
        magnetBuffEffectTF: 'Magnet',
        shieldBuffEffectTF: 'Shield',
        player0GainBuffEffectTF: 'Awakening',
        player0BottomEffectTF: 'Seal',
        attackEnemyEffectObjs: [style.spark],
        CoinEffectObj: '@hero_effects/coinGlint',
        DiamondEffectObj: '@hero_effects/diamondGlint',
        PropEffectObj: '@hero_effects/buffStart',
        propOverEffectObj: '@hero_effects/buffEnd',
        RecoverHpEffectObj: '@hero_effects/healing',
        ReviveEffectObj: '@hero_effects/revival',

        attackMissACs: [style.swingSound],
        jumpAC: 'hero/jump',
        airJumpAC: 'hero/double_jump',
        hurtAC: 'hero/hurt',
        deadAC: 'hero/death',
        reviveAC: 'hero/revive',
      },
    ],
    children: [
      figure.model,
      // Narrower than the body, so that it never takes a wall for the ground.
      { name: 'Sole', layer: 'Foot', components: [{ class: 'BoxCollider', isTrigger: true, size: [0.4, 0.3, 0.6] }] },
      { name: 'Knee', position: [0, 0.45, 0] },
      { name: 'Effects' },
      fx.shadow(0.8),
      {
        name: 'RunTrail',
        position: [0, 1.05, -0.3],
        children: [fx.trail(s.alpha(style.color, 0.5), 0.7, 0.22), fx.wake(style.color, 0.22, 16)],
      },
      shield,
      magnet,
      awakening(style.color),
    ] + [
      hidden { name: state + 'Light', position: chest, children: std.map(k.painted, bladeLight(figure.timing[state].plane, style.color, style.reach + 0.2)) }
      for state in chain + runChain + ['AttackOnRope']
    ] + [skillObject(slot) for slot in std.range(0, 3)],
  }

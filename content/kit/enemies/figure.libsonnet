// What the figures of all enemies share: their colours, their animator's states, and the mark that warns of an attack.
local fx = import 'kit/effects.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';

local ember = '#FF6A24';
local danger = '#F02818';
local heat = '#FFD070';

local warning = fx.group('Tell', [
  fx.flare('Mark', [
    s.extrude([[0, 0], [0.11, 0.46], [-0.11, 0.46]], 0.05, danger, [0, 0.1, 0]) { top: ember, glow: 1 },
    s.sphere(0.075, danger) { glow: 1, sides: 4 },
  ], 0.45, { blend: 'Alpha', sizes: [0.4, 1.3, 1, 1, 1] }),
  fx.flash(ember, 1.3, 0.3) { position: [0, 0.25, 0] },
]);

local state(name, when, clip) = clip { name: name, when: when };
local numbered(name, stateI, clips) =
  [state(name + i, { StateI: stateI, [name + 'I']: i }, clips[i]) for i in std.range(0, std.length(clips) - 1)];

local states(clips) =
  [state('Move', {}, clips.idle)]
  + (if 'walk' in clips then [
       state('Move', { StateI: 0, Forward: 1 }, clips.walk),
       state('Move', { StateI: 0, Forward: -1 }, clips.walk { poses: std.reverse(super.poses) }),
     ] else [])
  + (if 'dead' in clips then [state('Dead', { StateI: 1 }, clips.dead)] else [])
  + numbered('Attack', 2, std.get(clips, 'attacks', []))
  + numbered('Hurt', 3, std.get(clips, 'hurts', []))
  + numbered('Skill', 4, std.get(clips, 'skills', []))
  + (if 'born' in clips then [state('Born', { StateI: 5 }, clips.born)] else []);

local deathCry = { name: 'Cry', active: false, components: [{ class: 'SoundCue', clip: 'enemy/boss_death' }] };

// Shows the object `name` throughout the states whose names begin with one of `prefixes`.
local showing(animator, name, prefixes) = animator {
  states: [
    if [prefix for prefix in prefixes if std.startsWith(each.name, prefix)] != []
    then each { poses: [pose { [name]: { active: true } } for pose in each.poses] }
    else each
    for each in animator.states
  ],
};

{
  ember:: ember,
  heat:: heat,
  danger:: danger,
  soot:: '#24222E',
  iron:: '#4C5168',
  steel:: '#9098AE',
  bone:: '#D9CDB4',
  brass:: '#A8763A',
  lit:: { glow: 1 },
  both:: { mirror: true },

  // Light that is added turns white on a bright sky. Danger must stay red, so enemies' effects are painted on instead.
  painted(effect):: effect {
    [if 'components' in effect then 'components']: [
      if (c.class == 'ParticleSystem' || c.class == 'Trail') && !('blend' in c) then c { blend: 'Alpha' } else c
      for c in effect.components
    ],
    [if 'children' in effect then 'children']: std.map($.painted, effect.children),
  },
  flame(size):: fx.tuned(fx.flame(ember, size), { blend: 'Alpha', colors: [heat, ember + 'E0', '#C8281E00'] }),

  joint(name, shapes, position=[0, 0, 0], children=[]):: s.part(name, shapes, position, children) { layer: 'Enemy' },
  // The same limb on either side, as NAME + 'R' and NAME + 'L'. `position` is the right one's.
  pair(name, shapes, position, children=function(side) [])::
    [
      $.joint(name + side[0], shapes, [side[1] * position[0], position[1], position[2]], children(side[0]))
      for side in [['R', 1], ['L', -1]]
    ],

  // A figure to hand to kit/enemies/bodies. `clips` has `idle`, and any of `walk`, `dead`, `born` and the lists `attacks`,
  // `hurts` and `skills`. The warning mark appears at `crown`.
  model(clips, joints, crown, scale=1, animator={ class: 'Animator', states: states(clips) }):: {
    clips:: clips,
    name: 'Model',
    scale: scale,
    components: [showing(animator, 'Tell', ['Attack', 'Skill'])],
    children: joints + [warning { active: false, position: crown, scale: 1.25 / std.sqrt(scale) }],
  },
  humanoid(clips, build, armour, carried={}, scale=1, height=2.15)::
    $.model(clips, [rig.skeleton(build, armour, 'Enemy', carried)], [0, height, 0.1], scale, rig.animator(build, states(clips)))
    + $.turned(24),
  // Add it to a boss's figure.
  roaring:: { components: [showing(super.components[0], 'Cry', ['Dead'])] + super.components[1:], children+: [deathCry] },
  // Add it to a figure whose shoulders would hide it in profile.
  turned(degrees):: { components+: [{ class: 'QuarterTurn', degrees: degrees }] },


  // A component that keeps its object turning by these degrees a second.
  spinner(turning)::
    local seconds = 360 / std.foldl(std.max, std.map(std.abs, turning), 0);
    { class: 'Animator', states: [{ name: 'Spin', seconds: seconds, next: 'Spin', fade: 0, poses: [{ at: 0 }, { at: 1, '.': [angle * seconds for angle in turning], ease: 'Linear' }] }] },

  // Clips.

  loop(seconds, poses):: { seconds: seconds, loop: true, poses: poses },
  // `keys` are [second, pose]; the last one ends the clip.
  timed(keys)::
    local seconds = keys[std.length(keys) - 1][0];
    { seconds: seconds, poses: [key[1] { at: key[0] / seconds } for key in keys] },
  // Draws back from `rest`, lands `hit` at the second `lands`, and recovers.
  blow(rest, windUp, hit, lands, seconds)::
    $.timed([[0, rest], [lands * 0.55, windUp], [lands - 0.1, windUp], [lands, hit { ease: 'InQuad' }], [(lands + seconds) / 2, hit], [seconds, rest]])
    { strike:: lands / seconds },

  // For figures whose top joint is 'Body'.

  flinches(seconds=0.35, angle=18):: [
    $.timed([[0, { Body: { position: [0, 0, -0.15], rotation: [-tilt, 0, 0] } }], [seconds, {}]]) { fade: 0.03 }
    for tilt in [angle, angle * 2]
  ],
  // Ends on its back, `drop` lower.
  keelOver(drop, limbs={}, seconds=0.7):: $.timed([
    [0, {}],
    [seconds * 0.3, limbs { Body: { position: [0, 0.35, -0.3], rotation: [-30, 0, 80] }, ease: 'OutQuad' }],
    [seconds * 0.65, limbs { Body: { position: [0, -drop, -0.5], rotation: [0, 0, 170] }, ease: 'InQuad' }],
    [seconds, limbs { Body: { position: [0, -drop, -0.5], rotation: [0, 0, 180] } }],
  ]) { fade: 0.03 },
  tumble(seconds=0.45):: $.timed([[0, {}], [seconds, { Body: { rotation: [-300, 0, 60], scale: 0.8 } }]]) { fade: 0.03 },
  // Wings stand up at rest; this lowers both by `angle`.
  wings(angle):: { WingR: [0, 0, -angle], WingL: [0, 0, angle] },
}

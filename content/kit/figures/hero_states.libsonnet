// The states of a hero's animator, in battle and on a menu's stand, made from that hero's `moves`.
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';

local legs = m.legs;
local state = rig.state;

// The values of the parameter StateI, which are those of Player::StateType.
local stateI = {
  Move: 0,
  Jump: 1,
  HoldWall: 2,
  Roll: 3,
  Hurt: 4,
  Dead: 5,
  Attack: 6,
  Skill: 7,
  Celebrate: 8,
  Bump: 9,
  RunAttack: 10,
  FlyModePre: 11,
  FlyMode: 12,
  OnRope: 13,
  AttackOnRope: 14,
  Win: 15,
  RollLoop: 16,
  AttackStart: 17,
  GameStart: 18,
};
local plain(name, clip) = state(name, { StateI: stateI[name] }, clip);
local chain(name, attacks) =
  [state(name + i, { StateI: stateI[name], [name + 'I']: i }, attacks[i]) for i in std.range(0, std.length(attacks) - 1)];
local loop(seconds, poses) = { seconds: seconds, loop: true, poses: poses };

local hanging = {
  rise: 0.02,
  shift: 0,
  lean: -6,
  twist: 20,
  armL: [172, 4, 265, -6],
  footR: [0.14, 0.1, 35],
  footL: [0.4, 0.3, 20],
  wind: 70,
};
local onRope(moves) =
  local pose = moves.carry(0) + hanging;
  loop(0.5, [pose { flutter: 18 }, pose { footR: [0.02, 0.08, 45], footL: [0.32, 0.34, 30], wind: 84, flutter: -14 }]);
local ropeAttack(moves) =
  local cut = moves.runAttacks[0];
  cut { poses: [pose + hanging for pose in cut.poses] };

local holdWall(moves) =
  local pose = moves.carry(0) { airborne: true, rise: 0, lean: -4, twist: 30, nod: -20, armL: [125, 35, 200], footL: [0.34, 0.46, -60], footR: [0.26, 0.1, -40] };
  loop(0.3, [pose { wind: 45, flutter: 25 }, pose { rise: -0.02, wind: 58, flutter: 5 }]);

local bump(moves) =
  local charge = moves.carry(1) + legs.lungeL { lean: 34, twist: 60, armL: [50, 110, 200] };
  { seconds: 0.45, fade: 0.04, poses: [charge { at: 0 }, charge { at: 0.45, lean: -10, shift: -0.1, nod: -15 }, moves.carry(0) + legs.coiled { at: 1 }] };

local corkscrew(moves) =
  local pose = moves.carry(0) + legs.dangle { rise: 0, lean: -4, twist: 0, armL: [170, 5, 180], wind: 30 };
  loop(0.4, [pose { at: 0 }, pose { at: 1, spin: 360, ease: 'Linear' }]);

local flying(moves) =
  local pose = moves.carry(0) + legs.dangle { flip: 62, lean: 0, nod: -45, armL: [160, 5, 170], wind: 15 };
  loop(0.9, [pose { rise: 0, flutter: 14 }, pose { rise: 0.08, flutter: -8 }]);

// Stands on guard, as an opening dialogue finds it, then brandishes its weapon and crouches for the run.
local gameStart(moves) =
  local set = moves.carry(0) + legs.squat { lean: 42, nod: -10, wind: 45 };
  {
    seconds: 1.1,
    fade: 0,
    poses: [
      moves.guard { at: 0 },
      moves.challenge { at: 0.25, wind: 50, flutter: 25, ease: 'OutBack' },
      moves.challenge { at: 0.55, wind: 30, flutter: -10 },
      set { at: 0.8 },
      set { at: 1, shift: -0.1 },
    ],
  };

// Gathers itself, springs into `pose` and holds it.
local flourish(rest, pose, seconds, spin=0) = {
  seconds: seconds,
  poses: [
    rest { at: 0 },
    rest + legs.coiled { at: 0.2 / seconds, rise: -0.24, lean: 22, spin: spin / 2 },
    pose { at: 0.45 / seconds, spin: spin, wind: 50, flutter: 25, ease: 'OutBack' },
    pose { at: 0.55, spin: spin, wind: 22, flutter: -10 },
    pose { at: 1 - 0.25 / seconds, spin: spin, wind: 30, flutter: 10 },
    rest { at: 1 },
  ],
};
local towardCamera = 55;

{
  battle(moves):: [
    state('Move', {}, m.idle(moves.guard)),
    state('Run', { StateI: stateI.Move, Forward: 1 }, m.run(moves.carry, moves.strideSeconds)),
    plain('Jump', m.jump(moves.carry)),
    plain('HoldWall', holdWall(moves)),
    plain('Roll', m.somersault(moves.carry)),
    plain('Hurt', m.hurt(moves.guard)),
    plain('Dead', m.fall(moves.guard)),
    plain('Celebrate', flourish(moves.guard, moves.triumph, 1.4, towardCamera) { loop: true }),
    plain('Bump', bump(moves)),
    plain('FlyModePre', m.jump(moves.carry)),
    plain('FlyMode', flying(moves)),
    plain('OnRope', onRope(moves)),
    plain('AttackOnRope', ropeAttack(moves)),
    plain('Win', flourish(moves.guard, moves.triumph, 2.4, towardCamera)),
    plain('RollLoop', m.somersault(moves.carry, 0.36) { loop: true }),
    state('RollLoop', { StateI: stateI.RollLoop, RollLoopI: 1 }, corkscrew(moves)),
    plain('AttackStart', flourish(moves.guard, moves.challenge, 1.1)),
    plain('GameStart', gameStart(moves)),
  ] + chain('Attack', moves.attacks) + chain('RunAttack', moves.runAttacks) + [
    state(name, { StateI: stateI.Skill, SkillI: std.parseInt(name[5:]) }, moves.skills[name])
    for name in std.objectFields(moves.skills)
  ],

  // The triggers "1" to "4" play a show piece, and StateI 1 lifts the hero into the air to show off its wings.
  display(moves)::
    local hover = moves.atEase + legs.dangle { wind: 24 };
    local showPieces = [
      moves.attacks[0] { seconds: 2 * super.seconds },
      moves.attacks[std.length(moves.attacks) - 1] { seconds: 1.5 * super.seconds },
      flourish(moves.atEase, moves.triumph, 1.6),
      flourish(moves.atEase, moves.challenge, 1.4),
    ];
    [
      state('Idle', {}, m.idle(moves.atEase, 2.4) { fade: 0.25 }),
      state('Hover', { StateI: 1 }, loop(2, [hover { rise: 0.12 }, hover { rise: 0.22, wind: 14, flutter: 12 }])),
    ] + [state('Show' + i, { [std.toString(i)]: true }, showPieces[i - 1] { next: 'Idle' }) for i in std.range(1, 4)],
}

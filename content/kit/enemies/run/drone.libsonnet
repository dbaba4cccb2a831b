// An eye on a rotor. It holds its distance and shoots, comes within reach for a while, and climbs away.
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').drone;

local joints = [f.joint('Body', [
  s.sphere(0.44, f.iron) { top: '#7A849E' },
  s.cylinder(0.31, 0.26, f.soot, [0, 0, 0.32]) { turn: [90, 0, 0] },
  s.sphere(0.22, f.ember, [0, 0, 0.44]) { sides: 6, top: f.heat } + f.lit,
  s.cylinder(0.16, 0.94, f.brass) { turn: [0, 0, 90], sides: 6 },
  s.extrude([[-0.3, 0.15], [-0.9, 0.42], [-0.72, 0], [-0.9, -0.3], [-0.3, -0.15]], 0.06, f.soot),
  s.cylinder(0.05, 0.3, f.brass, [0, 0.55, 0]) { sides: 4 },
], children=[f.joint('Rotor', [s.box([0.14, 0.04, 0.8], f.steel, [0, 0, 0.42]) { repeat: { count: 3, turn: [0, 120, 0] } }], [0, 0.7, 0]) {
  components+: [f.spinner([0, 1100, 0])],
}])];
local aimed(recoil) = { Body: { position: [0, 0, -recoil], rotation: [16, 0, 0] } };
local clips = {
  idle: f.loop(1.2, [{}, { Body: { position: [0, 0.15, 0] } }]),
  skills: [f.timed([[0, {}], [0.5, aimed(0)], [0.56, aimed(0.3)], [0.85, {}]])],
  dead: f.tumble(),
};

local holding(distance, seconds, speedY=0) = { isKeepPlayerDistanceZ: true, keepPlayerDistanceZ: distance, speedZ: 6, speedY: speedY, duration: seconds };

{
  drone: bodies.runner(
    kind,
    f.model(clips, joints, [0, 1, 0.2]),
    [0.6, 1.2],
    null,
    { skillCd: 1.7 },
    skills=[bodies.skill([cues.shoot(0.5, '@enemies/run/eyeBolt', [0, -0.1, 0.6], [-14])])],
    flies=true,
    touch=0,
    seconds=9.5
  ) { components+: [{ class: 'EnemyMoveState', moveStages: [holding(7, 4), holding(1.9, 1, -0.8), holding(1.9, 3), { speedY: 6 }] }] },
  eyeBolt: shots.bullet([shots.fireball(0.24)], kind.power(), speed=6.5, radius=0.2, seconds=1.7, sound='enemy/laser') + shots.paced,
}

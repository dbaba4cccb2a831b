// A harmless paper lantern, full of coins.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').lantern;

local gold = '#F4BE42';
local joints = [f.joint('Body', [
  s.lathe([[0.2, -0.42], [0.46, -0.24], [0.53, 0], [0.46, 0.24], [0.2, 0.42]], '#E03A28') { top: '#FF8A3C', glow: 0.7, sides: 10 },
  s.cylinder(0.24, 0.1, gold, [0, -0.44, 0]) { repeat: { count: 2, step: [0, 0.88, 0] } },
  s.cylinder(0.22, 1.08, gold) { turn: [0, 0, 90], glow: 0.6, sides: 10 },
  s.box([1.1, 0.13, 0.13], '#A02820'),
  s.cone(0.09, 0.45, gold, [0, -0.72, 0]) { sides: 5 },
]), fx.glow('#FFB04070', 2.6)];
local clips = {
  idle: f.loop(1.6, [{ Body: [-8, 0, 0] }, { Body: { position: [0, 0.2, 0], rotation: [8, 0, 0] } }]),
  dead: f.timed([[0, {}], [0.12, { Body: { scale: 1.4 } }]]),
};

{
  lantern: bodies.runner(
    kind,
    f.model(clips, joints, [0, 0.6, 0]),
    [0.6, 1.2],
    bodies.steady([0, 0, 2]),
    { deadEffect: { Obj: '@enemies/run/lanternBurst', AC: 'prop/crate', Num: 1 }, deadIgnoreForceType: 'IgnoreV3' },
    flies=true,
    touch=0,
    seconds=9
  ),
  lanternBurst: shots.effect([fx.burst(gold, 1.6), fx.debris('#E03A28')]),
}

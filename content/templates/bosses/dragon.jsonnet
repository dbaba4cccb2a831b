// The last boss, for a level to `copy`, and what it throws.
local fx = import 'kit/effects.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').dragon;

local meteor = [s.sphere(0.55, f.ember) { top: f.heat, rough: 0.12, sides: 6 } + f.lit, s.cone(0.45, 2.2, f.danger, [0, 1.3, 0]) { top: f.heat, sides: 5 } + f.lit];

{
  placed: import 'kit/enemies/dragon.libsonnet',
  dragonFire: shots.bullet([shots.fireball(0.42), fx.wake(f.ember, 0.8)], kind.power(0.8), speed=8, radius=0.4, seconds=2.6, sound='skill/fire'),
  meteor: shots.strike([fx.explosion(f.ember, 1.6)], kind.power(0.8), 1, 1, omen=[shots.falling(meteor, 1)]),
  skyBolt: shots.strike([fx.lightning(f.heat, 10), fx.shockwave(f.heat, 1.3)], kind.power(0.8), 0.8, 0.9, 'skill/thunder'),
  clawWave: shots.wave(kind.power(0.7), speed=8, seconds=1.6),
}

// What all enemies leave behind them.
local fx = import 'kit/effects.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';

{
  enemyHurt: shots.effect([fx.debris(f.iron, 3, 0.14, 7)], 0.8) { components+: [{ class: 'SoundCue', clip: 'enemy/hurt' }] },
  enemyDeath: shots.effect([fx.smoke('#3A3440', 7, 1.3), fx.flash(f.ember, 3, 0.25), fx.sparks(f.ember, 14), fx.debris(f.soot, 6)]),
  bossDeath: shots.effect([fx.explosion(f.ember, 2.2), fx.debris(f.soot, 8, 0.4, 12)]),
  shotEnd: shots.effect([fx.hit(f.ember, 0.7)], 0.5),
}

// What pickups, buffs and revival show on any hero.
local k = import 'kit/battle/skill.libsonnet';
local fx = import 'kit/effects.libsonnet';

local gold = '#FFD25A', green = '#74E860', blue = '#5CC8FF';
local glint(color) = k.passing([fx.star(color, 1.1, 0.2) { position: [0, 0.1, 0.4] }, fx.sparks(color, 4, 7, 0.14, 0.25)], 0.3);

{
  coinGlint: glint(gold),
  diamondGlint: glint(blue),
  buffStart: k.passing([fx.burst(gold, 2)], 0.6),
  buffEnd: k.passing([fx.ring('#FFFFFFA0', 1.8), fx.sparks(blue, 14, 9)], 0.5),
  healing: k.passing([
    fx.tuned(fx.pillar(green, 0.9, 3.4, 0.7), { tint: '#FFFFFF50' }),
    fx.shockwave(green, 1.8, 0.5),
    fx.tuned(fx.aura(green, 0.8, 40), { looping: false, duration: 0.5 }),
  ], 1.4),
  revival: k.passing([
    { position: [0, -0.95, 0], children: [fx.tuned(fx.pillar(gold, 1.1, 8, 0.8), { tint: '#FFC85A48' }), fx.shockwave(gold, 4, 0.6)] },
    k.painted(fx.ring(gold, 2.6, 0.4, 0.12)),
    fx.sparks(gold, 24, 20, 0.22, 0.6),
  ], 0.9),
  pickupBlast: k.passing([fx.explosion(radius=1.6) { position: [0, 0.8, 0] }], 0.9),
}

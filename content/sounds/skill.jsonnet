local m = import 'kit/score.libsonnet';
local s = import 'kit/sound.libsonnet';

local cut(at) = s.whoosh(5600, 1700, 0.14, at=at) + s.metal(2600 + at * 900, 0.14, -13, at + 0.04);
local shards(at=0) = s.chime([3520, 4699, 2960, 4186, 5274, 3322], 0.035, 0.25, -7, at) + s.crack(5200, -2, at, 0.2);
local thunder(length, at=0) = s.spark(0.35, at=at) + s.crack(3000, 0, at, 0.15) + s.blast(length, -1, at + 0.04);
// The chord under each hero's last skill.
local glory(chord, at) = m.phrase(m.orchestraHit, chord + '2', gain=-3, at=at) + m.phrase(m.choir, chord + '6', gain=-7, at=at);

{
  // 沧澜: quick steel and water.
  hero0_0: s.sound(s.firm, s.each([0, 0.09, 0.18, 0.3], cut), s.room),
  hero0_1: s.sound(s.firm, s.whoosh(300, 3600, 0.7) + s.noise('pink', 0.9, 'bandpass 1500 1q tremolo 9 85', -2, attack=0.2) + cut(0.5), s.room),
  hero0_2: s.sound(s.loud, s.riser(330, 1320, 0.3, -6) + cut(0.24) + shards(0.32) + s.thump(180, 0.3, at=0.32), s.hall),
  hero0_3: s.sound(
    s.loud,
    s.whoosh(200, 2600, 0.7) + s.each([0.45, 0.55, 0.65, 0.75], cut) + s.blast(1, at=0.9) + shards(0.9) + glory('[EBe]', 0.9),
    s.hall
  ),

  // 赤霄: weight and fire.
  hero1_0: s.sound(s.loud, s.whoosh(300, 1500, 0.3, -3) + s.blast(0.9, at=0.28) + s.metal(330, 0.6, -8, 0.28), s.room),
  hero1_1: s.sound(s.loud, s.whoosh(1600, 220, 0.4) + s.flame(0.7, -1, 0.1) + s.thump(140, 0.25, -2, 0.22), s.room),
  hero1_2: s.sound(s.loud, s.flame(1.3) + s.each([0, 0.26, 0.52, 0.78], function(at) s.whoosh(1300, 300, 0.3, -1, at)), s.room),
  hero1_3: s.sound(s.loud, s.riser(70, 330, 0.8, -3) + s.flame(1.9, -4) + s.blast(1.6, at=0.8) + glory('[CGc]', 0.8), s.hall),

  // 玄霆: lightning.
  hero2_0: s.sound(s.firm, s.whoosh(800, 4500, 0.2) + s.zap(3000, 400, 0.25, -2, 0.08) + s.spark(0.4, -2, 0.1), s.room),
  hero2_1: s.sound(s.firm, s.each([0, 0.16, 0.32, 0.48], function(at) s.spark(0.2, at=at) + s.zap(1200 + at * 2500, 300, 0.14, -3, at)), s.room),
  hero2_2: s.sound(s.loud, s.riser(200, 1600, 0.3, -7) + thunder(1.1, 0.28), s.hall),
  hero2_3: s.sound(s.loud, s.riser(110, 1760, 0.6, -5) + thunder(0.5, 0.55) + thunder(1.6, 0.9) + glory('[DAd]', 0.9), s.hall),

  // For anyone's use.
  fire: s.sound(s.firm, s.flame(0.7) + s.whoosh(350, 1400, 0.3, -3)),
  ice: s.sound(s.firm, shards() + s.thump(240, 0.1, -6), s.room),
  thunder: s.sound(s.loud, thunder(1.2), s.hall),
  wind: s.sound(s.firm, s.whoosh(300, 1800, 0.7) + s.whoosh(2000, 500, 0.7, -2, 0.35), s.room),
  explosion: s.sound(s.loud, s.blast(1), s.room),
  charge: s.sound(s.soft, s.riser(120, 960, 0.8), s.room),
}

local s = import 'kit/sound.libsonnet';

// Darker and duller than the hero's, so that the ear tells the two sides apart.
{
  swing: s.sound(s.soft, s.whoosh(1700, 480, 0.24)),
  shoot: s.sound(s.soft, s.zap(900, 230, 0.18) + s.crack(1400, -6, length=0.04)),
  cast: s.sound(s.soft, s.riser(140, 420, 0.4) + s.flame(0.45, -7), s.room),
  laser: s.sound(
    s.firm,
    s.zap(2600, 300, 0.2, -2)
    + s.tone('sawtooth', [233, 208], 0.9, snap=0, shape='tremolo 55 60 phaser 0.6 0.7 3 0.6 1.8 -t lowpass 3800')
  ),
  hurt: s.sound(s.soft, s.thump(200, 0.09, -2) + s.growl([190, 130], 0.16)),
  death: s.sound(s.firm, s.growl([170, 60], 0.35, -3) + s.blast(0.35) + s.metal(870, 0.16, -13, at=0.16)),
  spawn: s.sound(s.soft, s.whoosh(250, 1500, 0.4) + s.tone('sine', [90, 260], 0.42, -3, attack=0.25, shape='tremolo 26 70'), s.room),
  roar: s.sound(s.loud, s.growl([105, 62], 1.3, rasp=27) + s.growl([158, 88], 1.15, -4, 0.05, rasp=41) + s.thump(90, 0.7, -5), s.hall),
  stomp: s.sound(s.loud, s.thump(105, 0.45) + s.noise('brown', 0.6, 'highpass 35 lowpass 600 tremolo 21 60', -2) + s.crack(700, -6), s.room),
  boss_death: s.sound(
    s.loud,
    s.growl([130, 40], 1.5, -5, rasp=22) + s.each([0, 0.28, 0.5, 0.78], function(at) s.blast(0.4, -5, at)) + s.blast(1.7, at=1.1),
    s.hall
  ),
}

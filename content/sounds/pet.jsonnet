local s = import 'kit/sound.libsonnet';

// A call that rises to `top` and falls back.
local yip(low, top, length, at, wave='triangle') =
  s.tone(wave, [low, top], length * 0.5, at=at, attack=length * 0.15, snap=0)
  + s.tone(wave, [top, low], length * 0.7, at=at + length * 0.3, attack=length * 0.15, snap=0);

{
  fox: s.sound(s.firm, yip(620, 1150, 0.13, 0) + yip(700, 1400, 0.3, 0.17) + s.flame(0.5, -13), s.room),
  tortoise: s.sound(s.firm, s.growl([98, 131], 0.6, rasp=9) + s.metal(392, 0.6, -7, at=0.3), s.room),
  sparrow: s.sound(s.soft, s.each([0, 0.1, 0.2], function(at) yip(2300, 3500, 0.07, at, 'sine')) + yip(2600, 4100, 0.2, 0.33, 'sine'), s.room),
  marten: s.sound(s.soft, s.each([0, 0.07, 0.14, 0.21, 0.28], function(at) yip(1000 + at * 1200, 1700 + at * 1200, 0.06, at)), s.room),
  carp: s.sound(
    s.firm,
    s.each([0, 0.11, 0.19, 0.3], function(at) s.tone('sine', [300 + at * 900, 900 + at * 2200], 0.1, at=at))
    + s.noise('white', 0.4, 'bandpass 2600 1q tremolo 18 60', -10, 0.28),
    s.room
  ),
  shot: s.sound(s.faint, s.tone('triangle', [1700, 800], 0.1) + s.bell(2637, 0.1, -9)),
}

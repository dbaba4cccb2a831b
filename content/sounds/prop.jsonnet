local s = import 'kit/sound.libsonnet';

local knock(hertz, gain, at) = s.noise('white', 0.09, 'bandpass ' + hertz + ' 7q', gain, at);

{
  crate: s.sound(s.firm, s.crack(1300, length=0.14) + s.thump(190, 0.12, -2) + knock(620, -3, 0.07) + knock(880, -6, 0.15) + knock(510, -9, 0.24)),
  spring: s.sound(s.firm, s.tone('triangle', [150, 620], 0.42, shape='tremolo 27 75') + s.thump(170, 0.08, -3)),
  crumble: s.sound(
    s.firm,
    s.noise('brown', 0.8, 'highpass 50 lowpass 900 tremolo 15 80', snap=1)
    + s.each([0, 0.09, 0.22, 0.31, 0.47], function(at) knock(900 - at * 900, -3 - at * 14, at))
  ),
}

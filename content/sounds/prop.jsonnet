local s = import 'kit/sound.libsonnet';

local knock(hertz, gain, at) = s.noise('white', 0.09, 'bandpass ' + hertz + ' 7q', gain, at);

{
  crate: s.sound(s.firm, s.crack(1300, length=0.14) + s.thump(190, 0.12, -2) + knock(620, -3, 0.07) + knock(880, -6, 0.15) + knock(510, -9, 0.24)),
  spring: s.sound(s.firm, s.tone('triangle', [150, 620], 0.42, shape='tremolo 27 75') + s.thump(170, 0.08, -3)),
  portal: s.sound(s.firm, s.riser(180, 1100, 0.6, -2) + s.whoosh(400, 5000, 0.8) + s.chime([1319, 1760, 2637], 0.07, 0.6, -4, 0.55), s.hall),
  gate: s.sound(
    s.firm,
    s.noise('pink', 0.5, 'bandpass 480 2q tremolo 24 85', -4, attack=0.1, snap=0) + s.thump(120, 0.3, at=0.42) + s.metal(260, 0.6, -5, 0.42),
    s.room
  ),
  rope: s.sound(s.soft, s.metal(1500, 0.1, -3) + s.tone('sawtooth', [310, 560], 0.5, -3, attack=0.08, shape='tremolo 44 70 bandpass 1700 1.5q')),
  spikes: s.sound(s.firm, s.whoosh(2500, 7000, 0.1) + s.metal(2350, 0.3, -3, at=0.06) + s.thump(230, 0.07, -5, 0.06)),
  crumble: s.sound(
    s.firm,
    s.noise('brown', 0.8, 'highpass 50 lowpass 900 tremolo 15 80', snap=1)
    + s.each([0, 0.09, 0.22, 0.31, 0.47], function(at) knock(900 - at * 900, -3 - at * 14, at))
  ),
  fall: s.sound(s.soft, s.tone('sine', [1100, 220], 0.75, attack=0.05, snap=0) + s.whoosh(2200, 300, 0.8, -4)),
}

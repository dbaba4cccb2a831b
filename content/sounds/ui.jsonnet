local m = import 'kit/score.libsonnet';
local s = import 'kit/sound.libsonnet';

{
  click: s.sound(s.soft, s.tone('sine', [1250, 820], 0.07) + s.crack(3200, -11, length=0.02)),
  select: s.sound(s.soft, s.tone('triangle', 988, 0.06) + s.bell(1480, 0.16, at=0.035)),
  confirm: s.sound(s.soft, s.chime([784, 1175, 1568], gap=0.045, length=0.25) + s.thump(260, 0.07, -6), s.room),
  back: s.sound(s.soft, s.tone('triangle', 784, 0.08) + s.tone('triangle', 523, 0.14, at=0.055)),
  star: s.sound(s.firm, s.thump(220, 0.12, -3) + s.chime([1568, 2093, 3136], gap=0.03, length=0.55), s.room),

  upgrade: s.sound(
    s.firm,
    s.riser(220, 880, 0.28, -9) + m.phrase(m.harp, 'C/E/G/c/e/g/', 240)
    + m.phrase(m.glockenspiel, "[gc'e']3", at=0.36, gain=-1) + s.thump(170, 0.18, -5, at=0.36),
    s.hall
  ),
  chest: s.sound(
    s.firm,
    s.tone('sawtooth', [70, 150], 0.3, -6, attack=0.08, shape='tremolo 38 95 bandpass 700 2q') + s.thump(150, 0.16, at=0.28)
    + s.chime([2093, 2794, 2349, 3136, 2637, 3520, 2794, 4186], gap=0.07, gain=-7, at=0.38)
    + m.phrase(m.harp, "F/A/c/f/a/c'3", 220, gain=-2, at=0.3),
    s.hall
  ),

  start: s.sound(s.loud, m.phrase(m.taiko, 'C,C,G,2', 220) + m.phrase(m.brass, '[EB][EB][Be]4', 220, -2) + s.metal(330, 1.1, -10, 0.27), s.hall),
  warning: s.sound(
    s.firm,
    s.each([0, 0.5, 1], function(at) s.tone('sawtooth', [370, 523], 0.42, 0, at, 0.12, 0, 'lowpass 2000') + s.thump(110, 0.3, -1, at)),
    s.room
  ),
  win: s.sound(
    s.loud,
    m.phrase(m.trumpet, 'G/A/c d e2 d/e/ g6', 150)
    + m.phrase(m.brass, 'z [CEG]2 [CFA]2 [DGB] [EGc]6', 150, -3)
    + m.phrase(m.timpani, 'z C,2 F,2 G,/G,/ C,4', 150, -3)
    + m.phrase(m.glockenspiel, "z6 c/e/g/c'/e'3", 150, -8),
    s.hall
  ),
}

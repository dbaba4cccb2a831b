local s = import 'kit/sound.libsonnet';

{
  coin: s.sound(s.faint, s.metal(1760, 0.07, -3) + s.bell(2637, 0.22, at=0.04)),
  diamond: s.sound(s.soft, s.chime([2349, 3136, 3951, 4699], gap=0.035), s.room),
  heal: s.sound(s.soft, s.chime([523, 659, 784, 1047], 0.07, 0.5) + s.tone('sine', [262, 523], 0.45, -5, attack=0.15), s.room),
  power: s.sound(s.firm, s.riser(200, 800, 0.22) + s.chime([1175, 1760], 0.06, 0.4, at=0.19) + s.thump(200, 0.14, -3, 0.19), s.room),
}

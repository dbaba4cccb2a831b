local s = import 'kit/sound.libsonnet';

{
  swing_light: s.sound(s.soft, s.whoosh(5200, 1500, 0.17) + s.metal(3300, 0.12, -20, at=0.03)),
  swing_heavy: s.sound(s.firm, s.whoosh(1500, 240, 0.38) + s.tone('sine', [130, 70], 0.3, -9, attack=0.12)),
  swing_glaive: s.sound(s.soft, s.whoosh(700, 3200, 0.26) + s.spark(0.16, -14, at=0.08)),

  hit_light: s.sound(s.firm, s.crack(3400) + s.thump(260, 0.09, -3) + s.metal(2100, 0.14, -11)),
  hit_heavy: s.sound(s.loud, s.crack(1500, -1, length=0.11) + s.thump(160, 0.24) + s.metal(640, 0.3, -11)),
  hit_shock: s.sound(s.firm, s.crack(2600) + s.thump(210, 0.12, -2) + s.spark(0.22, -4)),
  slam: s.sound(s.loud, s.blast(0.6) + s.metal(410, 0.45, -10), s.room),

  jump: s.sound(s.soft, s.tone('triangle', [240, 560], 0.15, -3) + s.whoosh(500, 1900, 0.16)),
  double_jump: s.sound(s.soft, s.tone('triangle', [400, 1050], 0.17, -3) + s.whoosh(1000, 4200, 0.22) + s.bell(2093, 0.2, -14, 0.07)),

  hurt: s.sound(s.firm, s.crack(1100, -2) + s.thump(190, 0.14) + s.tone('square', [440, 210], 0.2, -8, shape='lowpass 1700')),
  death: s.sound(
    s.loud,
    s.blast(0.5, -2) + s.tone('sawtooth', [520, 60], 1.1, -6, shape='lowpass 1500 tremolo 11 60') + s.metal(300, 0.5, -7, at=0.55),
    s.hall
  ),
  revive: s.sound(s.firm, s.riser(160, 660, 0.5, -3) + s.chime([659, 880, 1109, 1319, 1760], 0.06, 0.8, at=0.4) + s.flame(0.8, -8), s.hall),
  shield: s.sound(s.firm, s.tone('sine', [180, 440], 0.5, attack=0.06, shape='tremolo 19 55') + s.metal(1320, 0.6, -5, at=0.08), s.room),
}

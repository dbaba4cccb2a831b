local m = import 'kit/score.libsonnet';
local s = import 'kit/sound.libsonnet';

// Nobody speaks: each character has an instrument and a few notes of their own.
local motif(lead, notes, under, bass, tempo) =
  s.sound(s.firm, m.phrase(lead, notes, tempo) + m.phrase(under, bass, tempo, gain=-4), s.hall);

local canglan(notes, bass) = motif(m.flute, notes, m.koto, bass, 176);
local chixiao(notes, bass) = motif(m.horn, notes, m.taiko, bass, 138);
local xuanting(notes, bass) = motif(m.dulcimer, notes, m.choir, bass, 156);

{
  hero0_select: canglan('e/g/a b3', 'E/B/e4'),
  hero0_start: canglan("b/a/b/d'/ e'3", 'EB [EBe]3'),

  hero1_select: chixiao('C G3', 'C, C,2'),
  hero1_start: chixiao('G/G/G c3', 'C,/C,/C, G,2'),

  hero2_select: xuanting('d/a/^g a3', '[DA]4'),
  hero2_start: xuanting("a/f/d/a/ d'3", '[DFA]5'),

  shop: s.sound(s.soft, m.phrase(m.celesta, "e/g/c' a/g2", 170) + m.phrase(m.pizzicato, 'CG Fc', 170, -4), s.room),
}

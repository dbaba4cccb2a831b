local s = import 'kit/score.libsonnet';

// Evens out the peaks, so that the music keeps one level under the effects.
local glue = 'highpass 35 compand 0.005,0.2 6:-70,-70,-30,-30,-15,-23 0 -30';

{
  // Wistful and unhurried: a flute over the zither, answered by the strings.
  menu:
    local piece = s.piece(tempo=88, key='Dm', bars=24);
    local verse = s.chords('Dm Bb F C Dm Bb Gm Am');
    local answer = s.chords('Dm Bb F C Bb C Dm Dm');
    local bridge = s.chords('Bb C Am Dm Gm Am Bb C');
    local all = verse + answer + bridge;
    local verseTune = 'A3c d4|f2dc d4|c3A F2Ac|G6 z2|A3c d2fg|a2gf d4|g3f d2cd|A6 z2|';
    local answerTune = "A3c d4|f2dc d2fg|a3c' a2gf|g6 fg|f3d c2df|g3a g2ec|d8-|d4 z4|";
    local bridgeTune = "d2f2 f2gf|e3g g4|a2c'2 a2ge|f3e d4|d2g2 g2ab|a3g e2c2|d3f g2f2|e4 c2G2|";
    piece.mix(
      piece.part(s.flute, verseTune + answerTune + s.rest(4) + 'B8|c8|d8|c6 z2|', gain=-3, pan=0.1)
      + piece.part(s.strings, s.rest(16) + bridgeTune, gain=-3, pan=-0.15)
      + piece.part(s.koto, s.follow(all, 'RVOW UWOV', octave=1), gain=-5, pan=-0.45)
      + piece.part(s.celesta, s.rest(8) + s.follow(answer + bridge, 'z4 zWUO', octave=3), gain=-15, pan=0.6)
      + piece.part(s.slowStrings, s.follow(all, '[VOU]8', octave=1), gain=-11, pan=0.35)
      + piece.part(s.cello, s.follow(all, 'R6 V2'), gain=-10)
      + piece.part(s.taiko, s.rest(8) + s.times(8, 'C,6 zC,|C,3C, z4|'), gain=-8)
      + piece.drums(s.rest(8) + s.times(16, 'zRR2 W2RR|'), gain=-19),
      'pad 0 2 reverb 62 50 95 100 15 -3 ' + glue
    ),

  // Driving: brass over running strings, a broad chorus, then a breather for flute and zither.
  battle:
    local piece = s.piece(tempo=152, key='Em', bars=32);
    local verses = s.chords('Em Em C D Em Em C Bm Em Em C D C D Em Em');
    local chorus = s.chords('C D Bm Em Am Bm C D');
    local breather = s.chords('Em G D Am Em G C D');
    local verseTune = 'E2GA B3d|B2AG A2B2|e3d B2G2|A3B A4|E2GA B3d|e2dB d2e2|g3e d2e2|B6 z2|'
                      + 'E2GA B3d|B2AG A2B2|e3d e2g2|a3f d4|g2ed e2G2|A2Bd f2d2|e8-|e4 z2Bd|';
    local chorusTune = 'e4 g3e|f4 d3A|B3d f2a2|g3f e4|e3c A2ce|f3d B2df|g4 e2g2|a6 z2|';
    local breatherTune = "b6 ag|d6 eg|a6 fd|e8|b6 ag|b4 d'4|c'3b g2e2|f4 a4|";
    local beat = '[KH]H[SH]H [KH][KH][SH]H|';
    local fill = '[KH]H[SH]K S/S/M/M/ L/L/S/S/|';
    local eightBars = '[KX]H[SH]H [KH][KH][SH]O|' + s.times(6, beat) + fill;
    piece.mix(
      piece.part(s.brass, verseTune + chorusTune, gain=-3, pan=0.1)
      + piece.part(s.strings, s.rest(16) + chorusTune, gain=-6, pan=-0.3)
      + piece.part(s.flute, s.rest(24) + breatherTune, gain=-6, pan=0.1)
      + piece.part(s.strings, s.follow(verses, 'OOVO UOVO', octave=1), gain=-10, pan=-0.5)
      + piece.part(s.koto, s.rest(16) + s.follow(chorus + breather, 'R/V/O/V/ UO R/V/O/U/ WU', octave=2), gain=-8, pan=0.5)
      + piece.part(s.guitar, s.follow(verses, '[RV]2z[RV] z[RV][RV]z', 1) + s.follow(chorus, '[RVO]8', 1), gain=-14, pan=0.55)
      + piece.part(s.slowStrings, s.rest(16) + s.follow(chorus + breather, '[VOU]8', octave=1), gain=-12, pan=-0.4)
      + piece.part(s.pickedBass, s.follow(verses + chorus, 'RRRO RROV') + s.follow(breather, 'R3R z2RV'), gain=-6)
      + piece.part(s.taiko, s.times(24, 'C,3C, z4|') + s.times(8, 'C,2zC, G,2C,G,|'), gain=-6)
      + piece.drums(s.times(3, eightBars) + '[KX]2H2 H2H2|' + s.times(6, '[KH]2H2 [WH]2HH|') + fill, gain=0),
      'pad 0 2 reverb 35 55 70 100 8 -7 ' + glue
    ),
}

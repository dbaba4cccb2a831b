// The kit for music and jingles: layers for kit/sound.libsonnet, written in ABC. A plain note is an eighth long.

local names = ['=C', '^C', '=D', '^D', '=E', '=F', '^F', '=G', '^G', '=A', '^A', '=B'];
local octaves = [',,,,,', ',,,,', ',,,', ',,', ',', '', '', "'", "''"];
local spell(midi) =
  local name = names[midi % 12];
  (if midi >= 72 then std.asciiLower(name) else name) + octaves[std.floor(midi / 12)];

local substitute(pattern, notes) =
  std.join('', [if letter in notes then notes[letter] else letter for letter in std.stringChars(pattern)]);

local drumNotes = {
  K: spell(36),  // kick
  S: spell(38),  // snare
  H: spell(42),  // closed hi-hat
  O: spell(46),  // open hi-hat
  X: spell(49),  // crash
  L: spell(43),  // low tom
  M: spell(47),  // middle tom
  R: spell(70),  // rattle
  W: spell(77),  // wood block
};

local score(meter, tempo, key, voice, notes) =
  std.join('\n', ['X:1', 'T:-', 'M:' + meter, 'L:1/8', 'Q:1/4=' + tempo, 'K:' + key] + voice + [notes, '']);

{
  // General MIDI programs.
  celesta: 8,
  glockenspiel: 9,
  marimba: 12,
  dulcimer: 15,
  guitar: 30,
  pickedBass: 34,
  cello: 42,
  pizzicato: 45,
  harp: 46,
  timpani: 47,
  strings: 48,
  slowStrings: 49,
  choir: 52,
  orchestraHit: 55,
  trumpet: 56,
  horn: 60,
  brass: 61,
  flute: 73,
  panFlute: 75,
  koto: 107,
  taiko: 116,

  // A chord is its root, as a MIDI note in the bass, and its third.
  local chord(root, third) = { root: root, third: third },
  local roots = { C: 36, Db: 37, D: 38, Eb: 39, E: 40, F: 41, G: 43, Ab: 32, A: 33, Bb: 34, B: 35 },
  // 'Dm Bb F C': one chord a bar.
  chords(text):: [
    if std.endsWith(name, 'm') then chord(roots[std.substr(name, 0, std.length(name) - 1)], 3) else chord(roots[name], 4)
    for name in std.split(text, ' ')
  ],

  // One bar of `pattern` on each chord. Its letters are the Root, Third and fifth (V), and O, U and W an octave higher.
  follow(chords, pattern, octave=0):: std.join('', [
    local at(interval) = spell(each.root + 12 * octave + interval);
    substitute(pattern, { R: at(0), T: at(each.third), V: at(7), O: at(12), U: at(12 + each.third), W: at(19) }) + '|'
    for each in chords
  ]),

  times(count, bars):: std.join('', [bars for _ in std.range(1, count)]),
  rest(bars):: self.times(bars, 'z8|'),

  // A few free notes.
  phrase(instrument, notes, tempo=160, gain=0, at=0)::
    [{ score: score('none', tempo, 'C', ['%%MIDI program ' + instrument], notes + ' z8 z8'), gain: gain, at: at }],

  // The makings of a piece in four-four time that loops after `bars`.
  piece(tempo, key, bars):: {
    local part(voice, notes, gain) = [{ score: score('4/4', tempo, key, voice, notes + 'z8|z8|'), gain: gain, at: 0 }],

    // `pan` runs from -1, left, to 1.
    part(instrument, notes, gain, pan=0)::
      part(['%%MIDI program ' + instrument, '%%MIDI control 10 ' + std.floor(64 + 63 * pan)], notes, gain),
    drums(pattern, gain):: part(['%%MIDI channel 10'], substitute(pattern, drumNotes), gain),
    mix(layers, effects):: { layers: layers, effects: effects, peak: -5, loop: bars * 4 * 60 / tempo },
  },
}

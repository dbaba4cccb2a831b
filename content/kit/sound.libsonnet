// The kit for sound effects. Member `click` of sounds/ui.jsonnet is the clip 'ui/click'.
//
// A recipe is { layers, effects, peak, loop? }. Each layer is { sox | score, effects?, gain, at }: a sox chain or an ABC
// score, brought to a peak of `gain` decibels and mixed in `at` seconds. The mix goes through the sox `effects` and is
// brought to `peak`, so nothing can clip. With `loop`, it is that many seconds long and its tail rings into its start.

// A rise over `attack` seconds and a fall over the rest; the higher `snap`, the sooner most of it is gone.
local envelope(length, attack, snap) =
  local fall = ' ' + length + ' ' + (length - attack) * 0.98;
  ' gain -15 fade h ' + attack + fall + std.join('', [' fade t 0' + fall for _ in std.range(1, snap)]);

// A frequency, or [from, to] for a glide. sox's smooth glide turns any falling wave but a sine into a flat line.
local pitch(wave, hertz) = if std.isArray(hertz) then hertz[0] + (if wave == 'sine' then '/' else '-') + hertz[1] else '' + hertz;

local layer(source, length, attack, snap, shape, gain, at) =
  [{ sox: source + envelope(length, attack, snap) + ' ' + shape, gain: gain, at: at }];

{
  local kit = self,

  // How loud each kind of sound is, as its peak in decibels. What is heard often is kept low.
  faint: -17,
  soft: -12,
  firm: -8,
  loud: -4,

  room: 'pad 0 0.4 reverb 30 60 45 70 0 -5',
  hall: 'pad 0 1.4 reverb 60 50 90 100 10 -3',

  sound(peak, layers, effects=''):: { layers: layers, effects: effects, peak: peak },

  // Each of the rest gives a list of layers; join them with +.

  tone(wave, hertz, length, gain=0, at=0, attack=0.003, snap=1, shape='')::
    layer('synth ' + length + ' ' + wave + ' ' + pitch(wave, hertz), length, attack, snap, shape, gain, at),

  noise(colour, length, shape, gain=0, at=0, attack=0.002, snap=2)::
    layer('synth ' + length + ' ' + colour + 'noise', length, attack, snap, shape, gain, at),

  // The weight of a blow: a sine that drops, driven so that small loudspeakers carry it too.
  thump(hertz, length, gain=0, at=0)::
    kit.tone('sine', [hertz, hertz / 3.5], length, gain, at, shape='gain 9 overdrive 12 lowpass 1400'),

  // The first instant of a blow.
  crack(hertz, gain=0, at=0, length=0.06):: kit.noise('white', length, 'bandpass ' + hertz + ' 0.8q', gain, at),

  // Air that is cut: bands of noise that swell one after another.
  whoosh(from, to, length, gain=0, at=0)::
    local swell = [-9, -3, 0, -3, -8];
    std.flattenArrays([
      kit.noise('pink',
                length * 0.55,
                'bandpass ' + from * std.pow(to / from, band / 4) + ' 2.2q',
                gain + swell[band],
                at + length * 0.11 * band,
                attack=length * 0.2,
                snap=1)
      for band in std.range(0, 4)
    ]),

  // Struck steel: overtones that are no multiples of one another.
  metal(hertz, length, gain=0, at=0)::
    kit.tone('sine', hertz, length, gain, at, snap=2)
    + kit.tone('sine', hertz * 1.51, length * 0.8, gain - 4, at, snap=2)
    + kit.tone('sine', hertz * 2.76, length * 0.5, gain - 7, at, snap=2),

  bell(hertz, length, gain=0, at=0)::
    kit.tone('sine', hertz, length, gain, at, snap=2)
    + kit.tone('sine', hertz * 3, length * 0.35, gain - 13, at, snap=2),

  // Bells one after another, `gap` seconds apart.
  chime(pitches, gap, length=0.35, gain=0, at=0)::
    std.flattenArrays([kit.bell(pitches[i], length, gain, at + gap * i) for i in std.range(0, std.length(pitches) - 1)]),

  blast(length, gain=0, at=0)::
    kit.thump(120, length * 0.6, gain, at)
    + kit.crack(1800, gain - 4, at, length=0.12)
    + kit.noise('pink', length * 0.6, 'lowpass 2200', gain - 1, at)
    + kit.noise('brown', length, 'lowpass 420 highpass 35 tremolo 17 45', gain - 3, at, snap=1),

  flame(length, gain=0, at=0)::
    kit.noise('brown', length, 'highpass 70 lowpass 900 tremolo 23 50', gain, at, attack=length * 0.2, snap=1)
    + kit.noise('white', length, 'bandpass 3200 1q tremolo 31 90 tremolo 13 70', gain - 9, at, attack=length * 0.1),

  spark(length, gain=0, at=0)::
    kit.noise('white', length, 'highpass 2200 lowpass 9000 tremolo 61 100 tremolo 23 80', gain, at, snap=1)
    + kit.tone('sawtooth', [190, 85], length, gain - 4, at, shape='tremolo 47 90 highpass 350 lowpass 5000'),

  // The shot of an energy weapon.
  zap(from, to, length, gain=0, at=0)::
    kit.tone('sawtooth', [from, to], length, gain - 5, at, shape='lowpass 4500')
    + kit.tone('sine', [from / 2, to / 2], length, gain, at),

  // Power that gathers and breaks off.
  riser(from, to, length, gain=0, at=0)::
    kit.tone('sawtooth', [from, to], length, gain - 5, at, attack=length * 0.85, snap=0, shape='lowpass 2800 tremolo 22 45')
    + kit.tone('sine', [from * 2.01, to * 2.01], length, gain - 3, at, attack=length * 0.85, snap=0),

  // A throat: a buzz through two resonances.
  growl(hertz, length, gain=0, at=0, rasp=34)::
    local throat = 'tremolo ' + rasp + ' 65 equalizer 650 2q 9 equalizer 1150 3q 6 lowpass 2400';
    kit.tone('sawtooth', hertz, length, gain, at, attack=length * 0.15, snap=0, shape='gain -6 ' + throat)
    + kit.noise('pink', length, 'bandpass 800 1q tremolo ' + rasp + ' 70', gain - 7, at, attack=length * 0.15, snap=1),

  // The layers that `make(at)` gives, at each of `times`.
  each(times, make):: std.flattenArrays([make(at) for at in times]),
}

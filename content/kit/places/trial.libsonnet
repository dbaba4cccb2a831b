// The proving ground of the pure-attack stages: a terrace among the stars, ringed with the swords of those who fell.
local p = import 'kit/places/place.libsonnet';

local skies = [
  ['#080C30', '#182468', '#3050A8', '#68A8E0'],
  ['#140830', '#381868', '#7838A8', '#D080D0'],
  ['#041820', '#0C4048', '#188078', '#68D8B0'],
  ['#200818', '#581830', '#A83840', '#F89860'],
];

function(i)
  local sky = skies[i % std.length(skies)];
  local hour = p.hour(sky) + p.night { clouds: sky[2], depths: sky[0], ambient: '#A0A0C8', mist: 0.3 };
  p.place('sky', hour, p.cloudSea(hour) + [
    p.fixed('Wheel', 'wheel', 700, [0, 0.2], 150, { tint: hour.fog, spin: 4 }),
    p.fixed('InnerWheel', 'wheel', 690, [0, 0.2], 84, { tint: hour.fog, spin: 7, seed: 3 }),
    p.row('FarSwords', ['sword'], 150, 16, 24, { sizes: [1, 1.7], stray: [20, 7, 7], tilt: [14, 0, 0], bob: 0.8 }),
    p.row('Swords', ['sword'], 66, 9, 24, { sizes: [0.75, 1], stray: [6, 2, 4], tilt: [10, 20, 0], bob: 0.4 }),
    p.row('Pebbles', ['pebbles'], 42, 6, 8, { sizes: [0.4, 1], stray: [6, 6, 3], bob: 0.4, sway: 6 }),
    p.motes('mote', hour.fog, 1, { rise: 0.6 }),
  ])

// The road without end: the cliffs in autumn, with the wind in the runner's face.
local p = import 'kit/places/place.libsonnet';

local hours = [
  p.hour(['#3868B8', '#88A0D0', '#F8C8A0', '#FFE8B8']) { sun: { at: [0.8, 0.35], size: 0.2, color: '#FFF8D8' }, clouds: '#FFE0C8', nearFog: '#9078A0' },
  p.hour(['#402868', '#B04868', '#F88050', '#FFC878']) { sun: { at: [0.8, 0.15], size: 0.3, color: '#FFE8A0' }, clouds: '#F89070', ambient: '#D8A8A0', light: '#FFECD8' },
  p.hour(['#0C1034', '#242860', '#504890', '#9078B0']) + p.night { sun: { model: 'moon', at: [0.8, 0.5], size: 0.22, color: '#FFF0D8' }, clouds: '#585098', ambient: '#8880B8' },
];

function(i)
  local hour = hours[i % std.length(hours)];
  p.place('bamboo', hour, [
    p.row('Peaks', ['peaks0', 'peaks1'], 240, -8, 70, { sizes: [0.8, 1.3], stray: [40, 6, 16] }),
    p.row('Pillars', ['maples', 'temple', 'maples', 'falls'], 105, 4, 36, { sizes: [0.9, 1.25], stray: [14, 6, 7] }),
    p.banks(hour.fog, 80, -6, 2),
    p.row('Maples', ['maples'], 56, -5, 24, { sizes: [0.7, 1], stray: [5, 2, 5] }),
    p.row('NearMaples', ['maple0'], 40, -4, 17, { chance: 0.8, stray: [3, 1.5, 5], sway: 1 }),
    p.birds('#4A3050'),
    p.motes('petal', '#F86830', 0.7, { rise: -1, drift: -4, spin: 200, sizes: [1, 1.6] }),
  ])

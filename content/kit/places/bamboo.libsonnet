// Up through the groves from a misty morning to a night of fireflies.
local p = import 'kit/places/place.libsonnet';

local hours = [
  p.hour(['#58A8A8', '#7CC0B0', '#BCE0B8', '#F0F4C8']) { sun: { at: [0.9, 0.6], size: 0.13, color: '#FFFFE8' }, nearFog: '#3C9888' },
  p.hour(['#2C88D0', '#58B0E0', '#A0DCE8', '#E0F8E8']) { nearFog: '#3890A8', fogEnd: 240 },
  p.hour(['#3C6468', '#5C8884', '#88B0A0', '#B4D0BC']) { clouds: '#7CA098', nearFog: '#386C68', ambient: '#B0C8C0', fogEnd: 140 },
  p.hour(['#7C6098', '#D88C78', '#F8B868', '#FFE8A0']) { sun: { at: [0.4, 0.3], size: 0.2, color: '#FFF8D0' }, clouds: '#FFD0A0', nearFog: '#907060', ambient: '#E8D0A8', light: '#FFF0D8' },
  p.hour(['#061C2C', '#0C3848', '#1C6068', '#3C8C84']) + p.night { sun: { model: 'moon', at: [0.2, 0.5], size: 0.26, color: '#E8FFF0' }, clouds: '#28646C', ambient: '#508898' },
];
local landmarks = [['pines', 'pavilion'], ['falls', 'pines', 'falls'], ['pines', 'falls', 'pavilion'], ['temple', 'maples'], ['temple', 'pines']];
local nearSpacings = [5, 9, 6, 11, 6];

function(i)
  local hour = hours[i];
  p.place('bamboo', hour, [
    p.row('Peaks', ['peaks0', 'peaks1'], 230, -4, 62, { sizes: [0.8, 1.3], stray: [40, 6, 16] }),
    p.row('Pillars', landmarks[i], 100, 6, 34, { sizes: [0.9, 1.25], stray: [14, 6, 7] }),
    p.banks(hour.fog, 76, -6, 2),
    p.row('Grove', ['grove'], 52, -4, 11, { chance: 0.7, sizes: [0.9, 1.3], stray: [6, 1.5, 3], sway: 1.5 }),
    p.row('Canes', ['canes0', 'canes1'], 26, -1, nearSpacings[i], { chance: 0.85, stray: [3, 0.5, 1.5], sway: 1 }),
    if i == 0 || i == 3 then p.shafts('#28260E'),
    if i == 2 then p.rain,
    if i == 4 then p.motes('mote', '#D8FF70', 1, { rise: 0.15 })
    else p.motes('leaf', if i == 3 then '#F89038' else '#A8D858', 1.3, { rise: -0.9, drift: -1.2, spin: 120 }),
  ])

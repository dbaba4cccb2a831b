// Above the clouds, from a bright day to the eclipse under which the dragon waits.
local p = import 'kit/places/place.libsonnet';

local hours = [
  p.hour(['#2070E0', '#48A0F0', '#98D4FC', '#E8F8FF']) { sun: { at: [0.9, 0.65], size: 0.12, color: '#FFFFF0' }, depths: '#80B0F0' },
  p.hour(['#5888D8', '#A0A8E0', '#F8D0B8', '#FFF0C0']) { sun: { at: [0.3, 0.3], size: 0.22, color: '#FFFFE0' }, clouds: '#FFF0D8', depths: '#D0A0B0', light: '#FFF4E0' },
  p.hour(['#483C98', '#9860C0', '#F088B8', '#FFD0C8']) { sun: { at: [-0.8, 0.16], size: 0.2, color: '#FFF0E0' }, clouds: '#FFC0D8', depths: '#8860B8', ambient: '#E0C0E0' },
  p.hour(['#0C1038', '#202870', '#4050A8', '#8090D8']) + p.night { sun: { model: 'moon', at: [0.5, 0.45], size: 0.32, color: '#FFF8E0' }, clouds: '#7080C8', depths: '#202868', ambient: '#8890C8' },
  p.hour(['#180C28', '#481848', '#A03050', '#F89058']) { sun: { model: 'eclipse', at: [0.2, 0.5], size: 0.26, color: '#FFD080' }, clouds: '#A84860', depths: '#401838', stars: '#FFC8A0', ambient: '#B888A0', rim: '#FFB07038', veil: '#F8B89870' },
];
local landmarks = [['tower', 'garden', 'palace'], ['palace', 'tower'], ['garden', 'palace', 'tower'], ['palace', 'tower'], ['palace', 'sword']];
local nearer = [['garden', 'archway'], ['archway', 'garden'], ['garden'], ['archway', 'garden'], ['sword', 'archway']];

function(i)
  local hour = hours[i] { fogEnd: 260, mist: 0.3 };
  p.place('sky', hour, p.cloudSea(hour) + [
    if i == 1 || i == 4 then p.fixed('Wheel', 'wheel', 700, hour.sun.at, 100, { tint: '#FFE8A0A0', spin: 3 }),
    p.row('FarIslands', ['tower', 'garden', 'palace'], 250, 26, 70, { sizes: [0.8, 1.3], stray: [30, 18, 18], bob: 1 }),
    p.row('Landmarks', landmarks[i], 125, 10, 52, { sizes: [1, 1.3], stray: [10, 5, 9], bob: 0.7 }),
    p.row('Islands', nearer[i], 66, 3, 36, { sizes: [0.7, 1], stray: [6, 4, 7], bob: 0.4 }),
    p.row('Pebbles', ['pebbles'], 44, 7, 15, { sizes: [0.4, 0.9], stray: [5, 5, 5], bob: 0.4, sway: 5 }),
    if i == 1 || i == 3 then p.row('Columns', ['column'], 30, 0, 24),
    if i == 3 then p.row('Lanterns', ['lantern'], 60, 8, 5, { stray: [22, 20, 3], rise: 0.7, sway: 6, fog: 0.3 }),
    if i < 2 then p.birds('#FFFFFF'),
    if i == 4 then p.motes('mote', '#FFA050', 0.8, { rise: 1, drift: -2 }) else p.motes('petal', '#FFC0D8', 1.4, { rise: -0.6, drift: -2, spin: 150 }),
  ])

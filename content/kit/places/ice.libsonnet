// From the snowfield into the caves, and out again under the northern lights.
local p = import 'kit/places/place.libsonnet';

local indoors = { clouds: null, fogEnd: 150, rim: '#A0F0FF38', veil: self.fog + '70' };
local hours = [
  p.hour(['#4880D0', '#78A8E8', '#B8D4F8', '#F8ECF4']) { sun: { at: [0.7, 0.45], size: 0.12, color: '#FFFFFF' }, water: '#2458A0', fogEnd: 260 },
  p.hour(['#102C68', '#1C54A0', '#3C94D0', '#88DCF4']) + indoors { water: '#0C3070', ambient: '#C0DCFF' },
  p.hour(['#1C1450', '#3C2C88', '#7058C0', '#B8A0F0']) + indoors { water: '#1C1458', ambient: '#B8B0F0' },
  p.hour(['#042838', '#0C5068', '#1C90A0', '#70E8D8']) + indoors { water: '#043048', ambient: '#A0D8E8' },
  p.hour(['#060C28', '#102050', '#204480', '#4888B0']) + p.night { clouds: null, water: '#081840', veil: '#90D0F088', ambient: '#88A0D8', fogEnd: 260 },
];
local landmarks = [['firs'], ['column', 'frozenFall'], ['violetCrystals', 'column', 'aquaCrystals'], ['shrine', 'frozenFall', 'column'], ['shrine', 'firs']];
local nearer = [['firs', 'spires'], ['spires', 'aquaCrystals'], ['violetCrystals', 'spires'], ['aquaCrystals', 'spires'], ['spires', 'aquaCrystals']];
local waterLevel = -3.2;

function(i)
  local hour = hours[i];
  local isCave = i > 0 && i < 4;
  local roof(distance, y, size) =
    p.row('Roof', ['roof0', 'roof1', 'roof2'], distance, y, 6.4 * size, { sizes: [size, 1.15 * size], stray: [size, 0.7 * size, 0] });
  p.place('ice', hour, [
    p.plain(hour.water, waterLevel),
    p.row('Glints', ['air/glint'], 44, waterLevel + 0.1, 2, { tint: hour.fog, sizes: [0.6, 1.6], stray: [18, 0, 2], drift: 0.2, fog: 0 }),
    p.row('Floes', ['floe'], 40, waterLevel, 8, { chance: 0.8, sizes: [0.6, 1.2], stray: [8, 0, 3], tilt: [0, 180, 0], drift: 0.2, bob: 0.06 }),
    p.row('Landmarks', landmarks[i], 96, waterLevel, 28, { sizes: [1.1, 1.5], stray: [10, 0, 6] }),
    p.row('Shore', nearer[i], 58, waterLevel, 17, { chance: 0.85, sizes: [0.75, 1.15], stray: [6, 0, 4] }),
    p.motes('flake', '#FFFFFF', if isCave then 1.2 else 0.3, { rise: -1, drift: if isCave then 0 else -1.5 }),
  ] + if isCave then [
    p.row('Columns', ['column'], 170, waterLevel, 34, { sizes: [2, 2.6], stray: [20, 0, 9] }),
    roof(110, 25, 2.8),
    roof(58, 16.5, 1.3),
    roof(28, 10.6, 0.6),
    p.shafts('#102830'),
  ] else [
    p.row('Peaks', ['peaks0', 'peaks1'], 250, waterLevel, 70, { sizes: [0.8, 1.4], stray: [30, 0, 16], fog: 0.6 }),
    if i == 4 then p.row('Aurora', ['aurora'], 500, 62, 250, { blend: 'Additive', sizes: [30, 42], stray: [20, 20, 30], drift: 5, bob: 5, fog: 0 }),
  ])

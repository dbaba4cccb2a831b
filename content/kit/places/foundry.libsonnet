// From the yards under the volcano in to the heart of the works.
local p = import 'kit/places/place.libsonnet';

local firelit = { light: '#FFF0E0', shade: '#A08498', rim: '#FFA06038', ambient: '#E0C0C0', fogEnd: 170, veil: '#F8B88870' };
local hours = [
  p.hour(['#3C3458', '#785068', '#C87860', '#F8B068']) + firelit { sun: { at: [0.9, 0.4], size: 0.15, color: '#FFD8A0' }, clouds: '#705060' },
  p.hour(['#281828', '#582830', '#A84828', '#F08838']) + firelit { clouds: '#482830' },
  p.hour(['#101C28', '#284050', '#686860', '#E09850']) + firelit { clouds: null, ambient: '#C0C8D8' },
  p.hour(['#201028', '#502050', '#A03850', '#F87848']) + firelit { clouds: null },
  p.hour(['#180810', '#481018', '#982018', '#F86020']) + firelit { sun: { model: 'eclipse', at: [0.3, 0.55], size: 0.2, color: '#FFA050' }, clouds: '#381018' },
];
local landmarks = [['works', 'stacks'], ['stacks', 'furnace', 'works'], ['furnace', 'stacks'], ['spout', 'works'], ['furnace', 'spout']];
local lavaLevel = -3.2;

function(i)
  local hour = hours[i];
  local isInside = i == 2 || i == 3;
  local gears(distance, y, spacing, size) =
    p.row('Gears', ['gear0', 'gear1'], distance, y, spacing, { sizes: [0.6 * size, size], stray: [2, 0.6 * size, 0.2 * spacing], spin: 90 / size });
  p.place('foundry', hour, [
    p.plain('#E8480C', lavaLevel, more={ fog: 0.7 }),
    p.row('Glints', ['air/glint'], 40, lavaLevel + 0.1, 0.9, { tint: '#FFE070', sizes: [0.8, 2.2], stray: [20, 0, 2], drift: -0.6, fog: 0 }),
    p.row('Slag', ['slag'], 44, lavaLevel, 4.5, { sizes: [0.6, 1.3], stray: [14, 0, 2], tilt: [0, 40, 0], drift: -0.4 }),
    if isInside then gears(190, 26, 50, 30) else p.row('Range', ['volcano', 'ridge', 'ridge'], 260, lavaLevel, 80, { stray: [20, 0, 16], sizes: [0.9, 1.3], fog: 0.9 }),
    p.row('Skyline', ['stacks', 'works'], 135, lavaLevel, 30, { sizes: [0.9, 1.4], stray: [12, 0, 6] }),
    p.row('Landmarks', landmarks[i], 76, lavaLevel, 30, { sizes: [0.85, 1.1], stray: [6, 0, 5] }),
    gears(52, if isInside then 13 else -2.5, if isInside then 12 else 26, 4.4),
    if i > 0 then p.row('Girders', ['girder'], 36, 0, 21),
    if i > 0 then p.row('Duct', ['duct'], 37, 11.6, 8),
    p.row('Tackle', ['hook', 'ladle', 'hook'], 29, 19.5, 11, { chance: 0.7, stray: [2, 1, 3], sway: 2.5 }),
    p.motes('mote', '#FFA030', 0.7, { rise: 1.6, drift: -0.6 }),
  ])

// From dawn through the day to the night on which the captain's fleet comes in.
local p = import 'kit/places/place.libsonnet';

local hours = [
  p.hour(['#3D55A0', '#9A7CC0', '#F59CA0', '#FFD4A4']) { sun: { at: [0.75, 0.2], size: 0.19, color: '#FFF4D0' }, clouds: '#FFC8B8', sea: '#3E6CA8', ambient: '#E0CCDC', light: '#FFF0E0' },
  p.hour(['#2F86D8', '#62B4EC', '#A8DCF4', '#E8F4EC']) { sun: { at: [1.1, 0.72], size: 0.1, color: '#FFFCE8' }, sea: '#1496B4', fogEnd: 260 },
  p.hour(['#4A5C78', '#6C8298', '#98ACB8', '#BCCACC']) { clouds: '#8C9CB0', sea: '#386878', ambient: '#B8C4D0', fogEnd: 150 },
  p.hour(['#48307C', '#C04C78', '#F87C48', '#FFC470']) { sun: { at: [-0.6, 0.13], size: 0.26, color: '#FFE8A0' }, clouds: '#F8886C', sea: '#70407C', ambient: '#C0909C', light: '#FFE8D0' },
  p.hour(['#0A1030', '#16265A', '#28488A', '#4A78A8']) + p.night { sun: { model: 'moon', at: [0.7, 0.55], size: 0.17, color: '#F0F4FF' }, clouds: '#3C5490', sea: '#0C2250', veil: '#90B8E890' },
];
local fleets = [['redJunk', 'paleJunk'], ['paleJunk', 'redJunk'], ['paleJunk'], ['redJunk'], ['blackJunk', 'blackJunk', 'redJunk']];
local landmarks = [['lighthouse', 'islet'], ['islet', 'seaGate'], ['islet'], ['seaGate', 'lighthouse'], ['lighthouse']];
local seaLevel = -3.2;

function(i)
  local hour = hours[i];
  local afloat = { sway: 2, bob: 0.1 };
  local glints(distance, spacing, size) =
    p.row('Glints', ['air/glint'], distance, seaLevel + 0.1, spacing, { tint: hour.fog, sizes: [0.4 * size, size], stray: [0.3 * distance, 0, spacing], drift: 0.4, bob: 0.04, fog: 0 });
  p.place('harbour', hour, [
    p.plain(hour.sea, seaLevel, more={ fog: 0.9 }),
    glints(25, 1.6, 1),
    glints(48, 1.2, 1.8),
    glints(100, 2.5, 3.5),
    p.row('Peaks', ['peaks0', 'peaks1'], 240, seaLevel, 75, { sizes: [0.8, 1.5], stray: [40, 0, 20], fog: 0.96 }),
    p.row('Landmarks', landmarks[i], 115, seaLevel, 62, { sizes: [1, 1.35], stray: [12, 0, 12] }),
    p.row('Town', ['house', 'inn', 'inn', 'crane'], 72, seaLevel, 13, { chance: [0.4, 0.85, 0.7, 0.3, 0.5][i], stray: [5, 0, 1.5] }),
    p.row('Fleet', fleets[i], 52, seaLevel, [38, 60, 48, 30, 22][i], afloat { sizes: [0.85, 1.1], stray: [6, 0, 5], drift: 0.35 }),
    p.row('Boats', ['sampan', 'piles'], 35, seaLevel, 15, afloat { chance: 0.7, stray: [3, 0, 4] }),
    if i == 2 then p.rain else if i == 4 then p.motes('mote', '#FFD27A', 2, { rise: 0.2 }) else p.birds(if i == 1 then '#FFFFFF' else '#4A3A60'),
  ])

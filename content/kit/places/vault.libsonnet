// The coin chapters' treasure halls. The air is dark and cool, so that the coins on the lane stand out.
local p = import 'kit/places/place.libsonnet';

local skies = [
  ['#1C0C28', '#401850', '#783068', '#C06868'],
  ['#041C24', '#0C4048', '#207068', '#70B088'],
  ['#0C1030', '#1C2C68', '#3858A0', '#8090C0'],
];
local floorLevel = -3;

function(i)
  local hour = p.hour(skies[i % std.length(skies)]) { clouds: null, fogEnd: 190, shade: '#A088A8', ambient: '#E0D0D8' };
  p.place('vault', hour, [
    p.plain(hour.sky[1], floorLevel, 30),
    p.row('Gloom', ['air/gloom'], 29, floorLevel + 3, 0, { tint: hour.sky[0], fog: 0 }),
    p.row('Medallions', ['medallion'], 130, 20, 64, { sizes: [13, 13], spin: 5, fog: 0.7 }),
    p.row('Mounds', ['mound'], 112, floorLevel, 26, { sizes: [1.4, 2.4], stray: [8, 0, 6] }),
    p.row('FarColumns', ['column'], 84, floorLevel, 28.8, { sizes: [1.8, 1.8] }),
    p.row('Hoards', ['hoard0', 'hoard1'], 58, floorLevel, 15, { sizes: [0.8, 1.15], stray: [6, 0, 3] }),
    p.row('Columns', ['column'], 36, floorLevel, 16),
    p.shafts('#201808'),
    p.motes('mote', '#FFE090', 1.4, { rise: -0.3 }),
  ])

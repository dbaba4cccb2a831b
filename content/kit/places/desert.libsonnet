// Across the dunes, through a sandstorm, to the dead city under the stars.
local p = import 'kit/places/place.libsonnet';

local hours = [
  p.hour(['#2878C8', '#58A8DC', '#B0DCE0', '#FFF0C8']) { sun: { at: [0.5, 0.7], size: 0.12, color: '#FFFFF0' }, nearFog: '#C098A0', fogEnd: 280 },
  p.hour(['#1C90A8', '#58C0C0', '#C8E4B8', '#FFE8A8']) { sun: { at: [-0.7, 0.6], size: 0.15, color: '#FFFFE0' }, clouds: null, nearFog: '#D09878', fogEnd: 260 },
  p.hour(['#8C5038', '#B87040', '#D89850', '#ECBC70']) { sun: { at: [0.8, 0.5], size: 0.14, color: '#FFE0A0' }, clouds: '#D09858', nearFog: '#A86038', ambient: '#E0C0A0', fogEnd: 130 },
  p.hour(['#38205C', '#982C60', '#E85838', '#FFB050']) { sun: { at: [0.6, 0.2], size: 0.34, color: '#FFE090' }, clouds: '#E86850', ambient: '#B87880', light: '#FFE8D0', fogEnd: 240, veil: '#FFB07068' },
  p.hour(['#100C30', '#281C58', '#503888', '#9060A0']) + p.night { sun: { model: 'moon', at: [-0.6, 0.58], size: 0.18, color: '#FFF0E0' }, clouds: null, ambient: '#6860B0', veil: '#D0A0D888', fogEnd: 260 },
];
local landmarks = [['city'], ['ziggurat', 'city'], ['colossus'], ['ziggurat', 'colossus'], ['city', 'ziggurat', 'colossus']];
local ruins = [['palms', 'arches', 'palms'], ['colonnade', 'obelisk', 'arches'], ['ribs', 'obelisk'], ['colonnade', 'arches'], ['ribs', 'colonnade', 'obelisk']];
local sandLevel = -3;

function(i)
  local hour = hours[i];
  local isStorm = i == 2;
  p.place('desert', hour, [
    p.plain('#F0BC70', sandLevel, 32, { unlit: false, ambient: hour.ambient }),
    p.row('Brink', ['brink'], 31.5, sandLevel + 0.5, 6, { stray: [0.4, 0.1, 0], tilt: [0, 14, 0] }),
    p.row('Gloom', ['air/gloom'], 27, -1.4, 0, { tint: '#2C1424', fog: 0 }),
    p.row('Mesas', ['mesas0', 'mesas1'], 280, sandLevel, 100, { sizes: [0.8, 1.4], stray: [30, 0, 26] }),
    p.row('FarDunes', ['dune0', 'dune1'], 160, sandLevel, 44, { sizes: [2.4, 3.6], stray: [12, 0, 12] }),
    p.row('Landmarks', landmarks[i], 122, sandLevel, 66, { sizes: [1, 1.3], stray: [8, 0, 12] }),
    p.row('Dunes', ['dune0', 'dune1'], 82, sandLevel, 22, { sizes: [1, 1.6], stray: [10, 0, 6] }),
    p.row('Ruins', ruins[i], 54, sandLevel, 21, { chance: 0.9, sizes: [0.9, 1.25], stray: [6, 0, 4] }),
    p.row('NearDunes', ['dune0', 'dune1'], 42, sandLevel, 12, { chance: 0.7, sizes: [0.35, 0.55], stray: [3, 0, 4] }),
    if isStorm then p.banks('#ECBC70A0', 38, 2, 1.4) { scatter+: { drift: -9 } },
    if i == 4 then p.motes('mote', '#80FFE8', 2, { rise: 0.3 }) else p.motes('streak', '#FFF0C890', if isStorm then 0.4 else 2.5, { drift: -11 }),
    if i < 2 then p.birds('#5A3830'),
  ])

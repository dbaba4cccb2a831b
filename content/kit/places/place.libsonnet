// Puts a place together from the models of its file. docs/places.md explains both.
local f = import 'kit/places/forms.libsonnet';
local s = import 'kit/shapes.libsonnet';

local cameraX = 15;
local eyeHeight = 2.6;
// The side camera sees this far up and down for each unit of distance.
local lens = 0.3;
local groundRows = 9;
// In its tint, whatever the light.
local painted = { unlit: true, ambient: '#FFFFFF' };

local tilesIn(length) = std.max(1, std.floor(length / f.tile + 0.5));

{
  local p = self,

  // Models strewn at `distance` from the camera, with their feet at the height `y`.
  row(name, models, distance, y, spacing, more={}):: {
    name: name,
    position: [cameraX - distance, y, 0],
    scatter: { models: models, spacing: spacing, seed: std.floor(distance * 7 + spacing * 13), followsHeight: true } + more,
  },
  // One model that keeps its place in the picture: `at` runs from -1 to 1 upward, and on the same scale to the right.
  fixed(name, model, distance, at, size, more={})::
    p.row(name, [model], distance, 0, 0, { sizes: [size, size], fog: 0 } + more)
    { position: [cameraX - distance, eyeHeight + at[1] * lens * distance, at[0] * lens * distance] },
  // Sea, sand or lava, from `distance` to the horizon.
  plain(color, y, distance=10, more={}):: p.row('Plain', ['air/plain'], distance, y, 0, painted { tint: color } + more),
  // Small things that fill the air about the lane.
  motes(model, color, spacing, more={}):: p.row('Motes', ['air/' + model], 19, 3, spacing, {
    tint: color,
    stray: [4, 7, spacing],
    sizes: [0.6, 1.2],
    bob: 0.3,
    fog: 0,
  } + more),
  birds(color):: p.row('Birds', ['air/flock'], 70, 14, 60, { tint: color, stray: [10, 4, 20], drift: 3, bob: 0.6, sway: 5, fog: 0.5 }),
  rain:: p.motes('raindrop', '#CFE0FF70', 0.22, { rise: -19, drift: -4, bob: 0 }),
  shafts(color):: p.row('Shafts', ['air/shaft'], 34, 15, 11, { tint: color, blend: 'Additive', stray: [4, 0, 4], sizes: [0.7, 1.3], sway: 2, fog: 0 }),
  banks(color, distance, y, size=1)::
    p.row('Mist', ['air/bank'], distance, y, 26 * size, { tint: color, sizes: [size, 1.5 * size], stray: [3, size, 6], drift: 0.5, fog: 0 }),

  // In place of a floor.
  cloudSea(hour):: [
    local distance = layer[0], size = layer[1];
    p.row('CloudSea', ['air/billow0', 'air/billow1'], distance, layer[2], 1.5 * size, painted {
      tint: s.mix(hour.clouds, hour.depths, layer[3]),
      sizes: [size, 1.3 * size],
      stray: [2, 0.1 * size, 0.2 * size],
      drift: -0.5,
      fog: 0.2,
    })
    for layer in [[300, 50, -22, 0], [170, 30, -23, 0.2], [95, 17, -20, 0.45], [55, 10, -15.5, 0.7]]
  ],

  // The light of an hour. `sky` runs from the top of the picture down to the horizon, whose colour the fog takes.
  hour(sky):: {
    sky: sky,
    fog: sky[std.length(sky) - 1],
    nearFog: sky[1],
    // What is seen at the bottom of the picture where there is no floor.
    depths: self.fog,
    fogEnd: 200,
    mist: 0.9,
    light: '#FFFAF0',
    shade: '#8A8FB8',
    rim: s.alpha(s.lighter(self.fog, 0.5), 0.14),
    // On the scenery alone, so that figures stay bright at any hour.
    ambient: '#FFFFFF',
    // A band of bright air just behind the lane, against which dark enemies stand out.
    veil: s.alpha(s.lighter(self.fog, 0.2), 0.2),
    // Each may be null. A sun is { at, size, color }, and may name another `model`.
    sun: null,
    clouds: '#FFFFFF',
    stars: null,
  },
  night:: { light: '#E8EEFF', shade: '#7880B4', ambient: '#6672A8', rim: '#A8C8FF30', stars: '#FFFFFF', veil: s.alpha(s.lighter(self.fog, 0.3), 0.5) },

  local heavens(hour) = [
    if hour.stars != null then p.fixed('Stars', 'air/stars', 900, [0, 0], 270, { tint: hour.stars }),
    if hour.sun != null then p.fixed('Sun', 'air/' + std.get(hour.sun, 'model', 'sun'), 800, hour.sun.at, 240 * hour.sun.size, { tint: hour.sun.color }),
  ] + if hour.clouds == null then [] else [
    p.row('HighClouds', ['air/cloud0', 'air/cloud1', 'air/cloud2'], 420, 88, 135, painted { tint: hour.clouds, sizes: [20, 36], stray: [30, 26, 40], drift: 2.5, fog: 0.3 }),
    p.row('LowClouds', ['air/cloud0', 'air/cloud1', 'air/cloud2'], 640, 34, 150, painted { tint: hour.clouds, sizes: [34, 64], stray: [30, 26, 50], drift: 1.5, fog: 0.62 }),
  ],

  // `kit` names the file of models, and `rows` are its scenery.
  place(kit, hour, rows):: {
    local own(names) = [if std.member(name, '/') then name else kit + '/' + name for name in names],
    local laneLight = s.mix(hour.ambient, '#FFFFFF', 0.5),
    // Stretched a little, so that whole tiles cover any length.
    local tiled(name, models, length, more={}) = {
      name: name,
      scale: [1, 1, length / (f.tile * tilesIn(length))],
      components: [{ class: 'Scatter', models: own(models), spacing: f.tile, cells: tilesIn(length), ambient: laneLight } + more],
    },
    local solid(name, length, rows, height) = {
      name: name,
      layer: 'Scenery',
      children: [
        tiled('Top', ['top0', 'top1', 'top2'], length),
        tiled('Face', ['face0', 'face1', 'face0', 'face1', 'face2'], length, { rows: rows }) { position: [0, -0.05, 0], scale: [1, (height - 0.05) / (rows * f.tile), super.scale[2]] },
      ],
    },

    backdrop: {
      name: 'Backdrop',
      layer: 'Scenery',
      components: [{
        class: 'Environment',
        local below = std.length(hour.sky) - 1,
        sky: hour.sky + [s.mix(hour.fog, hour.depths, i / below) for i in std.range(1, below)],
        fogColor: hour.fog,
        nearFogColor: hour.nearFog,
        fogStart: 17,
        fogEnd: hour.fogEnd,
        mist: hour.mist,
        light: hour.light,
        shade: hour.shade,
        rim: hour.rim,
      }],
      children: [
        { name: row.name, position: row.position, components: [{ class: 'Scatter', ambient: hour.ambient } + row.scatter { models: own(super.models) }] }
        for row in heavens(hour) + rows + [p.row('Veil', ['air/veil'], 21, 0.4, 0, { tint: hour.veil, fog: 0 })]
        if row != null
      ],
    },

    ground(length):: solid('Ground', length, groundRows, groundRows * f.tile) {
      children+: [tiled('Props', ['prop' + i for i in std.range(0, 4)], length, { chance: 0.62, seed: std.floor(length * 3), stray: [0, 0, 0.4] })],
    },
    wall(length, height):: solid('Wall', length, tilesIn(height), height),
    platform(length):: tiled('Platform', ['slab'], length) { layer: 'Scenery' },
    gate(height=7):: s.part('Gate', kit + '/gate') { layer: 'Scenery', scale: [1, height / 7, 1] },
  },
}

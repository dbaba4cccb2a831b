// What sections are made of. Places along the lane are [z, y], from the section's start.
local fx = import 'kit/effects.libsonnet';
local s = import 'kit/shapes.libsonnet';

local laneWidth = 5;

local box(from, to, bottom, top) = {
  class: 'BoxCollider',
  center: [0, (bottom + top) / 2, (from + to) / 2],
  size: [laneWidth, top - bottom, to - from],
};

{
  // Higher than any jump.
  skyHigh: 20,
  // Further down than the camera ever sees.
  groundDepth: 16,

  at(z, y=0):: { position: [0, y, z] },
  point(name, z, y=0):: { name: name } + $.at(z, y),

  solid(name, from, to, bottom, top):: { name: name, layer: 'Scene', components: [box(from, to, bottom, top)] },
  trigger(name, from, to, bottom, top)::
    { name: name, layer: 'Trigger', components: [box(from, to, bottom, top) { isTrigger: true }] },
  // A trigger that the hero can neither jump over nor drop under.
  tripwire(name, z):: $.trigger(name, -0.25, 0.25, -$.groundDepth, $.skyHigh) + $.at(z),

  // A stretch of a level. Mix-ins add to `things`; the layout gives it its `place`.
  section(length):: {
    place:: error 'a section has a place only inside a level',
    length: length,
    // How much higher the next section begins.
    rise: 0,
    // Where it has plain ground. The layout joins it with its neighbours'.
    floors: [{ from: 0, to: length, top: 0 }],
    things: [],
    // Where its fights begin, for the HUD's progress bar.
    fights: [],
    // The stretches in which the camera frames a fight.
    rooms: [],
    // The height at which the hero runs.
    heightAt(z):: 0,
  },

  // The objects of a path's points, and their names.
  waypoints(points):: {
    objects: std.mapWithIndex(function(i, point) $.point('Point' + i, point[0], point[1]), points),
    names: [object.name for object in self.objects],
  },
  // `count` points from 0 to 1.
  spread(count):: [i / std.max(count - 1, 1) for i in std.range(0, count - 1)],
  // 0 at both ends and 1 in the middle.
  hump(share):: 4 * share * (1 - share),

  // A fire of solid tongues, since one made of light alone is lost against a bright sky.
  blaze(size):: fx.particles('Blaze', {
    shapes: [s.lathe([[0, 0], [0.3, 0.25], [0.2, 0.6], [0, 1.1]], '#FFD24A') { top: '#FF4A1E', glow: 1, sides: 5 }],
    blend: 'Opaque',
    looping: true,
    prewarm: true,
    rate: 30,
    lifetime: 0.5,
    area: [0.4, 0, 0.5],
    spread: 10,
    startSpeed: 1.2,
    sizes: [0.5, 1, 0.7, 0],
  }) { scale: size, children: [fx.glow('#FF7A2F60', 3) + $.at(0, 0.4)] },

  // What a mishap costs at each enemy level, as a share of the hp that a hero is expected to have by then.
  damage(share):: [std.floor(share * hp) for hp in [1100, 1700, 2300, 3000, 3800]],

  // Hurts a hero who falls between the two, and sets them down at `landing`.
  hole(name, from, to, landing, rim=0):: $.trigger(name, from, to, rim - 9, rim - 3) {
    components+: [{ class: 'Hole', points: ['Landing'], attackWithLevels: $.damage(0.12), reviveEffectObj: '@props/revive' }],
    children: [$.point('Landing', landing[0], landing[1] + 0.1)],
  },
}

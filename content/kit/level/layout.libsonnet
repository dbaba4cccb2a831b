// Lays sections end to end, and adds what the whole level needs: ground, backdrop, camera and the marks of its fights.
local cameras = import 'kit/level/cameras.libsonnet';
local parts = import 'kit/level/parts.libsonnet';

// How far below the lowest floor the camera follows a fall.
local dip = 0.5;

// Each section with the z and y at which it begins.
local laidOut(place, sections) = std.foldl(
  function(done, section)
    local last = if done == [] then { z: 0, y: 0, length: 0, rise: 0 } else done[std.length(done) - 1];
    done + [section { place:: place, z: last.z + last.length, y: last.y + last.rise }],
  sections,
  []
);

// Floors that meet become one block, so that there is no seam to see or to trip on.
local joined(floors) = std.foldl(
  function(done, floor)
    local lastI = std.length(done) - 1;
    if done != [] && std.abs(done[lastI].to - floor.from) < 1e-6 && done[lastI].top == floor.top
    then done[:lastI] + [done[lastI] { to: floor.to }]
    else done + [floor],
  floors,
  []
);

local ground(place, floor) =
  local length = floor.to - floor.from;
  parts.solid('Ground', 0, length, -parts.groundDepth, 0) + parts.at(floor.from, floor.top) + { children: [place.ground(length)] };

local room(i, bounds) = {
  name: 'Room' + i,
  components: [{ class: 'romArea', start: 'Start', end: 'End' }],
  children: [parts.point('Start', bounds[0]), parts.point('End', bounds[1])],
};

{
  // `altitude` is the height at which the game puts the objects.
  objects(place, sections, altitude=0)::
    local laid = laidOut(place, sections);
    local floors = joined([{ from: s.z + f.from, to: s.z + f.to, top: s.y + f.top } for s in laid for f in s.floors]);
    local heights = std.sort([floor.top for floor in floors]);
    local rooms = std.mapWithIndex(room, [[s.z + r[0], s.z + r[1]] for s in laid for r in s.rooms]);
    [
      place.backdrop,
      cameras.side(altitude + heights[0] - dip, altitude + heights[std.length(heights) - 1] + parts.skyHigh, [r.name for r in rooms]),
      { name: 'Rooms', children: rooms },
      { name: 'Floors', children: [ground(place, floor) for floor in floors] },
      {
        name: 'AttackModes',
        children: [{ name: 'Fight', children: [parts.point('ModePoint', s.z + z)] } for s in laid for z in s.fights],
      },
    ] + [parts.point('Section', s.z, s.y) { children: s.things } for s in laid if s.things != []]
    // The fly sections' rig, there from the start so that they may stop it following before they show it.
    + (if std.length(std.filter(function(s) std.get(s, 'flies', false), sections)) > 0 then [cameras.follow() { active: false }] else []),
}

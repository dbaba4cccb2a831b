// Arenas: doors shut behind the hero, and open again when the waves are beaten.
local fx = import 'kit/effects.libsonnet';
local parts = import 'kit/level/parts.libsonnet';
local s = import 'kit/shapes.libsonnet';

// Floor outside each door.
local porch = 4;
// How far inside the hero is when the doors shut.
local threshold = 4.5;
// A gate waits this high, out of sight.
local gateLift = 11;

local door = parts.solid('Door', -0.4, 0.4, 0, parts.skyHigh);
// What stands in a doorway, by the kind of door.
local doorways = {
  Move(place): [door + parts.at(0, gateLift) + { children: [place.gate()] }],
  Light(place): [
    s.part('Sill', 'props/sill'),
    door {
      active: false,
      components+: [s.mesh('props/curtain') { blend: 'Alpha', unlit: true }],
      children: [fx.tuned(fx.aura('#FFD24A', rate=26), { area: [1.5, 0.2, 0.25], startSpeed: 6 })],
    },
  ],
};

local spawnPoint(z, towardMiddle) = parts.point('Spawn', z, 0.3) { components: [{ class: 'SpawnPoint', ForceV3: [0, 8, 2 * towardMiddle] }] };

local arena(width, doors, fields) = parts.section(width + 2 * porch) {
  local place = self.place,
  local doorway(name, z) = parts.point(name, z) { children: doorways[doors](place) },
  local spawns = [porch + width * share for share in [0.08, 0.5, 0.62, 0.74]],
  fights: [porch + threshold],
  rooms: [[porch, porch + width]],
  things: [
    doorway('Entrance', porch),
    doorway('Exit', porch + width),
    { name: 'Spawns', children: [spawnPoint(z, std.sign(porch + width * 0.4 - z)) for z in spawns] },
    { name: 'Sigils', components: [s.mesh([s.group('props/sigil', [0, 0, z]) for z in spawns]) { blend: 'Additive' }] },
    // An enemy that is knocked through the floor must not keep the arena shut.
    parts.trigger('Abyss', -50, width + 50, -40, -20) { components+: [{ class: 'HideEnemy' }] },
    parts.tripwire('Arena', porch + threshold) {
      components+: [{
        DoorTFs: ['Entrance/Door', 'Exit/Door'],
        _doorEnum: doors,
        DoorMoveLocalY: -gateLift,
        DoorMoveTime: 0.3,
        SpawnPointParentTF: 'Spawns',
      } + fields],
    },
  ],
};

local bossFight = { class: 'AttackModeBegin', _TargetEnum: 'KillBoss', bossAC: 'ui/warning' };

{
  // `enemies` says how many of each kind come: { grunt: 3, archer: 1 }. The next wave follows after `seconds`, or as
  // soon as these are beaten.
  wave(enemies, seconds=12):: {
    Enemys: [{ Obj: '@enemies/arena/' + kind, Num: enemies[kind] } for kind in std.objectFields(enemies)],
    NextTime: seconds,
  },

  // `doors` is 'Move' for the place's own gates, which fall shut, or 'Light' for curtains of fire.
  arena(waves, width=22, doors='Move', class='AttackModeBegin'):: arena(width, doors, { class: class, waves: waves }),

  // The boss comes after the waves `before`; the waves `escort` then repeat until its death wins the chapter.
  bossArena(boss, before=[], escort=[], width=24, doors='Move'):: arena(width, doors, bossFight {
    waves: before + [{ Enemys: [{ Obj: boss, Num: 1 }], NextTime: 12 }] + escort,
    LoopPoint: std.length(before) + 1,
  }),

  // The boss is there already, `at` from the entrance. Its template has its component off, on the object `carrier`.
  lair(boss, carrier='Boss', at=13, escort=[], width=26, doors='Move')::
    arena(width, doors, bossFight { bossEnemy: carrier, waves: escort }) {
      things+: [{ copy: boss, name: 'Boss' } + parts.at(porch + at)],
    },
}

// Sections that the hero crosses on foot. One jump clears 2.2 up or 5 across, and two clear 4.5 or 9.
local parts = import 'kit/level/parts.libsonnet';
local s = import 'kit/shapes.libsonnet';

local slabThickness = 0.6;
local slab(place, name, length) = parts.solid(name, 0, length, -slabThickness, 0) { children: [place.platform(length)] };
local sign(model, z) = s.part('Sign', 'props/' + model, [-1.9, 0, z]);

// A gap from `lead` on, with floor before it and 3 after.
local gap(name, lead, width, rise=0) = parts.section(lead + width + 3) {
  rise: rise,
  floors: [{ from: 0, to: lead, top: 0 }, { from: lead + width, to: lead + width + 3, top: rise }],
  things: [parts.hole(name, lead, lead + width, [lead + width + 1.5, rise], std.min(rise, 0))],
  heightAt(z):: rise * std.clamp((z - lead) / width, 0, 1),
};

{
  gap:: gap,

  run(length):: parts.section(length),

  // Up or down, at z = 3.
  step(height):: parts.section(6) {
    rise: height,
    floors: [{ from: 0, to: 3, top: 0 }, { from: 3, to: 6, top: height }],
    heightAt(z):: if z < 3 then 0 else height,
  },

  // A ramp, at most 1 in 4.
  slope(length, rise):: parts.section(length) {
    local span = std.sqrt(length * length + rise * rise),
    local low = std.min(rise, 0),
    assert std.abs(rise) <= length / 4 : 'too steep to run',
    rise: rise,
    floors: [{ from: 0, to: length, top: low }],
    things: [parts.solid('Ramp', 0, span, -slabThickness, 0) {
      rotation: [-std.atan(rise / length) * 180 / 3.14159265, 0, 0],
      children: [s.part('Planks', [
        s.group('props/plank', [0, 0, span / std.ceil(span) / 2]) { repeat: { count: std.ceil(span), step: [0, 0, span / std.ceil(span)] } },
      ])],
    }] + [
      s.part('Trestle', 'props/trestle', [0, low, z]) { scale: [1, std.max(rise * z / length - low - 0.2, 0.05), 1] }
      for z in std.range(1, length - 1)
      if z % 3 == 1
    ],
    heightAt(z):: rise * std.clamp(z / length, 0, 1),
  },

  // It opens at z = 3.
  pit(width, rise=0):: gap('Pit', 3, width, rise) { things+: [sign('pitSign', 1.8)] },

  // A long drop with islands in it, one jump apart.
  islands(count, length=7, apart=4):: gap('Pit', 3, count * (length + apart) + apart) {
    local starts = [3 + apart + i * (length + apart) for i in std.range(0, count - 1)],
    things+: [sign('pitSign', 1.8)] + [slab(self.place, 'Island', length) + parts.at(z) for z in starts],
  },

  // A bridge that falls to pieces behind the hero.
  crumbling(planks):: gap('Chasm', 3, 2 * planks) {
    things+: [
      parts.solid('Plank', -1, 1, -slabThickness, 0) + parts.at(4 + 2 * i) + {
        components+: [
          s.mesh('props/rottenSpan'),
          { class: 'grounTrap', trap_type: 'groundTrap', R: 3.4, boomEffect: '@props/splinters', destroyAC: 'prop/crumble' },
        ],
      }
      for i in std.range(0, planks - 1)
    ],
  },

  // Stones that sink a moment after they are stepped on.
  sinking(stones):: gap('Chasm', 3, 3 * stones) {
    things+: [
      parts.solid('Stone', -1.5, 1.5, -slabThickness, 0) + parts.at(4.5 + 3 * i) + {
        components+: [
          s.mesh('props/looseStone'),
          { class: 'grounTrap', trap_type: 'elevatorD', duration: 0.5, speed: 2, Diretion: [0, -14, 0] },
        ],
      }
      for i in std.range(0, stones - 1)
    ],
  },

  // A cliff with a wall hanging before it, to climb by jumping from one to the other. Each pair of jumps gains 8.
  shaft(height=8):: parts.section(14) {
    local place = self.place,
    local wallBottom = 3,
    local wallTop = height + 6,
    rise: height,
    floors: [{ from: 0, to: 10, top: 0 }, { from: 10, to: 14, top: height }],
    things: [
      parts.solid('Wall', 0, 1.5, wallBottom - wallTop, 0) + parts.at(4.5, wallTop) + { children: [place.wall(1.5, wallTop - wallBottom)] },
      sign('climbSign', 8),
    ] + [{ copy: '@pickups/goldCoin' } + parts.at(8, y) for y in std.range(4, height + 2) if y % 2 == 0],
    heightAt(z):: if z < 10 then 0 else height,
  },

  // Mix-in: a slab to jump on to, with coins along it.
  ledge(at, length, height=2.6):: {
    things+: [slab(self.place, 'Ledge', length) + parts.at(at, height)]
             + [{ copy: '@pickups/goldCoin' } + parts.at(at + z, height + 1) for z in std.range(1, length - 1)],
  },

  // A door that the hero shoulders through in slow motion.
  barricade():: parts.section(10) {
    things: [
      s.part('Frame', 'props/doorFrame', [0, 0, 5]),
      parts.trigger('Door', -1.6, 0.3, 0, parts.skyHigh) + parts.at(5) + {
        components+: [
          s.mesh('props/door'),
          { class: 'DoorAtt', creatTime: 0.1, Cullet: '@props/brokenDoor', breakAC: 'prop/crate' },
        ],
      },
    ],
  },

  // A portcullis that lifts as the hero comes near.
  portcullis():: parts.section(10) {
    things: [
      s.part('Frame', 'props/doorFrame', [0, 0, 5]),
      parts.solid('Bars', -0.2, 0.2, 0, 4.4) + parts.at(5) + {
        components+: [s.mesh('props/bars'), { class: 'grounTrap', trap_type: 'door', R: 9, speed: 0.6, Diretion: [0, 8, 0] }],
      },
    ],
  },

  // Mix-in: lamps that light up as the hero passes.
  lamps(every=10):: {
    things+: [
      s.part('Lamp', 'props/lamp', [-2, self.heightAt(z), z], [{
        name: 'Light',
        position: [0, 2.55, 0.55],
        scale: 0.15,
        components: [
          s.mesh([s.quad(2.6, 2.6, '#FFB45A')]) { texture: 'fx/glow', blend: 'Additive', billboard: true },
          { class: 'DoScale', enabled: false, ScaleV3: [1, 1, 1], Time: 0.5 },
          { class: 'ShowBallLight', doScale: '.', CanDestroy: true },
        ],
      }])
      for z in std.range(2, self.length - 1)
      if (z - 2) % every == 0
    ],
  },
}

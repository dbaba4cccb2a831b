// The cloud steps: islands adrift below the citadel, springs between them, and the Legion's flyers in the open sky.
local k = import 'kit/level.libsonnet';

// Islands with an arc of coins over every gap.
local hops(count) = std.foldl(function(section, i) section + k.coins.arc(over=5 + 11 * i), std.range(0, count), k.islands(count));

k.level(k.places.sky(0), [
  k.run(20) + k.coins.line(at=2, count=8) + k.lamps(),
  hops(2),
  k.run(14) + k.lurker('urchin', at=8) + k.coins.line(at=2, count=4),
  k.spring(22, rise=2, height=5),
  k.run(20) + k.traps.spikes(at=7) + k.coins.arc(over=7) + k.traps.mine(at=15) + k.coins.arc(over=15),
  k.arena([k.wave({ grunt: 2, archer: 1 }), k.wave({ hound: 2, assassin: 1 }), k.wave({ shield: 1, mage: 1, bomber: 1 })], doors='Light'),
  k.run(12) + k.pickup('heal', at=5),
  hops(3) + k.diamond(at=21.5, height=3.4),
  k.run(10) + k.coins.line(at=2, count=6),
  k.spring(26, rise=-2, height=6),
  k.run(22) + k.lurker('urchin', at=6) + k.traps.ambush(at=16) + k.coins.arc(over=16),
  k.pit(9) + k.coins.highArc(over=7.5),
  k.run(12) + k.pickup('shield', at=6),
  k.flight([
    k.flyWave({ dart: 2 }),
    k.flyWave({ wasp: 2 }),
    k.flyWave({ drone: 1, bat: 2 }),
    k.flyWave({ diver: 1, dart: 1 }),
    k.flyWave({ bombardier: 1, wasp: 1 }),
    k.flyWave({ lantern: 1 }),
    k.flyWave({ drone: 2 }),
    k.flyWave({ raider: 1, dart: 1 }),
    k.flyWave({ diver: 1, wasp: 2 }),
    k.flyWave({ gunner: 1, drone: 1 }),
    k.flyWave({ bombardier: 1, diver: 1 }),
    k.flyWave({ dart: 2, bat: 2 }),
  ]),
  k.run(16) + k.coins.block(at=3, columns=8),
  k.spring(20, rise=2),
  k.run(14) + k.traps.spikes(at=8) + k.coins.arc(over=8),
  k.step(-2) + k.coins.arc(over=3),
  k.arena([k.wave({ spider: 1, turret: 1 }), k.wave({ assassin: 2, archer: 1 }), k.wave({ brute: 1, hound: 1 }), k.wave({ mage: 1, bomber: 1, grunt: 2 })]),
  k.run(18) + k.pickup('magnet', at=3) + k.coins.block(at=8, columns=8, rows=4),
  hops(2),
  k.run(18) + k.coins.highArc(over=9) + k.diamond(at=9, height=6.2) + k.lamps(),
  k.goal(),
])

// The dragon's arena.
local k = import 'kit/level.libsonnet';

k.level(k.places.sky(4), [k.run(6), k.lair('@bosses/dragon/placed', 'Dragon')])

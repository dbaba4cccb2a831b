// An arena in which the boss is waiting.
local k = import 'kit/level.libsonnet';

k.level(k.places.foundry(4), [k.run(6), k.lair('@bosses/colossus/placed')])

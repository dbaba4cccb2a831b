// An arena whose first wave is a boss.
local k = import 'kit/level.libsonnet';

k.level(k.places.bamboo(4), [k.run(6), k.bossArena('@bosses/mantis/boss', escort=[k.wave({ grunt: 1 })])])

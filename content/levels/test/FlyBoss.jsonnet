// A fly section whose first wave is a boss.
local k = import 'kit/level.libsonnet';

k.level(k.places.desert(4), [k.run(6), k.flight([], boss='@bosses/serpent/boss')])

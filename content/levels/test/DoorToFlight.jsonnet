// A door that the hero shoulders through just before a fly section's gateway, as in the desert's ziggurat.
local k = import 'kit/level.libsonnet';

k.level(k.places.desert(3), [k.run(6), k.barricade(), k.flight([k.flyWave({ gunner: 1 })]), k.run(10), k.goal()])

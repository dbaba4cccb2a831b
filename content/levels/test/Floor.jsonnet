// Level ground on which a test sets down enemies of its own.
local k = import 'kit/level.libsonnet';

k.level(k.places.harbour(1), [k.run(300), k.goal()])

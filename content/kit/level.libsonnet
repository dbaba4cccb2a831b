// The level kit: a level is a place and a list of sections, laid end to end along +z. docs/levels.md shows it in use.
local layout = import 'kit/level/layout.libsonnet';

(import 'kit/level/terrain.libsonnet')
+ (import 'kit/level/rides.libsonnet')
+ (import 'kit/level/fights.libsonnet')
+ (import 'kit/level/flights.libsonnet')
+ (import 'kit/level/ends.libsonnet')
+ (import 'kit/level/loot.libsonnet')
+ {
  places: import 'kit/places.libsonnet',
  traps: import 'kit/level/traps.libsonnet',

  level(place, sections):: layout.objects(place, [$.start()] + sections),

  // A stage of the pure-attack chain, as a template. It ends with a portal by itself.
  stage(place, sections)::
    local altitude = 1000;
    local backdrop = {
      name: 'StageBackdrop',
      components: [{ class: 'DoMove', enabled: false, addLocalMoveV3: [5000, 0, 0], time: 0 }],
      children: [place.backdrop],
    };
    {
      children: layout.objects(place { backdrop: backdrop }, [$.start()] + sections + [$.portal()], altitude)
                + [{ name: 'StartFocusPoint' }],
    },
}

// The world pool's entries for the enemies, their shots and their effects.
local entries(file, templates, ready=0) = [{ Obj: '@%s/%s' % [file, name], preSpawnNum: ready } for name in std.objectFields(templates)];

entries('enemies/effects', import 'templates/enemies/effects.jsonnet', ready=3)
+ entries('enemies/arena', import 'templates/enemies/arena.jsonnet')

// The world pool's entries for the enemies, their shots and their effects. A level copies a `placed` boss itself.
local entries(file, templates, ready=0) =
  [{ Obj: '@%s/%s' % [file, name], preSpawnNum: ready } for name in std.objectFields(templates) if name != 'placed'];

entries('enemies/effects', import 'templates/enemies/effects.jsonnet', ready=3)
+ entries('enemies/arena', import 'templates/enemies/arena.jsonnet')
+ entries('enemies/run', import 'templates/enemies/run.jsonnet')
+ entries('bosses/captain', import 'templates/bosses/captain.jsonnet')
+ entries('bosses/mantis', import 'templates/bosses/mantis.jsonnet')
+ entries('bosses/serpent', import 'templates/bosses/serpent.jsonnet')
+ entries('bosses/yeti', import 'templates/bosses/yeti.jsonnet')
+ entries('bosses/colossus', import 'templates/bosses/colossus.jsonnet')
+ entries('bosses/dragon', import 'templates/bosses/dragon.jsonnet')
+ entries('bosses/gunship', import 'templates/bosses/gunship.jsonnet')
+ entries('bosses/roc', import 'templates/bosses/roc.jsonnet')

// The pools' entries for everything that heroes, pets and pickups spawn.
local entry(template, count) = { Obj: template, preSpawnNum: count };
local every(file, templates, count) = [entry('@' + file + '/' + name, count) for name in std.objectFields(templates)];

{
  world: [entry('@pickups/silverCoin', 30), entry('@pickups/goldCoin', 15), entry('@pickups/diamond', 3)]
         + every('hero_effects', import 'templates/hero_effects.jsonnet', 1)
         + every('hero_skills', import 'templates/hero_skills.jsonnet', 1)
         + every('pet_skills', import 'templates/pet_skills.jsonnet', 1),
  ui: [entry('@numbers/hurt', 12), entry('@numbers/crit', 4)],
}

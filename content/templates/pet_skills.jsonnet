// What the pets' skills spawn.
(import 'kit/battle/pets.libsonnet').templates

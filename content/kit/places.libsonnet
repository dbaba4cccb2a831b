// Every place that a level can be set in, as a function of the chapter within it. docs/places.md says what a place has.
local chaptersInPlace = 5;

{
  harbour: import 'kit/places/harbour.libsonnet',
  bamboo: import 'kit/places/bamboo.libsonnet',
  desert: import 'kit/places/desert.libsonnet',
  ice: import 'kit/places/ice.libsonnet',
  foundry: import 'kit/places/foundry.libsonnet',
  sky: import 'kit/places/sky.libsonnet',

  // These take any number, and go round their looks.
  vault: import 'kit/places/vault.libsonnet',
  endless: import 'kit/places/endless.libsonnet',
  trial: import 'kit/places/trial.libsonnet',

  // By main chapter.
  campaign: [
    place(i)
    for place in [$.harbour, $.bamboo, $.desert, $.ice, $.foundry, $.sky]
    for i in std.range(0, chaptersInPlace - 1)
  ],
}

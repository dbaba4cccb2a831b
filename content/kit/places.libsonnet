// Every place that a level can be set in, as a function of the chapter within it. docs/places.md says what a place has.
local chaptersInPlace = 5;

{
  harbour: import 'kit/places/harbour.libsonnet',
  bamboo: self.harbour,
  desert: self.harbour,
  ice: self.harbour,
  foundry: self.harbour,
  sky: self.harbour,

  // These take any number, and go round their looks.
  vault(i):: self.harbour(i % 5),
  endless(i):: self.harbour(i % 5),
  trial(i):: self.harbour(i % 5),

  // By main chapter.
  campaign: [
    place(i)
    for place in [$.harbour, $.bamboo, $.desert, $.ice, $.foundry, $.sky]
    for i in std.range(0, chaptersInPlace - 1)
  ],
}

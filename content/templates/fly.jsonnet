// The fly scene, and the layers that drift between it and the level's own backdrop.
local parts = import 'kit/level/parts.libsonnet';
local s = import 'kit/shapes.libsonnet';

local spanLength = 4;
local pieceLength = 60;

// Pieces that leapfrog as the hero runs on. Each carries the trigger that moves it, so running back moves nothing.
local treadmill(name, piece, count) = {
  name: name,
  components: [
    { class: 'Rigidbody', isKinematic: true },
    { class: 'InfiniteScene', sceneTFs: [name + i for i in std.range(0, count - 1)] },
  ],
  children: [
    piece + parts.point(name + i, (i - 1) * pieceLength) + { children+: [parts.tripwire('Tread', 2.5 * pieceLength)] }
    for i in std.range(0, count - 1)
  ],
};

local deck = parts.solid('Deck', 0, pieceLength, -4, 0) {
  components+: [s.mesh([s.group('props/skywaySpan') { repeat: { count: pieceLength / spanLength, step: [0, 0, spanLength] } }])],
};
// Keeps a hero who turns back from reaching the end of the deck.
local backstop = parts.solid('Backstop', -16, -15, 0, parts.skyHigh);

local layer(name, x, y, fields) = {
  name: name,
  position: [x, y, 0],
  components: [{ class: 'Scatter', followsHeight: true, unlit: true, blend: 'Alpha' } + fields],
};
local wind(color) = layer('Wind', -3, 8, {
  models: [[s.quad(5, 0.07, color)]],
  texture: 'fx/soft',
  blend: 'Additive',
  spacing: 2.5,
  stray: [2, 5, 1],
  drift: -14,
});
local clouds(color, seed) = layer('Clouds', -7, 2.4, {
  models: [[s.quad(9, 4.5, color)]],
  texture: 'fx/puff',
  spacing: 3,
  seed: seed,
  stray: [3, 0.7, 1],
  sizes: [0.7, 1.3],
  drift: -2,
});

{
  skyway: { children: [treadmill('Decks', deck, 4), treadmill('Backstops', backstop, 2)] },

  clouds: { children: [clouds('#FFFFFFB0', 1), wind('#FFFFFF50')] },
  gale: { children: [clouds('#DDE6F880', 2), wind('#FFFFFFA0')] },
  glitter: { children: [clouds('#FFE9A890', 3), wind('#FFD870A0')] },
}

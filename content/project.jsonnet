// Settings that hold in every level.
{
  // A layer's number is its place in this list.
  layers: [
    'Default',
    'UI',
    'Player',
    'Enemy',
    'Scene',
    'Trigger',
    'Foot',  // the hero's ground sensor
    'Bullet',
    'Pet',
    'Effect',
    'Scenery',
    'Foreground',  // number 11: the side camera drops it during a skill's close-up
  ],

  gravity: [0, -40, 0],

  // The pairs of layers whose colliders meet.
  contacts: [
    ['Default', 'Default'],
    ['Default', 'Scene'],
    ['Player', 'Scene'],
    ['Player', 'Trigger'],
    ['Foot', 'Scene'],
    ['Enemy', 'Scene'],
    ['Enemy', 'Trigger'],
    ['Bullet', 'Enemy'],
    ['Bullet', 'Scene'],
  ],
}

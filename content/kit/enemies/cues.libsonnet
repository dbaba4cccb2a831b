// What happens during an enemy's skill. A cue is an object that is shown from the second `at` of the clip, for `lasts`
// seconds. Forward is +z and places are in the body's own axes.
local origin = [0, 0, 0];
local cue(at, lasts, components, place=origin) = { at:: at, lasts:: lasts, position: place, components: components };

{
  // Any object, most often one of kit/effects.
  show(at, effect, place=origin, lasts=0.6):: effect { at:: at, lasts:: lasts, position: place },
  sound(at, clip):: cue(at, 0.1, [{ class: 'SoundCue', clip: clip }]),

  // One shot for each of `pitches`, in degrees upward.
  shoot(at, shot, from, pitches=[0], every=0):: cue(at, 0.2 + every * std.length(pitches), [{
    class: 'SpawnBullet1',
    SpawnObjs: [shot],
    _Spawns: [{ WaveNum: 1, WaveInterval: every, AddRotateV3: [-pitch, 0, 0] } for pitch in pitches],
  }], from),
  // The same backward.
  behind:: { rotation: [0, 180, 0] },
  // `count` of them at random, no further than `spread` along the lane from `around`.
  scatter(at, shot, count, every, spread, around=origin):: cue(at, 0.2 + every * count, [{
    class: 'SpawnBullet2',
    SpawnObjs: [shot],
    _Spawns: [{ WaveNum: count, WaveInterval: every }],
    SpawnRadiusZ: spread,
  }], around),
  // One on the ground at each of `distances` ahead.
  lay(at, shot, distances, every=0):: cue(at, 0.2 + (every + 0.02) * std.length(distances), [{
    class: 'SpawnBullet',
    steps: [
      { randomSpawnObjs: [shot], delayTime: if i == 0 then 0 else every, isOnGround: true, AddPointForward: distances[i], rotationSpace: 'Self' }
      for i in std.range(0, std.length(distances) - 1)
    ],
  }], [0, 0.5, 0]),

  // Hurts the hero once, on touch.
  zone(power, size, center):: {
    name: 'Zone',
    layer: 'Trigger',
    components: [
      { class: 'BoxCollider', isTrigger: true, size: size, center: center },
      { class: 'TriggerAttack', attackBase: power.attackBase, addAttackWithLevel: power.attackAddWithLevel },
    ],
  },
  // Hurts the hero again and again near the body.
  churn(at, lasts, power, radius, every)::
    cue(at, lasts, [{ class: 'RangeAttackSkill', selfType: 'Enemy', attackRadius: radius, attackCd: every } + power]),

  move(at, lasts, velocity, children=[]):: cue(at, lasts, [{ class: 'NormalMove', speedV3: velocity }]) { children: children },
  // `offset` is in world axes.
  blink(at, offset):: cue(at, 0.05, [{ class: 'FlashMove', relativePositionType: 'Player', addPositionV3: offset }]),
  land(at):: cue(at, 0.05, [{ class: 'FlashMove', relativePositionType: 'Ground' }]),
  // To the ground `ahead` of the hero, however high they are.
  appear(at, ahead):: $.blink(at, [0, 2, ahead]) { components+: $.land(at).components },
  hover(at, lasts):: cue(at, lasts + 0.1, [{
    class: 'ChangeRigidbody',
    steps: [{ delayTime: 0, isUseGravity: false }, { delayTime: lasts, isUseGravity: true }],
  }]),
  // Faces +z for a while, then as before.
  faceAway(at, lasts):: cue(at, lasts + 0.1, [{
    class: 'ChangeRotation',
    steps: [{ delayTime: 0, localRotationV3: origin }, { delayTime: lasts, isToInitRotation: true }],
  }]),
}

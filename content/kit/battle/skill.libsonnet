// The words that the skills of heroes and pets are written in. docs/heroes.md shows them in use.
local fx = import 'kit/effects.libsonnet';

// A pet floats beside the lane, so what it casts must reach across.
local zoneDepth = 4;

{
  // ---- What is spawned

  // An effect as a template of its own, which goes back to the pool after `seconds`.
  passing(effects, seconds):: { components: [{ class: 'DelayDestroy', delayTime: seconds }], children: effects },

  // A bullet's spark is spawned at its victim's feet.
  sparkOnBody(effect):: $.passing([effect { position: [0.4, 1, 0] }], 0.4),
  // Added light alone turns white against a bright sky. This paints the effect in its colour, and lights it a little.
  painted(effect):: effect {
    local system = effect.components[0],
    components: [
      system { blend: 'Alpha', [if 'shapes' in system then 'shapes']: [shape { glow: 1 } for shape in system.shapes] },
      system { tint: '#FFFFFF70' },
    ],
  },
  flames(size, fields):: fx.tuned(fx.flame(size=size), {
    texture: 'fx/puff',
    blend: 'Alpha',
    spin: 200,
    colors: ['#FFF2A0E0', '#FFA42FE0', '#F0441EC0', '#84162E00'],
  } + fields),

  // Whose blow it is and how hard: a hero's in weapon attacks, a pet's in points that grow with its level.
  byHero(weapons, spark, sound):: {
    selfType: 'Player',
    weaponAttackMultiple: weapons,
    attackAddWithLevel: std.ceil(2 * weapons),
    hitBiontEffectObj: spark,
    hitBiontAC: sound,
  },
  byPet(points, spark):: {
    selfType: 'Pet',
    attackBase: points,
    attackAddWithLevel: std.ceil(points / 6),
    hitBiontEffectObj: spark,
    hitBiontAC: 'hero/hit_light',
  },

  // Hits each enemy that comes within `span` (from, to along z) and `height` once. `push` is [up, forward].
  // `bullet` takes any other field of Bullet0.
  zone(blow, span, height, push, effects=[]):: {
    local me = self,
    bullet:: {},
    layer: 'Bullet',
    components: [
      { class: 'Rigidbody', isKinematic: true, useGravity: false },
      {
        class: 'BoxCollider',
        isTrigger: true,
        center: [0, height / 2 - 0.5, (span[0] + span[1]) / 2],
        size: [zoneDepth, height + 1, span[1] - span[0]],
      },
      { class: 'Bullet0', isPenetrateTarget: true, forceType: 'RelativeSelf', forceV3: [0] + push } + blow + me.bullet,
    ],
    children: effects,
  },
  // Mix-ins for a zone. A bullet covers its `speed` twice in a step.
  lasting(seconds):: { bullet+: { isAutoDestroy: true, autoDestroyDelayTime: seconds } },
  flying(speed, seconds, burst=null):: $.lasting(seconds) { bullet+: { speed: speed / 2, destroyEffectObj: burst } },
  // Keep `seconds` at 0.5 or more: hero 2's fourth skill takes up to 0.4 off every such interval.
  pulsing(seconds):: { bullet+: { attackMode: 'Loop', attackCd: seconds } },
  leaving(effect):: { bullet+: { destroyEffectObj: effect } },
  sounding(sound):: { bullet+: { bornAC: sound } },
  // Keeps pace with the hero where the run never stops.
  following:: { components+: [{ class: 'FollowMove' }] },

  // ---- Spawning

  // One firing of a spawner, `ahead` of it and `wait` seconds after the last.
  fire(template, ahead=0, wait=0):: {
    randomSpawnObjs: [template],
    delayTime: wait,
    AddPointForward: ahead,
    rotationSpace: 'Self',
  },
  backward:: { rotationV3: [0, 180, 0] },
  // Firings that march away along the ground.
  march(template, distances, wait):: [$.fire(template, ahead, wait) { isOnGround: true } for ahead in distances],
  // The same to both sides at once.
  spread(template, distances, wait):: std.flattenArrays([
    [$.fire(template, ahead, wait) { isOnGround: true }, $.fire(template, -ahead) + $.backward { isOnGround: true }]
    for ahead in distances
  ]),
  spawner(firings):: { components: [{ class: 'SpawnBullet', steps: firings, autoDestroyMode: 'Hide' }] },

  // ---- The steps of a hero's skill, in the order of their times, which are shares of the skill's clip

  during(from, to, object):: { object: object, step: { showTypeAinm: from, isHideWithAinm: true, hideWithAinm: to } },
  // The spawner stands a little above the feet, so that it can find the ground.
  cast(at, firings):: { object: $.spawner(firings) { position: [0, 0.05, 0] }, step: { showTypeAinm: at } },
  windUp(color, until, radius=2):: $.during(0, until, fx.gather(color, radius, 1) { position: [0, 1.2, 0] }),
  // Dims everything but the fight.
  closeUp(seconds):: {
    object: { components: [{
      class: 'ChangeBlackCamera',
      destroyType: 'Hide',
      steps: [{ delayTime: 0, isShow: true }, { delayTime: seconds, isShow: false }],
    }] },
    step: { showTypeAinm: 0 },
  },
}

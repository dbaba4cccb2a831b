// Makes templates of figures: the collider, the fighting component and the objects that it switches. `kind` is an entry
// of tables/enemies, and `size` is [radius, height].
local fx = import 'kit/effects.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';

local step = 1 / 60;
local indices(list) = std.range(0, std.length(list) - 1);
local inOrder(list) = std.sort(list, function(cue) cue.at);
local cueObjects(list) = [f.painted(list[i]) { name: 'Cue' + i, active: false } for i in indices(list)];
local strikeLight(attack, name) =
  { name: name, active: false, components: [{ class: 'SoundCue', clip: attack.sound }], children: std.map(f.painted, attack.effects) };

// A chain shows one object a step and counts each wait from the last, so the waits allow for that.
local chainedSkill(skill, i) =
  local list = inOrder(skill.cues);
  local times = std.foldl(function(past, cue) past + [std.max(cue.at, past[std.length(past) - 1] + step)], list, [0]);
  {
    name: 'Skill' + i,
    active: false,
    components: [skill.component, {
      class: 'MoveParent',
      moveSteps: [
        { Obj: 'Cue' + k, isShowWithDelayTime: true, showDelayTime: times[k + 1] - times[k] - step / 2, isHideWithDelayTime: true, hideDelayTime: list[k].lasts }
        for k in indices(list)
      ],
    }],
    children: cueObjects(list),
  };

local steppedSkill(skill, i, seconds) =
  local list = inOrder(skill.cues);
  {
    name: 'Skill' + i,
    active: false,
    components: [{
      class: 'SkillParent',
      skillI: i,
      curIsControlMove: skill.keepsMoving,
      steps: [
        { Obj: 'Cue' + k, showTypeAinm: list[k].at / seconds, isHideWithAinm: true, hideWithAinm: std.min(1, (list[k].at + list[k].lasts) / seconds) }
        for k in indices(list)
      ],
    }],
    children: cueObjects(list),
  };

local hurtSkin(model='Model') =
  { name: 'HurtSkin', active: false, components: [{ class: 'SkinFlash', model: model, color: '#FFF0E0A0' }] };
local bossSkin(size) = {
  name: 'BossSkin',
  active: false,
  children: [fx.aura(f.ember, size[0] + 0.3, 16), fx.glow(f.danger + '50', size[1] * 1.5) { position: [0, size[1] / 2, 0] }],
};

local smallDeath = { Obj: '@enemies/effects/enemyDeath', AC: 'enemy/death', Num: 1, spawnPointTF: 'Heart' };
local bossDeath = { Obj: '@enemies/effects/bossDeath', AC: 'skill/explosion', Num: 6, Cd: 0.2, spawnPointTF: 'Heart', spawnRange: 1.1 };
local hurtEffects = ['@enemies/effects/enemyHurt'];

// `fighter` is the enemy component, and stays open to change: `body { fighter+: { moveSpeed: 3 } }`.
local body(kind, model, size, fighter, flies=false) = {
  fighter:: fighter { levels: kind.levels, shadowTF: 'Shadow' },
  physics:: { class: 'Rigidbody', freezeX: true },
  layer: 'Enemy',
  tag: 'NormalEnemy',
  local center = [0, if flies then 0 else size[1] / 2, 0],
  components: [self.physics, { class: 'CapsuleCollider', radius: size[0], height: size[1], center: center }, self.fighter],
  children: [model, fx.shadow(size[0] * 1.7), { name: 'Heart', position: if flies then center else [0, size[1] / 4, 0] }],
};

local weapons(kind, model, attacks, skills) = {
  fighter+:: {
    attacks: [
      kind.power(attacks[i].share) { weight: attacks[i].weight, FireWithAima: model.clips.attacks[i].strike, Force: attacks[i].force, KnifeLightTFs: ['Light' + i] }
      for i in indices(attacks)
    ],
    skills: [{ weight: skills[i].weight, skill: 'Skill' + i } for i in indices(skills)],
  },
  children+: [strikeLight(attacks[i], 'Light' + i) for i in indices(attacks)] + [chainedSkill(skills[i], i) for i in indices(skills)],
};

local touchZone(size, flies) = {
  name: 'Touch',
  layer: 'Trigger',
  components: [{ class: 'BoxCollider', isTrigger: true, size: [1, size[1] * 0.8, size[0] * 1.6], center: [0, if flies then 0 else size[1] * 0.4, 0] }],
};

{
  hurtSkin:: hurtSkin,
  hurtEffects:: hurtEffects,

  // The i-th of a body's attacks and skills goes with the i-th clip of its figure.
  attack(effects, share=1, force=5, weight=1, sound='enemy/swing'):: { effects: effects, share: share, force: force, weight: weight, sound: sound },
  skill(cueList, weight=1):: { cues: cueList, weight: weight, keepsMoving: false, component: { class: 'PlayerSkill' } },

  arena(kind, model, size, fighter, attacks=[], skills=[])::
    body(kind, model, size, {
      class: 'NormalEnemy',
      minMoveSelectCd: 0.6,
      maxMoveSelectCd: 1.6,
      deadEffect: smallDeath,
      hurtEffectObjs: hurtEffects,
      hurtSkinEffectTF: 'HurtSkin',
      bossSkinEffectTF: 'BossSkin',
    } + fighter)
    + weapons(kind, model, attacks, skills)
    + { children+: [hurtSkin(), bossSkin(size), fx.group('Arrival', [fx.smoke('#3A3440', 6, size[1] * 0.6), fx.sparks(f.ember)]) { position: [0, size[1] / 2, 0] }] },

  // It leaves by itself after `seconds`. `mover` is a component; `touch` is the share of its attack that touching it deals.
  runner(kind, model, size, mover, fighter={}, attacks=[], skills=[], flies=false, touch=1, seconds=7)::
    body(kind, model, size, {
      class: 'RunEnemy',
      moveParentObj: 'Mover',
      [if touch > 0 then 'triggerAttackObj']: 'Zone',
      attacks: [{ attackParent: 'Attack' + i, weight: attacks[i].weight } for i in indices(attacks)],
      skills: [{ skillParent: 'Skill' + i, weight: skills[i].weight } for i in indices(skills)],
      isFlyEnemy: flies,
      hurtIgnoreForceType: 'IgnoreY',
      deadEffect: smallDeath,
      hurtEffectObjs: hurtEffects,
      hurtSkinEffectTF: 'HurtSkin',
    } + fighter, flies) + {
      local zone = touchZone(size, flies).components[0],
      removers:: [{ class: 'DelayDestroy', delayTime: seconds }, { class: 'AutoDead' }],
      components+: self.removers,
      children+: [
        hurtSkin(),
        { name: 'Mover', active: false, components: [mover] },
        if touch > 0 then cues.zone(kind.power(touch), zone.size, zone.center),
      ] + [
        {
          name: 'Attack' + i,
          active: false,
          components: [kind.power(attacks[i].share) {
            class: 'AttackParent',
            attackI: i,
            attackWithAima: model.clips.attacks[i].strike,
            attackDistance: attacks[i].reach,
            forceV3: [0, 0, attacks[i].force],
            showObjs: ['Light' + i],
          }],
        }
        for i in indices(attacks)
      ] + [strikeLight(attacks[i], 'Light' + i) for i in indices(attacks)] + [
        steppedSkill(skills[i], i, model.clips.skills[i].seconds)
        for i in indices(skills)
      ],
    },
  steady(velocity):: { class: 'NormalMove', speedV3: velocity },
  // `stages` are [seconds, velocity].
  looping(stages, passes=0):: { class: 'LoopMove', loopNum: passes - 1, moveStages: [{ duration: stage[0], speedV3: stage[1] } for stage in stages] },

  missile(kind, model, size, speed)::
    body(kind, model, size, { class: 'FlyModeEnemy', moveSpeed: speed, destroyTime: 4 }, flies=true)
    { physics+:: { isKinematic: true }, children+: [touchZone(size, true)] },

  scene(kind, model, size, flies=false)::
    body(kind, model, size, { class: 'SceneEnemy', deadEffect: smallDeath, hurtEffectObjs: hurtEffects }, flies)
    { physics+:: { isKinematic: true }, children+: [touchZone(size, flies)] },

  // Add it to an arena enemy or a runner. The pool tells templates apart by name.
  boss(name):: {
    name: name,
    tag: '',
    removers:: [],
    children: [super.children[0] + f.roaring] + super.children[1:],
    fighter+:: { deadEffect: bossDeath },
    physics+:: { mass: 20 },
  },
  // A boss of the fly sections comes up `ahead` of the hero, and keeps pace with them in every mode: left behind, it
  // would fight from out of the picture.
  runBoss(name, ahead):: $.boss(name) + shots.paced + {
    fighter+:: { hurtIgnoreForceType: 'IgnoreV3', deadIgnoreForceType: 'IgnoreV3', isFlyEnemy: true },
    children+: [cues.appear(0, ahead) { name: 'Entrance' }],
  },

  // One phase of the two-phase boss, which has no collider of its own.
  phase(kind, model, fighter, attacks, skills):: {
    fighter:: fighter { levels: kind.levels, deadEffect: bossDeath + super.deadEffect },
    layer: 'Enemy',
    components: [self.fighter],
    children: [model],
  } + weapons(kind, model, attacks, skills),
}

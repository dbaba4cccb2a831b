// What the HUD announces. None of it stops a touch.
local battle = import 'kit/battle_ui.libsonnet';
local ui = import 'kit/ui.libsonnet';
local fighters = import 'tables/fighters.libsonnet';

local flanks(sprite, distance, side=64) =
  [ui.icon('Flank' + direction, sprite, side) { at: [direction * distance, 0] } for direction in [-1, 1]];

// Slides in from the left edge, and has left again before the HUD hides it.
local cutIn(i, tint) =
  local hero = fighters.heroes[i];
  local away = { Moving: { position: [-460, 0, 0] } };
  battle.entering('Role' + i, battle.entrance(2.6, [away { at: 0 }, { at: 0.12, ease: 'OutCubic' }, { at: 0.88 }, away { at: 1, ease: 'InCubic' }]), [
    ui.band('Band', [420, 62]) { at: [50, 0] },
    ui.glow('Light', 190, tint) { at: [-24, 0] },
    ui.icon('Face', 'portraits/hero' + i, 92) { at: [-24, 15] },
    ui.heading('Name', hero.name, 26) { align: 'Left', at: [32, 11], size: [120, 34] },
    ui.strong('Title', hero.title, 15) { align: 'Left', at: [34, -17], size: [120, 20], color: ui.paleGold },
  ]);

local streakAway = [-1000, 0, 0];
local streak = ui.box('Streak', [0, 0], [
  ui.band('Strip', [760, 84], [battle.shout('大开杀戒', 52, ui.red)] + flanks('icons/swords', 170, 56)) { at: streakAway[:2] },
]) {
  at: [0, 96],
  active: false,
  components+: [{ class: 'PanelMove', travelTF: ['Strip'], moveSpeed: 0.25, initV3: [streakAway], endV3: [[0, 0, 0]] }],
};

local award = battle.entering('Award', battle.grow(), [
  ui.rays('Rays', 380),
  battle.chest('Chest', 150),
  ui.band('Band', [300, 44], [ui.amount('Coins', 'icons/coin', '0', 26)]) { at: [0, -94] },
]) { at: [0, 70], children+: [battle.fountain('CoinDrop')] };

local goNext = ui.box('GoNext', [0, 0], [
  ui.band('Band', [560, 72], [
    battle.shout('继续前进', 42, ui.teal) { at: [-44, 0] },
    // They light up one after the other, pointing the way, go out in the same order, and start again.
    ui.box('Arrows', [78, 45], [ui.image('Arrow' + i, 'ui/arrow', [30, 45]) { at: [-24 + 24 * i, 0], active: false } for i in std.range(0, 2)]) {
      at: [104, 0],
      components+: [{ class: 'Btnmask', lightMask: ['Arrow' + i for i in std.range(0, 2)], intervalTime: 0.12, lightFlashTime: 0.25 }],
    },
  ]) { at: [0, 96] },
]) { at: [-960, 0] };

local unlock = ui.box('Unlock', [0, 0], [
  battle.entering('Show', battle.grow(), [
    ui.rays('Rays', 330),
    ui.image('Ring', 'ui/ring', [104, 104]) { color: ui.paleGold },
    ui.ribbon('Title', '解锁新技能', 290) { at: [0, -84] },
  ]) { active: true },
  ui.icon('Skill', 'skills/hero0_0', 80),
]) { at: [0, 100], active: false };

{
  objects: [
    ui.box('CutIn', [0, 0], [cutIn(0, '#35C9C0A0'), cutIn(1, '#FF5A4DA0'), cutIn(2, '#A070FFA0')]) {
      anchor: 'left',
      at: [160, 10],
      active: false,
      components+: [{ class: 'RoleAppearPanel', Roles: ['Role0', 'Role1', 'Role2'] }],
    },
    battle.banner('StartRun', '全速前进', ui.teal, 46),
    battle.banner('StartFight', '战斗开始', ui.ember, extras=flanks('icons/swords', 184)),
    battle.banner('BossCome', '首领来袭', ui.red, extras=flanks('icons/boss', 190, 76)) { components+: [ui.pulse(1.05, 0.2)] },
    battle.banner('FreeRevive', '免费复活', ui.gold, 44, flanks('icons/crown', 140, 52)),
    streak,
    award,
    goNext,
    unlock,
  ],

  fields: {
    roleAppearPanel: 'CutIn',
    setStartRunIma: 'StartRun',
    startGameAudioClip: ['voice/hero%d_start' % i for i in std.range(0, 2)],
    setStartAttackIma: 'StartFight',
    startAttackAudioClip: 'ui/start',
    BossComeTF: 'BossCome',
    vipReliveIma: 'FreeRevive',
    CarnegeTF: 'Streak',
    BoxAward: 'Award',
    Box: 'Award/Chest',
    BoxAwardText: 'Award/Coins/Label',
    boxAwardAudioClip: 'ui/chest',
    GoNextTF: 'GoNext',
    SkillUnLockTF: 'Unlock',
    SkillIma: 'Unlock/Skill',
  },
}

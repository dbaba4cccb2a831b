// The HUD's upper half: the hero's health, the purse, the way ahead, the boss and the combo.
local battle = import 'kit/battle_ui.libsonnet';
local ui = import 'kit/ui.libsonnet';

local purse(name, sprite, y) = ui.wallet(name, sprite) { anchor: 'topRight', at: [-130, y], scale: [0.82, 0.82, 1] };

local wayLength = 176;
local way = ui.box('Way', [0, 0], [
  ui.image('Track', 'ui/bar_track', [wayLength + 14, 12]),
  ui.box('From', [0, 0]) { at: [-wayLength / 2, 0] },
  ui.icon('To', 'icons/trophy', 26) { at: [wayLength / 2, 0] },
  ui.icon('Arena', 'icons/swords', 24) { active: false },
  ui.icon('Runner', 'icons/hero', 30),
]) {
  anchor: 'top',
  at: [8, -30],
  active: false,
  components+: [{ class: 'PlayerRunProgress', UIStartPoint: 'From', UIEndPoint: 'To', PlayerSelf: 'Runner', AttackRoom: 'Arena', AttackRoomParent: '.' }],
};

local waves = ui.box('Waves', [0, 0], [
  ui.heading('Count', '', 24) { size: [200, 36] },
  battle.entering('Stronger', battle.grow(), [
    ui.band('Band', [380, 40]),
    ui.strong('Words', '敌人变强了！', 24) { color: ui.ember },
  ]) { at: [0, -90], components+: [{ class: 'DelayHide', delayTime: 2 }] },
]) {
  anchor: 'top',
  at: [0, -30],
  active: false,
  components+: [{ class: 'AttackModeProgress', waveText: 'Count', levelUpRemindObj: 'Stronger' }],
};

local comboDigits = 3;
local combo = ui.box('Combo', [0, 0], [
  ui.box('Running', [0, 0], [
    ui.glow('Light', 100, '#FF7A2F70') { size: [220, 110] },
    battle.entering('Number', battle.slam(1.7, 0.16), [ui.digits('Digits', comboDigits, 50, 'red') { pivot: [1, 0.5], at: [14, 2] }]) { active: true },
    ui.heading('Words', '连击', 22) { at: [44, -8], size: [60, 32] },
  ]) { active: false },
]) { anchor: 'topRight', at: [-146, -220], active: false };  // below where a lesson explains itself

{
  objects: [
    ui.bar('Health', [176, 22], ui.green) { anchor: 'topLeft', at: [158, -30] },
    ui.image('Portrait', 'ui/round', [74, 74], [ui.icon('Face', 'portraits/hero0', 60)]) { anchor: 'topLeft', at: [44, -44] },
    purse('Coins', 'icons/coin', -22),
    purse('Diamonds', 'icons/diamond', -54),
    ui.iconButton('Shop', 'icons/shop', ui.call('GamePanel::goShop'), side=48) { anchor: 'topRight', at: [-36, -98] },
    ui.iconButton('HeroPack', 'portraits/hero2', ui.call('GamePanel::SetBuyPlayer2'), '玄霆礼包') {
      anchor: 'topLeft',
      at: [44, -202],
      children+: [ui.dot()],
    },
    way,
    waves,
    ui.bar('Boss', [-430, 22], ui.red) {
      anchor: 'fillTop',
      at: [0, -72],
      active: false,
      children+: [ui.icon('Emblem', 'icons/boss', 46) { anchor: 'left', at: [-8, 2] }],
    },
    combo,
  ],

  fields: {
    curHpIma: 'Health/Fill',
    headIma: 'Portrait/Face',
    headSprites: ['portraits/hero' + i for i in std.range(0, 2)],
    GoldText: 'Coins/Label',
    JewelText: 'Diamonds/Label',
    shopBtn: 'Shop',
    buyPlayer2Btn: 'HeroPack',
    playerRunProgress: 'Way',
    attackModeProgress: 'Waves',
    BossHP: 'Boss',
    bossHpIma: 'Boss/Fill',
    ComboObj: 'Combo',
    ComboObjChild: 'Combo/Running',
    ComboNumObj: 'Combo/Number',
    ComboNumImage: ui.digitNames('Combo/Digits', comboDigits),
  },
}

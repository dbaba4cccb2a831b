// What stops the game: the dialogue box and the pause sheet. The pause button lies between the two.
local paymentWait = import 'kit/payment_wait.libsonnet';
local ui = import 'kit/ui.libsonnet';
local pages = import 'tables/pages.libsonnet';

local call(handler) = ui.call('GamePanel::' + handler);
local pauseKey = 'P';

local speaker(name, sprite) = ui.image(name, 'ui/slot', [112, 112], [ui.icon('Face', sprite, 98)]) { anchor: 'left', at: [76, 10] };
local dialogue = ui.group('Dialogue', [
  ui.dimmer() { color: '#05070F60' },
  ui.panel('Sheet', [680, 124], [
    speaker('Foe', 'icons/boss'),  // seen while neither of the two covers it
    speaker('Guide', 'portraits/guide') { active: false },
    speaker('Hero', 'portraits/hero0') { active: false },
    ui.paragraph('Line', '', [500, 84], 22) { align: 'Left', anchor: 'left', at: [152, 0] },
  ]) { anchor: 'bottom', at: [0, 78], components+: [{ class: 'PopIn' }] },
]) { active: false };

// Stands while a purchase waits for the store, and says so when a purchase is turned away; the pause button stays in
// reach under it.
local payWait = paymentWait.band('PayWait') { at: [0, 60] };

local handMark(name, text, icons) = ui.row(name, [
  ui.strong('Label', text, 19),
  ui.icon('First', icons[0], 28),
  ui.icon('Second', icons[1], 28),
], 6) { at: [0, 1] };
local wide = { size: [250, 52] };
local pauseSheet = ui.group('Paused', [
  ui.dimmer(),
  ui.sheet('Sheet', '暂停', [360, 356], null, [
    ui.primary('Continue', '继续游戏', call('continueGame')) { size: [250, 60], at: [0, 88], key: pauseKey },
    ui.secondary('Restart', '重新开始', call('reStartGame')) + wide + { at: [0, 22] },
    ui.quiet('Quit', '退出战斗', call('exitGame')) + wide + { at: [0, -40] },
    ui.divider(width=280) { at: [0, -84] },
    ui.image('Hands', 'ui/button_quiet', wide.size, [
      handMark('RightHand', '右手模式', ['icons/jump', 'icons/attack']),
      handMark('LeftHand', '左手模式', ['icons/attack', 'icons/jump']) { active: false },
    ]) + ui.pressable(call('setBtnLeft')) + { at: [0, -126] },
  ]),
]) { active: false, components+: [pages.pause] };

{
  objects: [
    dialogue,
    payWait,
    ui.iconButton('Pause', 'icons/pause', call('stopGame'), side=54) { anchor: 'topRight', at: [-36, -36], key: pauseKey },
    pauseSheet,
  ],

  fields: {
    DialogueTF: 'Dialogue',
    dialogueText: 'Dialogue/Line',
    dialogheHeadIma: ['Dialogue/Guide', 'Dialogue/Hero'],
    dialogueHeroIma: 'Dialogue/Hero/Face',
    StopBtn: 'Pause',
    stopPanel: 'Paused',
    btnSwitchIma: ['RightHand', 'LeftHand'],
  },
}

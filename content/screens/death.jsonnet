// The death screen. Its middle differs by mode: a chapter, the endless mode's result, or the pure-attack chain.
local ui = import 'kit/ui.libsonnet';
local pages = import 'tables/pages.libsonnet';
local prices = import 'tables/prices.libsonnet';

local call(handler) = ui.call('DeadPanel::' + handler);
local middle = { at: [0, 42], active: false };

local advice(name, sprite, title, text) = ui.card(name, [180, 150], [
  ui.icon('Icon', sprite, 62) { at: [0, 32] },
  ui.strong('Title', title, 19) { at: [0, -18], size: [160, 28], color: ui.paleGold },
  ui.note('Text', text) { at: [0, -46], size: [164, 22] },
]);
local chapter = ui.box('Chapter', [580, 190], [
  ui.label('Words', '胜负未分，还有办法再战！') { at: [0, 80] },
  ui.row('Advice', [
    advice('Stronger', 'icons/weapon', '强化武器', '攻击更高，速战速决'),
    advice('Revive', 'icons/heart', '原地复活', '生命全满，附带护盾'),
    advice('Vip', 'icons/crown', 'VIP 特权', '每一局都能免费复活'),
  ], 14) { at: [0, -20] },
]) + middle;

local chain = ui.box('Chain', [580, 190], [
  // The broken chain's embers smoulder, brightening and dimming, while the game stands still behind the dialog.
  ui.glow('Light', 260, '#FF7A2F60') {
    at: [0, 36],
    components+: [{ class: 'DoImageColor', toColor: '#FFB05AB0', time: 0.9, isLoop: true, isIgnoreTimescale: true }],
  },
  ui.icon('Icon', 'icons/swords', 104) { at: [0, 40] },
  ui.heading('Title', '连战中断') { at: [0, -38] },
  ui.note('Words', '复活后可以从这一关继续', 17) { at: [0, -74] },
]) + middle;

ui.dialog('Death', '战斗失败', [640, 370], call('close'), [pages.death, {
  class: 'DeadPanel',
  vipRelive: 'Actions/Vip',
  beStrong: 'Actions/Stronger',
  vipParentObj: 'Chapter',
  awardParentObj: 'EndlessAward',
  infiniteTitleObj: 'Chain',
  reliveRMBText: 'Price/Yuan',
}], [
  chapter,
  chain,
  ui.box('Endless', [580, 190], [{ include: 'screens/endless_award' }]) + middle + { active: true },
  ui.divider(width=560) { at: [0, -76] },
  // Over the divider, while a revive is paid for and the store has not answered, and for the payment's notices.
  ui.band('Waiting', [600, 34], [
    ui.strong('Words', '', 17) { size: [580, 26], color: ui.paleGold },
  ]) { at: [0, -76], active: false, components+: [{ class: 'PaymentWaitView', line: 'Words' }] },
  ui.row('Actions', [
    ui.secondary('Stronger', '我要变强', call('BecomeStrong')),
    ui.image('Revive', 'ui/button_primary', [212, 62], [
      ui.row('Price', [
        ui.icon('Icon', 'icons/heart', 30),
        ui.strong('Yuan', std.toString(prices.revive.price), 26),
        ui.strong('Label', '元复活', 24),
      ], 4) { at: [0, 1] },
    ]) + ui.pressable(call('Relive')),
    ui.secondary('Vip', '成为 VIP', call('VipRelive')),
  ], 20) { at: [0, -128] },
])

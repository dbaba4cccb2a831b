// The chapter map's dialog before a boss chapter.
local ui = import 'kit/ui.libsonnet';

local call(handler) = ui.call('CapterPanel.BossChapter::' + handler);
// What a win brings, in the order of the chapter table's kinds of thing.
local gains = ['coin', 'diamond', 'food', 'feather'];

ui.dialog('BossDialog', '首领来袭', [560, 360], call('Close'), [{
  class: 'CapterPanel.BossChapter',
  theChapterNum: 'Number',
  playNeedPower: 'Power',
  playNeedCostCoin: 'Enter/Label',
  sweepBtn: 'Sweep',
  sweepText: 'Sweep/Label',
  avilableGet: ['Rewards/' + good for good in gains],
}], [
  ui.box('Emblem', [0, 0], [
    ui.rays('Rays', 250, '#FF5A4DB0'),
    ui.icon('Face', 'map/boss', 164) { components+: [ui.pulse(1.04, 1.1)] },
  ]) { at: [-160, 28] },
  ui.box('Details', [300, 200], [
    ui.heading('Number', '第5关', 34) { at: [0, 78], size: [280, 48] },
    ui.strong('Power', '推荐战力：900', 19) { at: [0, 38], size: [280, 28], color: ui.paleGold },
    ui.divider(width=280) { at: [0, 14] },
    ui.note('Caption', '通关可得') { at: [0, -4], size: [200, 22] },
    // Two by two; code writes each amount and hides a kind that the chapter does not give.
    ui.grid('Rewards', 2, [
      ui.box(good, [142, 40], [
        ui.item('Slot', 'icons/' + good, side=40) { anchor: 'left', at: [20, 0] },
        ui.strong('Label', '', 18) { anchor: 'left', align: 'Left', at: [48, 0], size: [94, 26] },
      ])
      for good in gains
    ], [12, 6]) { at: [0, -56] },
  ]) { at: [96, 26] },
  ui.row('Buttons', [
    ui.secondary('Sweep', '扫荡(40钻)', call('Sweep')) { size: [190, 52] },
    ui.price('Enter', 'icons/coin', '0', call('SureCapterIn'), verb='挑战') { key: 'Return' },
  ], 20) { anchor: 'bottom', at: [0, 54] },
])

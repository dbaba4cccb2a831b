// The results of an endless run, 580 x 190, for the death screen.
local ui = import 'kit/ui.libsonnet';

ui.box('EndlessAward', [580, 190], [
  ui.goldCard('Score', [170, 184], [
    ui.icon('Icon', 'icons/trophy', 56) { at: [0, 50] },
    ui.heading('Waves', '0', 50) { at: [0, -12], size: [150, 66] },
    ui.label('Caption', '本次波数', 17) { at: [0, -62], size: [150, 24] },
    ui.tag('Record', '新纪录', 76) { anchor: 'topLeft', at: [30, -12], rotation: [0, 0, 12], components+: [ui.pulse()] },
  ]) { anchor: 'left', at: [85, 0] },
  ui.card('Winnings', [400, 122], [
    ui.note('Caption', '本次收获', 16) { anchor: 'top', at: [0, -20], size: [200, 24] },
    ui.row('Goods', [
      ui.item('Coins', 'icons/coin', '0', 72),
      ui.item('Diamonds', 'icons/diamond', '0', 72),
      ui.item('Feathers', 'icons/feather', '0', 72),
      ui.item('Food', 'icons/food', '0', 72),
    ]) { at: [0, -14] },
  ]) { anchor: 'topRight', pivot: [1, 1], at: [0, -3] },
  ui.well('NextAward', [400, 54], [
    ui.row('Line', [
      ui.label('Before', '再坚持', 18),
      ui.strong('WavesLeft', '0', 22) { color: ui.ember },
      ui.label('After', '波可得', 18),
      ui.icon('Icon', 'icons/coin', 34),
      ui.strong('Amount', '0', 22) { color: ui.paleGold },
    ], 6),
  ]) { anchor: 'bottomRight', pivot: [1, 0], at: [0, 3] },
]) {
  active: false,
  components+: [{
    class: 'AwardParent',
    waveNumText: 'Waves',
    highestSignObj: 'Record',
    coinAwardObj: 'Coins',
    coinAwardNumText: 'Coins/Label',
    diamondAwardObj: 'Diamonds',
    diamondAwardNumText: 'Diamonds/Label',
    featherAwardObj: 'Feathers',
    featherAwardNumText: 'Feathers/Label',
    petFoodAwardObj: 'Food',
    petFoodAwardNumText: 'Food/Label',
    TargetAwardParentObj: 'NextAward',
    targetWaveNumText: 'WavesLeft',
    targetAwardImage: 'NextAward/Icon',
    targetAwardText: 'NextAward/Amount',
    coinSprite: 'icons/coin',
    diamondSprite: 'icons/diamond',
    featherSprite: 'icons/feather',
    petFoodSprite: 'icons/food',
  }],
}

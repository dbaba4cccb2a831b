// The revive gift box: a heart to tap full against the clock.
local store = import 'kit/store.libsonnet';
local ui = import 'kit/ui.libsonnet';
local prices = import 'tables/prices.libsonnet';

local call(handler) = ui.call('DeadGiftBoxUI::' + handler);

ui.dialog('ReviveGift', '复活礼盒', [460, 420], call('BtnExit'), [{
  class: 'DeadGiftBoxUI',
  totalTime: 10,
  redHreat: 'Heart',
  progressLine: 'Time/Fill',
  timesNumImage: ui.digitNames('Seconds', 2),
  timesNumSprite: ui.digitSprites('yellow'),
  ClickButton: 'Tap',
  BuyButton: 'Buy',
}], [
  ui.box('Pulse', [180, 180], [
    ui.glow('Light', 280, '#FF5A4D44'),
    ui.icon('Empty', 'icons/heart', 180) { color: '#3A4260' },
    ui.icon('Heart', 'icons/heart', 180) { image+: { fill: 'Bottom', fillAmount: 0 } },
  ]) { at: [0, 70], components+: [ui.pulse(1.05, 0.45)] },
  ui.strong('Hint', '把红心注满，就能原地复活', 19) { at: [0, -42], color: ui.paleGold },
  ui.bar('Time', [290, 20], ui.ember) { at: [-30, -86] },
  ui.digits('Seconds', 2, 36) { at: [152, -86] },
  ui.primary('Tap', '连续点击', call('BtnClick')) { at: [0, -154], key: 'J' },
  ui.primary('Buy', '¥' + prices.text(prices.lowPriceGift.price) + ' 立即复活', call('BtnBuyGift')) { at: [0, -154], size: [224, 56] },
])

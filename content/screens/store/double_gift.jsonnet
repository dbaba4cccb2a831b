// The double gift box: a free page, then a free or a paid one.
local battle = import 'kit/battle_ui.libsonnet';
local store = import 'kit/store.libsonnet';
local ui = import 'kit/ui.libsonnet';
local prices = import 'tables/prices.libsonnet';

local reward(name, sprite, x) = ui.goldCard(name, [170, 190], [
  ui.rays('Rays', 170, '#FFC86055') { at: [0, 20] },
  ui.icon('Icon', sprite, 110) { at: [0, 22] },
  ui.strong('Amount', '', 22) { at: [0, -62], size: [150, 30] },
]) { at: [x, 40] };
local title(name, text) = ui.ribbon(name, text) { anchor: 'top', at: [0, -6] };

ui.dialog('DoubleGift', null, [480, 390], ui.call('DoubleGiftBoxUI::OnClose'), [{
  class: 'DoubleGiftBoxUI',
  btnClose: 'Close',
  rlFreeReward: 'FreeTerms',
  rlGiftReward: 'Cost',
  labBtn: 'Take/Label',
  dimondPrice: 'Diamonds/Amount',
  coinPrice: 'Coins/Amount',
  chargeTitle: 'FreePage',
  freeTitle: 'PaidPage',
}], [
  title('FreePage', '免费好礼'),
  title('PaidPage', '超值加赠'),
  reward('Diamonds', 'icons/diamonds', -96),
  reward('Coins', 'icons/coins', 96),
  ui.strong('FreeTerms', '送给远征者的一份心意', 19) { at: [0, -86], color: ui.paleGold },
  store.priceLine('Cost', prices.lowPriceGift.price) { at: [0, -84] },
  ui.box('Present', [0, 0], [ui.rays('Burst', 120) { active: false }, battle.chest('Chest', 80)]) {
    at: [-162, -134],
    components+: [{ class: 'WinPanel.DoubleGiftBox', BoxTF: 'Chest', BoxAwardEffect: 'Burst', boxAwardAudioClip: 'ui/chest' }],
  },
  ui.primary('Take', '点击领取', ui.call('DoubleGiftBoxUI::OnClickBuy')) { at: [0, -144] },
])

// The page of hero 2's goods.
local store = import 'kit/store.libsonnet';
local ui = import 'kit/ui.libsonnet';
local pages = import 'tables/pages.libsonnet';
local prices = import 'tables/prices.libsonnet';

local looks = [store.hero(2), store.wing(3), store.pet(3)];
local card(name, i, good) = store.goodCard(name, looks[i], store.buy(good.price), store.receive(good.price));
local look(name, text) = ui.image(name, 'ui/button_primary', [184, 56], [ui.strong('Label', text, 24) { at: [0, 1] }]);
local price = prices.hero2Bundle.price;

ui.page('Hero2Shop', '玄霆礼包', [], extras=[store.wallets], components=[pages.hero2Shop, {
  class: 'Player2ShopPanel',
  packBtn: 'BuyAll',
  buyPackObj: 'BuyLook',
  buyedPackObj: 'Bundle/Owned',
  buyBtn: 'Bundle/Buy',
  buyUUCBtn: 'BuyOnUUC',
  receiveBtn: 'Bundle/Receive',
  NonStrictUI: 'Bundle/Cost',
  playerPackRMBText: 'Bundle/Price',
  playerPackRMBText1: 'Terms',
  buyPlayerBtn: 'HeroCard/Buy',
  receivePlayerBtn: 'HeroCard/Receive',
  buyedPlayerObj: 'HeroCard/Owned',
  buyWingBtn: 'WingCard/Buy',
  receiveWingBtn: 'WingCard/Receive',
  buyedWingObj: 'WingCard/Owned',
  buyPetBtn: 'PetCard/Buy',
  receivePetBtn: 'PetCard/Receive',
  buyedPetObj: 'PetCard/Owned',
  playerRMBText: 'HeroCard/Buy/Text2',
  player2PriceOnlyText: 'HeroCard/Receive/Text2',
  player2PriceOnlyYuanText: 'HeroCard/Receive/Text1',
  wingPriceOnlyText: 'WingCard/Receive/Text2',
  wingPriceOnlyYuanText: 'WingCard/Receive/Text1',
  pet4PriceOnlyText: 'PetCard/Receive/Text2',
  pet4PriceOnlyYuanText: 'PetCard/Receive/Text1',
  closeBtn: 'Back',
  playerModelPointTF: 'Stand/Holder',
  playerAC: 'voice/hero2_select',
}], children=[
  store.pageStage,
  ui.overlay('Front', [
    ui.band('Motto', [240, 44], [ui.heading('Label', '雷霆所至 万敌辟易', 20)]) { at: [-238, -214] },
    store.cards('Cards', [card('HeroCard', 0, prices.hero2), card('WingCard', 1, prices.wings[3]), card('PetCard', 2, prices.pets[3])]),
    store.bundleCard('玄霆礼包', looks, [
      store.priceLine('Cost', price, '打包价') { at: [122, 44] },
      ui.hotspot('BuyAll', [184, 56], children=[
        ui.group('BuyLook', [look('Buy', '立即购买'), look('BuyOnUUC', '确认购买')]),
        look('Receive', '领取'),
      ]) { at: [122, -16] },
      ui.note('Terms', prices.text(price) + '元购买') { at: [122, -58], size: [180, 22] },
      store.owned(size=[184, 56]) { at: [122, -16] },
    ]),
  ]),
])

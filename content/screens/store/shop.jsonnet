// The store. It opens on its currency packs or on hero 1's goods.
local store = import 'kit/store.libsonnet';
local ui = import 'kit/ui.libsonnet';
local pages = import 'tables/pages.libsonnet';
local prices = import 'tables/prices.libsonnet';

local class = 'ShopPanel.ShopPanel';
local packs = prices.currencyPacks;

local packCard(i, at) =
  local pack = packs[i];
  local sprite = ['coin', 'coins', 'diamond', 'diamonds', 'diamonds'][i];
  local isLargest = i == 1 || i == 4;
  (if isLargest then ui.goldCard else ui.card)(std.toString(i), [146, 204], [
    (if isLargest then ui.rays else ui.glow)('Light', 150, if pack.currency == 'Coin' then '#E8B84A55' else '#45A6F566') { at: [0, 36] },
    ui.icon('Icon', 'icons/' + sprite, [72, 104, 68, 86, 108][i]) { at: [0, 38] },
    ui.strong('Name', pack.name, 20) { at: [0, -26], size: [132, 28] },
    ui.image('Cost', 'ui/button_secondary', [120, 46], [
      ui.row('Line', [ui.strong('Unit', '¥', 20), ui.strong('Price', prices.text(pack.price), 22)], 3) { at: [0, 1] },
    ]) { at: [0, -68] },
  ]) + ui.pressable() + { at: at };

local cell(column, row) = [-38 + 156 * column, 80 - 218 * row];
// The packs wait this far to the left of their cells, and slide into them one after the other as the tab opens.
local slideIn = 276;

local cells = [cell(0, 1), cell(1, 1), cell(0, 0), cell(1, 0), cell(2, 0)];
local currencyTab = ui.group('Currencies', [packCard(i, [cells[i][0] - slideIn, cells[i][1]]) for i in std.range(0, 4)]) {
  components+: [{ class: 'DoShopMove', GoodsItems: [std.toString(i) for i in std.range(0, 4)] }, {
    class: 'ShopPanel.CoinDiamond',
    CoinDiamondItems: [
      { CoinDiamondType: pack.currency, PriceNum: pack.price, uucPriceNum: pack.uuc, GainNum: pack.gain, sdkId: pack.sdkId }
      for pack in packs
    ],
    coinRMBText: '0/Price',
    diamondRMBText: '2/Price',
  }],
};

local videoCard = ui.card('Free', [146, 204], [
  ui.glow('Light', 150, '#35C9C055') { at: [0, 36] },
  ui.icon('Icon', 'icons/video', 84) { at: [0, 38] },
  ui.strong('Name', '10钻石', 20) { at: [0, -26] },
  ui.image('Cost', 'ui/button_primary', [120, 46], [ui.strong('Label', '看视频', 19) { at: [0, 1] }]) { at: [0, -68] },
]) + ui.pressable(ui.call(class + '::BtnOfFree')) + { at: cell(2, 1) };

local starterBag = ui.goldCard('StarterBag', [220, 68], [
  ui.icon('Icon', 'icons/gift', 52) { at: [-74, 0], components+: [ui.pulse()] },
  ui.heading('Name', '新手礼包', 19) { at: [26, 13] },
  ui.label('Terms', '10钻石  ¥' + prices.text(prices.lowPriceGift.price), 17) { at: [26, -13] },
]) + ui.pressable(ui.call('ShopPanel.StartBag::ShowStartBagPanel')) + {
  at: [-238, -212],
  components+: [{ class: 'ShopPanel.StartBag', StartBagId: prices.lowPriceGift.sdkId }],
};

// The wing, the hero and the pet, then the bundle.
local goods = [prices.wings[4], prices.hero1, prices.pets[4], prices.hero1Bundle];
local looks = [store.wing(4), store.hero(1), store.pet(4)];
local buy(i) = ui.call('ShopPanel.Recommend::SetBuyRecommendGoodsItem', i);
local listButtons = ['WingCard', 'HeroCard', 'PetCard', 'Companion'];

local goodsList = ui.group('List', [
  store.cards('Cards', [
    store.goodCard(listButtons[i], looks[i], store.buy(goods[i].price, buy(i)), store.receive(goods[i].price, buy(i)))
    for i in [1, 0, 2]
  ]),
  // The pet again, as the hero's companion beside the stand; it is bought and marked with the pet's card.
  ui.card('Companion', [220, 88], [
    ui.glow('Light', 96, '#35C9C040') { at: [-72, 0] },
    ui.icon('Icon', looks[2].sprite, 64) { at: [-72, 0] },
    ui.row('Title', [ui.tag('Kind', looks[2].kind, 44), ui.strong('Name', looks[2].caption, 18)], 6) { at: [34, 20] },
  ] + [
    part { at: [34, -16] }
    for part in [store.buy(goods[2].price, buy(2)), store.receive(goods[2].price, buy(2)), store.owned()]
  ]) { at: [-238, -210] },
]) {
  components+: [{
    class: 'ShopPanel.Recommend',
    RecommendPrice: [{ sdkId: good.sdkId, costCnt: good.price, Name: good.name } for good in goods],
    RecommendId: [4, 1, 4],
    BuyBtn: [name + '/Buy' for name in listButtons],
    ReceiveBtn: [name + '/Receive' for name in listButtons],
    Buied: [name + '/Owned' for name in listButtons],
  }],
};

local bundleTab = ui.group('HeroGoods', [
  goodsList,
  store.bundleCard('赤霄礼包', [looks[1], looks[0], looks[2]], [
    store.priceLine('Cost', goods[3].price, '打包价') { at: [122, 38] },
    ui.hotspot('BuyAll', [184, 56], children=[
      ui.image(look[0], 'ui/button_primary', [184, 56], [ui.strong('Label', look[1], 24) { at: [0, 1] }])
      for look in [['Buy', '立即购买'], ['Receive', '领取']]
    ]) { at: [122, -30] },
    store.owned(size=[184, 56]) { at: [122, -30] },
  ]),
]) {
  active: false,
  components+: [{
    class: 'ShopPanel.Pack',
    packBuyObjs: ['Bundle/Owned', 'Bundle/Buy', 'Bundle/Cost', 'Bundle/Receive'],
    PackBtn: 'BuyAll',
    playerPackRMBText: 'Bundle/Price',
  }],
};

ui.page('Shop', '商城', ui.call(class + '::Close'), extras=[store.wallets], components=[pages.shop, {
  class: class,
  coinDiamond: 'Currencies',
  pack: 'HeroGoods',
  recommend: 'List',
  startBag: 'StarterBag',
  RolePos: 'Stand/Holder',
  PetItem: 'Free',
  playerAC: 'voice/shop',
}], children=[
  store.pageStage,
  store.turner(class, 'Stand') { at: [-238, 0] },
  ui.overlay('Front', [currencyTab, videoCard, starterBag, bundleTab]),
])

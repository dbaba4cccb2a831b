// The pop-ups that sell one fixed bundle.
local store = import 'kit/store.libsonnet';
local ui = import 'kit/ui.libsonnet';
local pages = import 'tables/pages.libsonnet';
local prices = import 'tables/prices.libsonnet';

local vip1Goods = [store.wing(0), store.coins(prices.vip1.coins), store.diamonds(prices.vip1.diamonds), store.shields(prices.vip1.shields)];

local offer(class, title, close, fields, details, exhibit=store.stage) =
  store.dialog(class, title, if close != null then ui.call(class + '::' + close) else [], store.bundleFields + fields { class: class }, exhibit, details);
local counted(page) = { components+: [page] };
local onStand = { RolePos: 'Stand/Holder' };

local petRing = store.picture([
  local angle = 2 * 3.14159 * i / 5;
  ui.icon('Pet' + i, 'pets/' + i, 96) { at: [82 * std.sin(angle), 82 * std.cos(angle)], components+: [ui.pulse(1.06, 0.7 + 0.1 * i)] }
  for i in std.range(0, 4)
]);

ui.group('Offers', [
  offer('GreenBag', '超值礼包', 'close', onStand { GreenBagId: prices.lowPriceGift.sdkId }, store.bundle(
    '远征补给 限购一次',
    [store.diamonds(10), store.coins(2000)],
    prices.lowPriceGift.price,
    store.bundleButtons(ui.call('GreenBag::buyGreenBag')),
  )),

  offer('SaleBag', '特惠礼包', 'close', onStand { OneVipId: prices.vip1.sdkId }, store.bundle(
    '第一对翅膀 外加补给',
    vip1Goods,
    prices.vip1.price,
    store.bundleButtons(ui.call('SaleBag::buySaleBag')),
  )),

  offer('HeroBag', '英雄礼包', 'closeHeroBag', onStand { HeroBagId: prices.heroBag.sdkId }, store.bundle(
    '玄霆携补给前来助战',
    [store.hero(2), store.diamonds(10), store.coins(2000), store.food(10), store.shields(3)],
    prices.heroBag.price,
    store.bundleButtons(ui.call('HeroBag::buyHeroBag')),
  )),

  offer('OneVipPanel', '1元翅膀', 'closeOneVipPanel', onStand { OneVipId: prices.vip1.sdkId, goOnPlayBtn: 'GoOn' }, store.bundle(
    '披上铁羽 战力大增',
    vip1Goods,
    prices.vip1.price,
    ui.row('Choices', [
      ui.quiet('GoOn', '继续游戏', ui.call('OneVipPanel::goToPlay')),
      store.bundleButtons(ui.call('OneVipPanel::buyOneVip'), pulses=true),
    ], 16),
  )),

  offer('PetPackPanel', '宠物礼包', 'close', {
    PetBagId: prices.allPets.sdkId,
    petPackRMBText: 'Price',
    buyUUCBtn: 'BuyOnUUC',
  }, store.bundle(
    '五只灵宠 一次集齐',
    [store.pet(i) for i in std.range(0, 4)],
    prices.allPets.price,
    store.bundleButtons(ui.call('PetPackPanel::Sure'), hasUUC=true),
  ) + [store.freeDiamonds(ui.call('PetPackPanel::BtnOfFree')) { at: [148, -128] }], petRing) + counted(pages.petPack),

  offer('Player1PackPanel', '赤霄礼包', null, onStand {
    FlameBagId: prices.hero1Bundle.sdkId,
    rmbText: 'Price',
    buyUUCBtn: 'BuyOnUUC',
    closeBtn: 'Close',
  }, store.bundle(
    '焰之赤霄 一剑燎原',
    [store.hero(1), store.wing(4), store.pet(4)],
    prices.hero1Bundle.price,
    store.bundleButtons(ui.call('Player1PackPanel::Sure'), hasUUC=true, pulses=true),
  )) + counted(pages.hero1Pack),

  offer('Player2PackPanel', '玄霆礼包', null, {
    playerModelPointTF: 'Stand/Holder',
    rmbText: 'Price',
    buyUUCBtn: 'BuyOnUUC',
    closeBtn: 'Close',
  }, store.bundle(
    '雷霆所至 万敌辟易',
    [store.hero(2), store.wing(3), store.pet(3)],
    prices.hero2Bundle.price,
    store.bundleButtons(hasUUC=true),
  )) + counted(pages.hero2Pack),
])

// The pop-ups that sell a single good: the special users' bags and the two battle offers.
local store = import 'kit/store.libsonnet';
local ui = import 'kit/ui.libsonnet';
local fighters = import 'tables/fighters.libsonnet';
local prices = import 'tables/prices.libsonnet';

local range(list) = std.range(0, std.length(list) - 1);
local heroes = fighters.heroes;
local awakenings = [hero.skills[3] for hero in heroes];

// `entries` are [title, price, detail].
local bag(class, title, buy, entries, exhibit=store.stage, fields={ RolePos: 'Stand/Holder' }, extras=[]) =
  store.dialog(class, title, ui.call(class + '::close'), fields {
    class: class,
    wingTitleStrings: [entry[0] for entry in entries],
    wingPriceNums: [prices.text(entry[1]) for entry in entries],
    detailStrings: [entry[2] for entry in entries],
    titleText: 'Name',
    priceText: 'Price',
    detailText: 'Detail',
  }, exhibit, store.described(store.priceLine('Cost', 0), ui.primary('Buy', '立即购买', ui.call(class + '::' + buy))) + extras);

local petTitles(withPicture) = [
  ui.group('Pet' + i, [
    ui.heading('PetName', prices.pets[i].name, 28) { at: [0, 124] },
    if withPicture then ui.icon('Picture', 'pets/' + i, 190) { at: [-328, 2] },
  ])
  for i in range(prices.pets)
];
local petTitleNames = ['Pet' + i for i in range(prices.pets)];
local termsLine = ui.strong('Terms', '', 18) { size: [366, 28], color: ui.paleGold };

ui.group('SingleGoods', [
  store.dialog('Skill4BuyItem', '觉醒技能', ui.call('Skill4BuyItem::OnBack'), {
    class: 'Skill4BuyItem',
    PriceText: 'Terms',
    buyBtn: 'Buy',
    receiveBtn: 'Receive',
    skillLooks: ['Skill' + i for i in range(heroes)],
  }, store.picture([]), store.described(termsLine, store.bundleButtons(ui.call('Skill4BuyItem::OnSure'))) + [
    ui.group('Skill' + i, [
      ui.icon('Picture', 'skills/hero%d_3' % i, 168) { at: [-328, 2] },
      ui.heading('SkillName', awakenings[i].name, 28) { at: [0, 124] },
      ui.paragraph('SkillText', awakenings[i].description, [328, 92]) { at: [0, 24] },
    ])
    for i in range(heroes)
  ]),

  store.dialog('RecommdItem', '宠物推荐', ui.call('RecommdItem::OnBack'), {
    class: 'RecommdItem',
    petName: petTitleNames,
    skillText: 'Detail',
    PriceText: 'Terms',
    buyShowText: 'Buy/Label',
    ItemFa: 'Emblem',
  }, store.picture([]), store.described(termsLine, ui.primary('Buy', '购买', ui.call('RecommdItem::OnSure'))) + petTitles(false)),

  bag('WingBuyBag', '翅膀礼包', 'buyWingBag', [
    [store.wing(i).caption, prices.wings[i].price, if i == 0
    then '永久获得翅膀，另赠%d金币、%d钻石和%d个护盾。' % [prices.vip1.coins, prices.vip1.diamonds, prices.vip1.shields]
    else '永久获得翅膀，三位英雄都能穿戴，强化后属性更高。']
    for i in range(prices.wings)
  ], fields={ RolePos: 'Stand/Holder', OneVipId: [wing.sdkId for wing in prices.wings] }),

  bag('PlayerBuyBag', '英雄礼包', 'buyWingBag', [
    ['焰之赤霄', prices.hero1.price, '永久解锁英雄赤霄：巨剑沉重，一挥横扫成片的敌人。'],
    ['雷之玄霆', prices.hero2.price, '永久解锁英雄玄霆：长刀及远，招招带着雷霆。'],
  ]),

  store.dialog('PetsBuyBag', '宠物礼包', ui.call('PetsBuyBag::close'), {
    class: 'PetsBuyBag',
    PetsTitle: petTitleNames,
    priceText: 'Price',
    skillText: 'Detail',
  }, store.picture([]), store.described(store.priceLine('Cost', 0), ui.primary('Buy', '立即购买', ui.call('PetsBuyBag::buyWingBag'))) + petTitles(true)),

  bag('SuperAwakeBuyBag', '超级觉醒', 'buyBag', [
    [hero.name + '·超级觉醒', prices.maxLevel.price, '%s直升%d级，生命、防御和技能伤害一步到顶。' % [hero.name, prices.maxLevel.level]]
    for hero in heroes
  ], extras=[store.freeDiamonds(ui.call('SuperAwakeBuyBag::BtnOfFree')) { at: [148, -128] }]),

  bag('AwakeSkillBuyBag', '觉醒礼包', 'buyBag', [
    [skill.name, prices.awakeningSkill.price, skill.description]
    for skill in awakenings
  ], store.picture([ui.icon('Picture', 'icons/power', 170)]), {}),

  bag('TreasureBuyBag', '财宝礼包', 'buyWingBag', [
    [pack.name, pack.price, '立即获得%s，%s' % [pack.name, if pack.currency == 'Coin' then '用来强化英雄、武器、翅膀和宠物。' else '用来进阶和扫荡。']]
    for pack in prices.currencyPacks
  ], store.picture([ui.icon('Picture', 'icons/chest', 190)]), {}),
])

// Everything that is sold for money. Every price that scene data shows or holds comes from here.
//
//   prices.hero1.sdkId, .price, .name      one good; .xiaoMi and .uuc are its prices on those two channels
//   prices.wings[i], .pets[i]              by wing and by pet
//   prices.currencyPacks                   the store's five packs, each with .currency and .gain
//
// What a good contains is the game's business (src/services/payment/Goods.cpp); the amounts here are for display and
// a test holds the two together.

// `sdkId` is the pay point; `itemId` is the game center's code for the good, which charge records carry.
local good(sdkId, name, price, itemId, xiaoMi=price, uuc=price, level=1) =
  { sdkId: sdkId, name: name, price: price, itemId: itemId, level: level, xiaoMi: xiaoMi, uuc: uuc };

local coins(sdkId, gain, price, uuc=price) =
  good(sdkId, gain + '金币', price, itemId=2, uuc=uuc) { currency: 'Coin', gain: gain };
local diamonds(sdkId, gain, price, uuc=price) =
  good(sdkId, gain + '钻石', price, itemId=1, uuc=uuc) { currency: 'Diamond', gain: gain };

{
  shields: good(10, '10个护盾', 5, itemId=3) { gain: 10 },
  revive: good(33, '复活', 1, itemId=23, uuc=2),
  lowPriceGift: good(32, '新手礼包', 0.1, itemId=24),
  maxLevel: good(30, '超级觉醒', 18, itemId=25, xiaoMi=14, level=50),
  awakeningSkill: good(36, '觉醒技能', 12, itemId=26),

  currencyPacks: [
    coins(11, 10000, 3, uuc=2),
    coins(12, 50000, 10),
    diamonds(13, 50, 5, uuc=4),
    diamonds(14, 150, 12),
    diamonds(15, 400, 20),
  ],

  vip1: good(31, '1元翅膀', 1, itemId=9) { coins: 2000, diamonds: 20, shields: 3 },
  vip2: good(16, 'VIP2', 19, itemId=4, xiaoMi=12, uuc=18) { coins: 8000, diamonds: 80 },
  vip3: good(17, 'VIP3', 29, itemId=5, xiaoMi=14, uuc=20) { coins: 20000, diamonds: 200 },

  hero1: good(18, '赤霄', 15, itemId=7),
  hero1Bundle: good(19, '赤霄礼包', 28, itemId=22, xiaoMi=14, uuc=20),
  hero2: good(34, '玄霆', 18, itemId=28, xiaoMi=13, uuc=14),
  hero2Bundle: good(35, '玄霆礼包', 29, itemId=29, xiaoMi=14, uuc=20),
  heroBag: good(40, '英雄礼包', 20, itemId=27),

  // The first wing is sold only as part of VIP1.
  wings: [
    $.vip1,
    good(20, '恶魔之影', 8, itemId=10),
    good(21, '红莲业火', 8, itemId=11),
    good(22, '断罪血翼', 12, itemId=12),
    good(23, '神圣天使', 12, itemId=13),
  ],

  pets: [
    good(24, '火绒狐', 6, itemId=14),
    good(25, '岩甲龟', 6, itemId=15),
    good(26, '追风雀', 8, itemId=16),
    good(27, '电光貂', 10, itemId=17),
    good(28, '碧波鲤', 10, itemId=18),
  ],
  allPets: good(29, '宠物礼包', 30, itemId=21, xiaoMi=14, uuc=20),

  all:
    [$.shields, $.revive, $.lowPriceGift, $.maxLevel, $.awakeningSkill, $.vip2, $.vip3]
    + [$.hero1, $.hero1Bundle, $.hero2, $.hero2Bundle, $.heroBag, $.allPets]
    + $.currencyPacks + $.wings + $.pets,

  // The channels whose stores charge other prices than General's, and what a good costs on each.
  channels:: ['General', 'XiaoMi', 'UUC'],
  on(channel, good):: { General: good.price, XiaoMi: good.xiaoMi, UUC: good.uuc }[channel],

  // A price as the player reads it, without its unit: '18', '0.1'.
  text(price)::
    local tenths = std.floor(price * 10 + 0.5);
    std.floor(tenths / 10) + (if tenths % 10 == 0 then '' else '.' + tenths % 10),
}

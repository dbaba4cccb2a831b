// The two VIP privileges, side by side.
local store = import 'kit/store.libsonnet';
local ui = import 'kit/ui.libsonnet';
local pages = import 'tables/pages.libsonnet';
local prices = import 'tables/prices.libsonnet';

local offers = [
  { name: 'Super', title: 'VIP2 超级特权', good: prices.vip2, wing: 1, extras: [], privilege: '每局免费复活一次' },
  { name: 'Honour', title: 'VIP3 至尊特权', good: prices.vip3, wing: 2, extras: [store.hero(1)], privilege: '每局免费复活一次，解锁三个技能' },
];
local x(i) = [-178, 178][i];

local stage(i) = ui.panel('Card' + i, [344, 452], [
  store.spotlight('Stand' + i, 0.58) { at: [0, 0] },
  store.turner('GiftPanel', 'Stand' + i, [300, 200]) { at: [0, 100] },
]) { at: [x(i), -34] };

local terms(i) =
  local offer = offers[i];
  local good = offer.good;
  local face(name, children) = ui.image(name, 'ui/button_primary', [150, 52], children);
  ui.box(offer.name, [344, 452], [
    ui.ribbon('Title', offer.title, 300) { anchor: 'top', at: [0, -10] },
    store.shelf([store.coins(good.coins), store.diamonds(good.diamonds), store.wing(offer.wing)] + offer.extras, 68) { at: [0, -64] },
    ui.label('Privilege', offer.privilege, 16) { at: [0, -139], color: ui.teal, size: [316, 24] },
    ui.row('Line', [
      ui.strong('Cost', '售价', 18),
      ui.strong('Money', '资费', 18),
      ui.heading('Price', prices.text(good.price), 32),
      ui.strong('Unit', '元', 18),
    ], 4) { at: [-82, -184] },
    ui.hotspot('Buy', [150, 52], children=[
      face('Strict', [ui.row('Words', [ui.strong('Unit', '¥', 21), ui.strong('Amount', prices.text(good.price), 21), ui.strong('Verb', ' 购买', 21)], 2)]),
      face('Other', [ui.strong('yuan', '领取', 22)]),
    ]) { at: [76, -184] },
    ui.tag('Special', '渠道特惠', 84) { at: [116, 168] },
    store.owned(size=[308, 56]) { at: [0, -184], sprite: 'ui/card' },
  ]) { at: [x(i), -34] };

ui.page('Vip', '尊贵VIP特权', ui.call('GiftPanel::close'), extras=[
  ui.secondary('Free', '免费钻石', ui.call('GiftPanel::BtnOfFree')) { size: [128, 44] },
  store.wallets,
], components=[pages.vip, {
  class: 'GiftPanel',
  superVIP: 'Super/Buy',
  honourVIP: 'Honour/Buy',
  vipItem: [
    { CoinNum: offer.good.coins, DiamondNum: offer.good.diamonds, WingId: offer.wing, SdkId: offer.good.sdkId }
    for offer in offers
  ],
  RolePos: ['Stand0/Holder', 'Stand1/Holder'],
} + {
  [field[0] % (if std.startsWith(field[0], 'vip') then i + 1 else std.asciiLower(offers[i].name))]: offers[i].name + '/' + field[1]
  for i in [0, 1]
  for field in [
    ['%sAlreadTF', 'Owned'],
    ['%sCostTF', 'Cost'],
    ['%sMoneyTF', 'Money'],
    ['vip%dRMBText', 'Price'],
    ['vip%dShowText', 'Amount'],
    ['vip%dRMBSpecialObj', 'Special'],
    ['vip%dShowArea', 'Strict'],
    ['vip%dShowAreaUnstrict', 'Other'],
  ]
}], children=[stage(0), stage(1), ui.overlay('Front', [terms(0), terms(1)])])

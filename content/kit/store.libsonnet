// What the store's screens are built from, on top of the UI kit.
local ui = import 'kit/ui.libsonnet';
local prices = import 'tables/prices.libsonnet';

local centredRow = { class: 'Layout', columns: 0, spacing: [3, 0], alignment: [0.5, 0.5] };

{
  local store = self,

  // ---- Goods, as a sprite and a caption.

  coins(count):: { sprite: 'icons/coins', caption: '金币', count: '×' + count },
  diamonds(count):: { sprite: 'icons/diamonds', caption: '钻石', count: '×' + count },
  shields(count):: { sprite: 'icons/shield', caption: '护盾', count: '×' + count },
  food(count):: { sprite: 'icons/food', caption: '宠物口粮', count: '×' + count },
  hero(i):: { sprite: 'portraits/hero' + i, caption: ['沧澜', '赤霄', '玄霆'][i], count: '', kind: '英雄' },
  wing(i):: { sprite: 'wings/' + i, caption: if i == 0 then '铁羽' else prices.wings[i].name, count: '', kind: '翅膀' },
  pet(i):: { sprite: 'pets/' + i, caption: prices.pets[i].name, count: '', kind: '宠物' },

  shelf(goods, side=76):: ui.row('Goods', [
    ui.item('Good' + i, goods[i].sprite, goods[i].count, side) {
      children+: [ui.note('Caption', goods[i].caption) { anchor: 'bottom', at: [0, -13], size: [side + 6, 22], color: ui.white }],
    }
    for i in std.range(0, std.length(goods) - 1)
  ], 8),

  // ---- Prices and buttons. Code writes a bare number into a price.

  // The number is named 'Price'.
  priceLine(name, price, before='仅需', after='元'):: ui.row(name, [
    ui.strong('Before', before, 20),
    ui.heading('Price', prices.text(price), 38),
    ui.strong('After', after, 20),
  ], 6),

  local button(name, sprite, size, onClick, parts) =
    ui.image(name, sprite, size, parts) { components+: [centredRow] } + ui.pressable(onClick),
  local priceParts(price, fontSize) = [
    ui.strong('Text1', ' ¥', fontSize),
    ui.strong('Text2', prices.text(price), fontSize),
  ],
  // The two styles of one good's button. Both have the price in 'Text2'.
  buy(price, onClick=null, name='Buy'):: button(name, 'ui/button_secondary', [128, 46], onClick, [ui.strong('buyImg', '购买', 18)] + priceParts(price, 20)),
  receive(price, onClick=null):: button('Receive', 'ui/button_secondary', [128, 46], onClick, [ui.strong('Verb', '领取', 20)] + priceParts(price, 15)),
  owned(name='Owned', size=[128, 40]):: ui.well(name, size, [ui.amount('Mark', 'icons/check', '已拥有', 17)]),

  // The three styles of a bundle's button, in one place. The price stands beside them.
  bundleButtons(onClick=null, hasUUC=false, pulses=false):: ui.box('Buttons', [184, 56], [
    ui.primary('Buy', '立即购买', onClick),
    if hasUUC then ui.primary('BuyOnUUC', '确认购买', onClick),
    ui.primary('Receive', '领取', onClick),
  ]) {
    components+: if pulses then [{
      class: 'DoScale',
      enabled: false,
      ScaleV3: [1.08, 1.08, 1],
      Time: 0.5,
      IsLoop: true,
      _LoopType: 'Yoyo',
      isUnscaled: true,
    }] else [],
  },

  wallets:: ui.row('Wallets', [ui.wallet('Coins', 'icons/coin'), ui.wallet('Diamonds', 'icons/diamond')], 6) {
    components+: [{ class: 'TopShow', CoinText: 'Coins/Label', DiamondText: 'Diamonds/Label' }],
  },
  freeDiamonds(onClick):: ui.iconButton('Free', 'icons/video', onClick, '免费钻石', 52),

  // ---- Stages

  // A pedestal in turning rays; its 'Holder' takes the model.
  spotlight(name='Stand', scale=1):: ui.stand(name, 220) {
    scale: scale,
    children: [ui.rays('Rays', 340, '#FFC86055') { at: [0, 130] }] + super.children,
  },
  // Lets a finger turn the model on that stand.
  turner(class, stand, size=[220, 280]):: ui.box('Turn' + stand, size) {
    components+: [{
      class: 'PointerEvents',
      onBeginDrag: ui.call(class + '::SetBeginDrag'),
      onDrag: ui.call(class + '::SetDrag', stand + '/Holder'),
    }],
  },
  // A picture in turning rays, for a good that has no model.
  emblem(children):: ui.box('Emblem', [200, 200], [ui.rays('Rays', 300, '#FFC86066'), ui.glow('Light', 240, '#FF7A2F55')] + children),

  // ---- Dialogs. What is sold stands at the left; `details` are centred in the rest.

  dialog(name, title, onClose, component, exhibit, details):: ui.dialog(name, title, [680, 420], onClose, [component], [
    exhibit,
    ui.box('Details', [380, 380], details) { at: [132, -8] },
  ]),
  stage:: store.spotlight(scale=0.8) { at: [-188, -128] },
  picture(children):: store.emblem(children) { at: [-196, -6] },

  // The details of a bundle, with the fields of an `OfferPanel` for them.
  bundle(pitch, goods, price, buttons):: [
    ui.heading('Pitch', pitch, 24) { at: [0, 128], size: [370, 36] },
    ui.divider() { at: [0, 98] },
    store.shelf(goods, if std.length(goods) > 4 then 66 else 80) { at: [0, 38] },
    store.priceLine('Cost', price) { at: [0, -68] },
    buttons { at: [0, -134] },
  ],
  bundleFields:: { buyBtn: 'Buy', receiveBtn: 'Receive', NonStrictUI: 'Cost' },

  // The details of a single good, whose words code fills in.
  described(price, button):: [
    ui.heading('Name', '', 28) { at: [0, 124], size: [360, 42] },
    ui.divider() { at: [0, 92] },
    ui.well('Text', [356, 104], [ui.paragraph('Detail', '', [328, 92])]) { at: [0, 24] },
    price { at: [0, -66] },
    button { at: [0, -134] },
  ],

  // ---- Pages that sell a hero, a wing and a pet, one by one and together.

  goodCard(name, good, buy, receive):: ui.card(name, [146, 232], [
    ui.glow('Light', 170, '#35C9C040') { at: [0, 40] },
    ui.icon('Icon', good.sprite, 108) { at: [0, 40] },
    ui.tag('Kind', good.kind, 52) { anchor: 'topLeft', at: [34, -20] },
    ui.strong('Name', good.caption, 20) { at: [0, -34], size: [132, 28] },
  ] + [part { at: [0, -80] } for part in [buy, receive, store.owned()]]),
  bundleCard(name, set, children):: ui.goldCard('Bundle', [458, 160], [
    ui.heading('Name', name, 26) { align: 'Left', at: [-204, 46], size: [220, 38] },
    ui.row('Goods', [ui.item('Good' + i, set[i].sprite, side=68) for i in [0, 1, 2]], 6) { at: [-98, -22] },
  ] + children) { at: [118, -172] },
  cards(name, cards):: ui.row(name, cards, 10) { at: [118, 60] },
  pageStage:: store.spotlight(scale=0.76) { at: [-228, -118] },
}

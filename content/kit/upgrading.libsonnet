// The layout and the pieces that the hero, weapon, wing and pet screens share: a stage at the left, and at the right a
// panel with the stats before and after the next step, over the buttons that take it.
local ui = import 'kit/ui.libsonnet';

local panelWidth = 384;
local rowWidth = 336;

// The two halves drift apart a little as the screen widens.
local half(name, share, x, children) = {
  name: name,
  components: [{ class: 'Rect', anchorMin: [share, 0.5], anchorMax: [share, 0.5], at: [x, 0] }],
  children: children,
};

local stats = {
  Hp: ['生命', 'icons/heart'],
  Damage: ['攻击', 'icons/attack'],
  Critical: ['暴击', 'icons/crit'],
  Defense: ['防御', 'icons/defense'],
  SkillHurt: ['技能伤害', 'icons/power'],
  Arp: ['破甲', 'icons/pierce'],
};

{
  local kit = self,

  wingNames: ['铁羽', '恶魔之影', '红莲业火', '断罪血翼', '神圣天使'],
  // Rows of tables/prices.libsonnet as the screens hold them.
  saleRows(goods):: [{ sdkId: good.sdkId, costCnt: good.price, ItemId: good.itemId } for good in goods],

  left(name, children):: half(name, 0.35, -86, children),
  right(name, children):: half(name, 0.62, 76, children),

  // A lit pedestal for a model, under 'Stand/Holder'.
  stage(y=-176):: ui.box('Stage', [0, 0], [
    ui.rays('Rays', 430, '#FFC86040') { at: [0, y + 170] },
    ui.stand('Stand', 250) { at: [0, y] },
  ]),
  // Its ribbon's text is 'Title/Label'. Its top is always at the same height.
  panel(title, children, height=436):: ui.sheet('Details', title, [panelWidth, height], null, children) { at: [0, 178 - height / 2] },

  // Coins, diamonds and, for 'Feather' or 'Food', that material.
  wallets(material=null)::
    local shop = ui.call('TopShow::goShop');
    ui.row('Wallets', [
      if material != null then ui.wallet('Material', 'icons/' + std.asciiLower(material)),
      ui.wallet('Coins', 'icons/coin', shop),
      ui.wallet('Diamonds', 'icons/diamond', shop),
    ], 2) {
      components+: [{
        class: 'TopShow',
        CoinText: 'Coins/Label',
        DiamondText: 'Diamonds/Label',
        [if material != null then material + 'Text']: 'Material/Label',
      }],
    },

  // Medallions down the left edge, in front of the models.
  corner(buttons):: ui.overlay('Corner', [
    ui.column('Entries', buttons, 16) { anchor: 'topLeft', pivot: [0, 1], at: [16, -74] },
  ]),
  freeDiamonds(class):: ui.iconButton('FreeDiamonds', 'icons/video', ui.call(class + '::BtnOfFree'), '免费钻石', 54),
  vip(class):: ui.iconButton('Vip', 'icons/crown', ui.call(class + '::goGift'), 'VIP特权', 54),

  // One row for each of `names`, with the texts 'NAME/Now' and 'NAME/Next'.
  statRows(names, height=38):: ui.column('Stats', [
    ui.well(name, [rowWidth, height], [
      ui.icon('Icon', stats[name][1], height * 0.72) { anchor: 'left', at: [24, 0] },
      ui.label('Name', stats[name][0], 17) { anchor: 'left', align: 'Left', at: [46, 0], size: [80, 26], color: ui.muted },
      ui.strong('Now', '0', 19) { align: 'Right', at: [38, 0], size: [70, 26] },
      ui.icon('Arrow', 'ui/arrow', 18) { at: [64, 0] },
      ui.strong('Next', '0', 19) { align: 'Left', at: [88, 0], size: [70, 26], color: ui.green },
    ]) { components+: [{ class: 'StatRow', now: 'Now', next: 'Next', arrow: 'Arrow' }] }
    for name in names
  ], height / 8),
  itemStats: ['Hp', 'Damage', 'Critical', 'Defense'],
  // The fields of a component that fills such rows: { Hp: ['curHp', 'nextHp'] }.
  statFields(rows):: {
    [rows[name][column]]: name + ['/Now', '/Next'][column]
    for name in std.objectFields(rows)
    for column in [0, 1]
  },

  // The line under a panel's ribbon, in words ('LevelText', 'PowerText')...
  levelAndPower():: ui.box('Standing', [rowWidth, 32], [
    ui.strong('LevelText', '等级：1', 21) { anchor: 'left', align: 'Left', at: [4, 0], size: [130, 30] },
    ui.strong('PowerText', '战斗力：0', 21) { anchor: 'right', align: 'Right', at: [-4, 0], size: [190, 30], color: ui.gold },
  ]),
  // ...or in digit images, for `levelDigits` and `powerDigits`.
  level():: ui.box('Level', [110, 32], [
    ui.strong('Caption', '等级', 19) { anchor: 'left', align: 'Left', size: [50, 28] },
    ui.digits('LevelDigits', 2, 28, 'red') { anchor: 'left', pivot: [0, 0.5], at: [46, 0] },
  ]),
  power():: ui.box('Power', [150, 32], [
    ui.strong('Caption', '战斗力', 19) { anchor: 'left', align: 'Left', size: [66, 28], color: ui.gold },
    ui.digits('PowerDigits', 4, 28, 'green') { anchor: 'left', pivot: [0, 0.5], at: [66, 0] },
  ]),
  levelDigits: ui.digitNames('LevelDigits', 2),
  powerDigits: ui.digitNames('PowerDigits', 4),

  // A button that shows one of its `faces` at a time.
  button(name, onClick, faces, isMain=true, width=170)::
    ui.image(name, if isMain then 'ui/button_primary' else 'ui/button_secondary', [width, 54], faces) + ui.pressable(onClick),
  face(name, text, active=true):: ui.strong(name, text, 22) { at: [0, 1], size: [140, 34], color: '#FFFFFF', active: active },
  // Where the cost of a button stands, as its child.
  above:: { at: [0, 45] },
  // '价格：  元' with the number in its gap: the texts 'Caption' and 'Amount'.
  priceTag(name, amount=''):: ui.box(name, [150, 28], [
    ui.strong('Caption', '价格：  元', 20) { size: [150, 30] },
    ui.strong('Amount', amount, 18) { at: [14.5, 0], size: [40, 30], color: ui.gold },
  ]),

  // The one-key button's price, in a line for each of the two layouts: 'PriceUp' and 'UnitUp', 'PriceDown' and 'UnitDown'.
  maxLevelPrice(price):: [
    ui.row('Terms' + place, [
      ui.strong('Price' + place, std.toString(price), 20) { color: ui.gold },
      ui.strong('Unit' + place, '元直升50级', 17),
    ], 2) { at: [0, if place == 'Up' then 43 else -43] }
    for place in ['Up', 'Down']
  ],
  levelFaces: [kit.face('Unlock', '解锁', false), kit.face('Advance', '升级'), kit.face('FullLevel', '已满级', false)],
  // What both classes with those faces and that price refer to.
  levelButtonFields: {
    Unlock: 'Unlock',
    Advance: 'Advance',
    FullLevel: 'FullLevel',
    oneKeyAdvanceRMBText: 'PriceDown',
    oneKeyAdvanceRMBTextUp: 'PriceUp',
    oneKeyAdvanceRMBText1Up: 'UnitUp',
  },

  // A row of five framed pictures along the bottom of the stage.
  pickX(i):: 64 * (i - 2),
  pick(name, sprite, i, children=[]):: ui.image(name, 'ui/slot', [60, 60], [ui.icon('Icon', sprite, 50)] + children) { at: [kit.pickX(i), 0] },
  pickFrame():: ui.image('Chosen', 'ui/frame', [68, 68]),
  picksY: -226,
}

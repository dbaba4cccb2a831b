// The pet screen: a carousel of the five, with each one's skills, its summoning or upgrade, and the choice for battle.
local ui = import 'kit/ui.libsonnet';
local kit = import 'kit/upgrading.libsonnet';
local fighters = import 'tables/fighters.libsonnet';
local pages = import 'tables/pages.libsonnet';
local prices = import 'tables/prices.libsonnet';

local screen = 'PetPanel.PetPanel';
local five = std.range(0, 4);
local turn(handler, arg=null) = ui.call('PetPanel.MidPetCtl::' + handler, arg);
// How far a pet slides as it comes in.
local pitch = 70;

local carousel = ui.box('Carousel', [0, 0], [
  kit.stage(y=-146),
  ui.box('Air', [0, 0], [
    ui.box('Strip', [0, 0], [
      { name: 'Pet' + i, active: i == 0, position: [pitch * i, 0, 0], scale: 1.8, children: [{ copy: '@display/pet' + i }] }
      for i in five
    ]),
  ]) { at: [6, -46] },
  ui.arrow('Previous', -1, turn('selectLeft')) { at: [-138, -110], key: 'Left' },
  ui.arrow('Following', 1, turn('selectRight')) { at: [134, -110], key: 'Right' },
  ui.box('Picks', [0, 0], [kit.pick('Pick' + i, 'pets/' + i, i) + ui.pressable(turn('showAvatar', i)) for i in five]) { at: [0, kit.picksY] },
] + [
  ui.box('Name' + i, [0, 0], [
    ui.band('Band', [250, 48], [ui.heading('Label', fighters.pets[i].name, 30)]) { at: [14, 168] },
    kit.pickFrame() { at: [kit.pickX(i), kit.picksY] },
  ]) { active: i == 0 }
  for i in five
]) {
  components+: [{
    class: 'PetPanel.MidPetCtl',
    petFather: 'Strip',
    petAvatar: ['Pet' + i for i in five],
    petName: ['Name' + i for i in five],
    showMove: -pitch,
    moveTm: 0.25,
  }],
};

local raise(handler) = ui.call('PetPanel.SummonOrUpgrade::' + handler);
local buttons = ui.box('Buttons', [0, 0], [
  kit.button('Summon', raise('summon'), [
    kit.face('Unlock', '解锁', false),
    kit.face('Call', '召唤', false),
    ui.row('Buy', [kit.face('Yuan', '6'), kit.face('Verb', '元购买')], 0),
    kit.face('Receive', '领取', false),
    ui.note('Terms') { at: [0, -36] },
  ], width=220) { key: 'Return' },
  kit.priceTag('Price') + kit.above,
  kit.button('Upgrade', raise('Advance'), [
    ui.group('Raise', [kit.face('Verb', '升级'), ui.amount('Cost', 'icons/coin') + kit.above]),
    kit.face('Full', '已满级', false),
  ], width=164) { at: [-87, 0], key: 'Return' },
  ui.amount('Food', 'icons/food', '', 18) { at: [87, 45], components+: [{ class: 'PetPanel.FoodNeed', petFoodNeed: 'Label' }] },
  ui.box('Fight', [0, 0], [
    kit.button('GoFight', ui.call('PetPanel.Fight::GotoFight'), [kit.face('Label', '出战')], isMain=false, width=164),
    ui.well('Fighting', [160, 48], [ui.amount('Mark', 'icons/check', '已出战')]),
  ]) { at: [87, 0], components+: [{ class: 'PetPanel.Fight', GoToFightBtn: 'GoFight', alreadFight: 'Fighting' }] },
]) {
  at: [0, -162],
  components+: [{
    class: 'PetPanel.SummonOrUpgrade',
    summonBtn: 'Summon',
    upGradeBtn: 'Upgrade',
    upGradeCost: 'Cost/Label',
    upLevelTF: 'Raise',
    fullLevelTF: 'Full',
  }],
};

local priceRecord(pet) = {
  sdkId: pet.sdkId,
  ItemId: pet.itemId,
  rmbNumWithNormalChannel: pet.price,
  rmbWithChannels: [{ channelType: 'XiaoMi', rmbNum: pet.xiaoMi }, { channelType: 'UUC', rmbNum: pet.uuc }],
};

ui.page('PetScreen', '宠物', ui.call(screen + '::Back'), extras=[kit.wallets('Food')], components=[
  pages.pets,
  { class: screen, petSdk: kit.saleRows(prices.pets), midPetCtl: 'Carousel', fight: 'Fight', buyAllPetBtn: 'AllPets' },
  { class: 'PetPanel.FightingPower', powerNumSmall: kit.powerDigits },
  {
    class: 'PetPanel.SkillAndProperty',
    petSdk: std.map(priceRecord, prices.pets),
    skillText: 'Skills/Text',
    summonCost: 'Summon/Terms',
    petPrice: 'Summon/Yuan',
    petDetailPrice: 'Price/Amount',
    petPriceUp: 'Price',
    btnText1: 'Summon/Unlock',
    btnText2: 'Summon/Call',
    btnText3: 'Summon/Buy',
    gainText: 'Summon/Receive',
  } + kit.statFields({
    Hp: ['hpText', 'nhpText'],
    Damage: ['damageText', 'ndamageText'],
    Critical: ['criticalText', 'ncriticalText'],
    Defense: ['defenseText', 'ndefenseText'],
  }),
], children=[
  kit.left('Left', [carousel]),
  kit.right('Right', [kit.panel('技能与属性', [
    kit.level() { at: [-108, 162], components+: [{ class: 'PetPanel.Level', petLvl: kit.levelDigits }] },
    kit.power() { at: [90, 162] },
    ui.card('Skills', [336, 72], [ui.paragraph('Text', '', [312, 60], 16) { align: 'Left', at: [-156, 0], color: ui.paleGold }]) { at: [0, 106] },
    kit.statRows(kit.itemStats, 34) { at: [0, -12] },
    buttons,
  ])]),
  kit.corner([
    kit.freeDiamonds(screen),
    kit.vip(screen),
    ui.iconButton('AllPets', 'icons/gift', ui.call(screen + '::showBuyAllPet'), '宠物礼包', 54),
  ]),
])

// The wing screen, on the way to the chapter map: any wing can be tried on, bought, or taken to its upgrade.
local ui = import 'kit/ui.libsonnet';
local kit = import 'kit/upgrading.libsonnet';
local pages = import 'tables/pages.libsonnet';
local prices = import 'tables/prices.libsonnet';

local screen = 'WingUpPanel.WingUpPanel';
local five = std.range(0, 4);

local picker = ui.box('Picker', [0, 0], [
  ui.box('Wings', [0, 0], [
    kit.pick('Wing' + i, 'wings/' + i, i, [ui.icon('Owned', 'icons/check', 22) { anchor: 'topRight', at: [-8, -8] }]) + ui.pressable()
    for i in five
  ]),
  kit.pickFrame(),
]) {
  at: [0, kit.picksY],
  components+: [{
    class: 'WingUpPanel.wingSelect',
    selBtnRTF: 'Wings',
    selectIma: 'Chosen',
    wing0Obj: 'Wing0',
    alreadHave: ['Wing%d/Owned' % i for i in five],
  }],
};

local turntable = ui.box('Turntable', [240, 320]) {
  at: [0, 10],
  components+: [
    { class: 'WingUpPanel.Role', RolePos: 'Stand/Holder' },
    { class: 'PointerEvents', onBeginDrag: ui.call('WingUpPanel.Role::SetBeginDrag'), onDrag: ui.call('WingUpPanel.Role::SetDrag') },
  ],
};

local action = ui.box('Action', [0, 0], [
  kit.button('Intensify', ui.call('WingUpPanel.BtnAndNeed::Intensify'), [
    kit.face('Full', '已满级'),
    kit.face('Raise', '升级'),
    kit.face('Receive', '解锁'),
    ui.group('Unlock', [ui.row('Buy', [kit.face('Yuan', '8'), kit.face('Verb', '元购买')], 0), kit.priceTag('Price') { at: [-180, 0] }]),
    ui.column('Cost', [ui.amount('Feathers', 'icons/feather', '', 17), ui.amount('Coins', 'icons/coin', '', 17)], 2) {
      alignment: [0, 0.5],
      pivot: [0, 0.5],
      at: [-250, 0],
    },
  ], isMain=false, width=160),
]) {
  at: [86, -120],
  components+: [{
    class: 'WingUpPanel.BtnAndNeed',
    wingSdk: kit.saleRows(prices.wings),
    intensifyBtn: 'Intensify',
    FullLevelTF: 'Full',
    UpLevelTF: 'Raise',
    UpCostTF: 'Cost',
    UnlockTF: 'Unlock',
    SrictUnlockTF: 'Buy',
    UnlockText: 'Yuan',
    unlockStrict: 'Receive',
    priceModUp: 'Price/Amount',
    priceModTextUp: 'Price/Caption',
    intensifyCost: 'Cost/Coins/Label',
    needWingDebsTxt: 'Cost/Feathers/Label',
  }],
};

local petCorner = ui.card('PetCorner', [156, 80], [
  ui.glow('Light', 120, '#35C9C060') { at: [-28, 0] },
  ui.box('Perch', [0, 0]) { at: [-24, -8], scale: 0.56 },
  ui.strong('Label', '宠物', 21) { at: [44, 0], size: [60, 30] },
  ui.dot(),
]) + ui.pressable(ui.call('WingUpPanel.Pet::GoPet')) + {
  components+: [{ class: 'WingUpPanel.Pet', PetPos: 'Perch', petUpTipIma: 'Dot' }],
};

ui.page('WingScreen', '选择翅膀', ui.call(screen + '::goBack'), extras=[kit.wallets('Feather')], components=[
  pages.wings,
  { class: screen, wingselect: 'Picker', pet: 'PetCorner', vipPanel: 'Vip' },
  { class: 'GiftController' },
  { class: 'WingUpPanel.Level', WingNames: kit.wingNames, NameText: 'Ribbon/Label', wingLvlIma: 'Level', wingLvl: kit.levelDigits },
  { class: 'WingUpPanel.Power', powerNumSmall: kit.powerDigits, upJiantou: 'Rises' },
  { class: 'WingUpPanel.Property', propertyTF: 'Stats', noWingHint: 'NoWing' } + kit.statFields({
    Hp: ['curHp', 'nextHp'],
    Damage: ['curDamage', 'nextDamage'],
    Critical: ['curCritical', 'nextCritical'],
    Defense: ['curDef', 'nextDef'],
  }),
], children=[
  // Spread wings need room from the side buttons at 4:3, where the picker below has none to spare.
  kit.left('Left', [kit.stage(y=-136) { at: [34, 0] }, turntable { at: [34, 20] }, picker]),
  // Where the guide's lessons stand: across the middle of the left half, on the hero's stand below its feet and above
  // the wings, in words narrow enough to keep clear of the panel at 4:3.
  ui.box('GuideSpot', [180, 0]) { anchor: [0.35, 0.5], at: [-86, -158] },
  kit.right('Right', [
    kit.panel(null, [
      ui.ribbon('Ribbon', '', 280) { anchor: 'top', at: [0, -6] },
      kit.level() { at: [-108, 112] },
      kit.power() { at: [74, 112] },
      ui.icon('Rises', 'icons/upgrade', 24) { at: [158, 112], components+: [ui.pulse(1.2)] },
      kit.statRows(kit.itemStats, 37) { at: [0, 6] },
      action,
      // A lesson that points at the go button explains itself across the middle, between the picture and the words.
      ui.box('NoWing', [0, 0], [
        ui.heading('Name', '未佩戴翅膀', 25) { at: [0, 166.5] },
        ui.icon('Icon', 'icons/wing', 96) { at: [0, 44], color: '#FFFFFF90' },
        ui.strong('Hint', '点击下方的翅膀即可试穿', 20) { at: [0, -116] },
        ui.note('Note', '翅膀能提升生命、攻击、暴击与防御', 16) { at: [0, -146] },
      ]),
    ], height=340),
    petCorner { at: [-104, -216] },
    ui.primary('Go', '出发', ui.call(screen + '::GoCapter')) { at: [94, -214], size: [190, 62], key: 'Return' },
  ]),
  kit.corner([kit.freeDiamonds(screen), kit.vip(screen)]),
]) {
  // Out of sight behind the backdrop until the lesson of the go button lifts it over the screen, which it dims: that
  // lesson asks for the go button first, and the rest waits.
  children: [ui.dimmer('TutorialShield') { color: '#05070FB8' }] + super.children,
}

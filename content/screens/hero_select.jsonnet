// Hero selection: the carousel of heroes, and the card of the one in front.
local menus = import 'kit/menus.libsonnet';
local ui = import 'kit/ui.libsonnet';
local heroes = (import 'tables/fighters.libsonnet').heroes;
local pages = import 'tables/pages.libsonnet';
local prices = import 'tables/prices.libsonnet';

local screenClass = 'SelectRolePanel.SelectRolePanel';
local call(handler) = ui.call(screenClass + '::' + handler);
local eachHero(make) = std.mapWithIndex(make, heroes);

local colors = ['#35C9C0', '#FF5A3D', '#9A6BFF'];
// The middle of each place's button, the front one last. Those behind are further from the eye.
local places = [[160, 40, 250], [-160, 40, 250], [0, -66, 0]];

local heroButton(i, _) = ui.hotspot('Hero' + i, [150, 270], children=[
  ui.box('Holder', [0, 0], [{ name: 'Feet' }]) { anchor: 'bottom' },
  ui.box('Spotlight', [0, 0], [
    ui.glow('Glow', 400, colors[i] + '90') { at: [0, 160] },
    ui.rays('Rays', 470, colors[i] + '50') { at: [0, 170] },
    menus.embers('Motes', 200, colors[i], rate=8, lifetime=3),
  ]) { anchor: 'bottom', at: [0, 40], active: false },
]) { at: places[i][0:2], position: [0, 0, places[i][2]], button: { pressedScale: 1 } };

local stage = ui.box('Stage', [0, 0], [
  ui.image('RightStand', 'ui/stand', [160, 50]) { at: [160, -120], color: '#8890B0' },
  ui.image('LeftStand', 'ui/stand', [160, 50]) { at: [-160, -120], color: '#8890B0' },
  ui.image('FrontStand', 'ui/stand', [280, 92]) { at: [0, -172] },
  ui.box('Carousel', [480, 420], eachHero(heroButton)) {
    components+: [
      { class: 'PointerEvents', onBeginDrag: ui.call('SelectRolePanel.Roles::SetBeginDrag'), onDrag: ui.call('SelectRolePanel.Roles::SetDrag') },
      { class: 'SelectRolePanel.Roles', roleACs: eachHero(function(i, _) 'voice/hero%d_select' % i) },
    ],
  },
  ui.box('TurnButtons', [0, 0], [
    ui.iconButton('TurnLeft', 'icons/left', ui.call('SelectRolePanel.LRBtn::LBtn'), side=52) { at: [-90, 0], key: 'Left' },
    ui.strong('Caption', '切换英雄', 16) { size: [100, 24], color: ui.muted },
    ui.iconButton('TurnRight', 'icons/right', ui.call('SelectRolePanel.LRBtn::RBtn'), side=52) { at: [90, 0], key: 'Right' },
  ]) { at: [0, -236], components+: [{ class: 'SelectRolePanel.LRBtn' }] },
]) { at: [-120, 0] };

local heroCard(i, hero) = ui.box('Card' + i, [0, 0], [
  ui.heading('Name', hero.name, 30) { align: 'Left', at: [-104, 10], size: [70, 44] },
  ui.strong('Epithet', hero.title, 14) { align: 'Left', at: [-36, 5], size: [64, 22], color: colors[i] },
  ui.row('Skills', [
    ui.icon('SkillIcon' + k, 'skills/hero%d_%d' % [i, k], 46)
    for k in std.range(0, std.length(hero.skills) - 1)
  ], 10) { at: [0, -36] },
]) { active: i == 0 };

local details = ui.panel('Details', [248, 400], [
  ui.box('Cards', [0, 0], eachHero(heroCard)) { anchor: 'top', at: [0, -44], components+: [{ class: 'HeroCards' }] },
  ui.row('Level', [ui.digits('Digits', 2, 30, 'red'), ui.strong('Caption', '级', 15) { color: ui.muted }], 4) {
    anchor: 'topRight',
    pivot: [1, 0.5],
    at: [-20, -36],
    components+: [{ class: 'SelectRolePanel.Level', RoleLevel: ui.digitNames('Digits', 2) }],
  },
  ui.box('Actions', [236, 290], [{ include: 'screens/hero_actions' }]) { anchor: 'bottom', at: [0, 146] },
]) { at: [0, 8] };

ui.screen('HeroSelect', [
  {
    class: screenClass,
    roles: 'Carousel',
    vipPanel: 'Vip',
    oneVipBtn: 'OneYuanWing',
    petsParentTF: 'PetHolder',
    weaponTF: 'WeaponEntry',
    nextBtnTF: 'Next',
    chooseRoleBtnTF: 'TurnButtons',
    PlayerItemId: [2, prices.hero1.itemId, prices.hero2.itemId],
  },
  { class: 'GiftController' },
  pages.heroSelect,
], [
  ui.backdrop() { children: [ui.image('Scenery', 'backdrops/menu', [1500, 643]) { at: [-120, 0] }] },
  stage,
  ui.hotspot('Pet', [104, 116], call('GoPet'), [
    ui.image('Stand', 'ui/stand', [100, 32]) { at: [0, -30] },
    ui.box('PetHolder', [0, 0]) { at: [0, 12], position: [0, 0, -600], scale: 0.7 },
    ui.strong('Label', '宠物', 16) { at: [0, -48], size: [80, 22] },
  ]) { anchor: 'bottomLeft', at: [64, 68] },
  // Where the upgrade popup stands over this screen: on the front hero's stand, clear of the pet, the turn buttons and
  // the hero's card at every width.
  ui.box('UpgradeSpot', [0, 0]) { at: [-67, -132] },
  // Where the guide's lessons stand: below the front hero's feet, between the pet and the next button.
  ui.box('GuideSpot', [0, 0]) { at: [-76, -220] },
  ui.overlay('Front', [
    ui.row('Offers', [
      menus.freeDiamonds(screenClass),
      ui.iconButton('Vip', 'icons/crown', call('goGift'), 'VIP特权'),
      ui.iconButton('OneYuanWing', 'wings/0', call('showOneVipPanel'), '1元翅膀'),
    ], 14) { anchor: 'topLeft', pivot: [0, 0.5], at: [18, -98], scale: 0.9 },
    ui.box('Side', [0, 0], [
      details,
      ui.primary('Next', '下一步', [call('showWingPanel'), call('teachWingExperience')]) { at: [0, -230], size: [220, 60], key: 'Return' },
    ]) { anchor: [0.8, 0.5], at: [14, 0] },
    ui.header('选择英雄', call('Back'), menus.wallets),
  ]),
])

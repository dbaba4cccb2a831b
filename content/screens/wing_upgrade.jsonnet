// The wing upgrade: coins and feathers for each level, or money for a wing that is not owned.
local ui = import 'kit/ui.libsonnet';
local kit = import 'kit/upgrading.libsonnet';
local pages = import 'tables/pages.libsonnet';
local prices = import 'tables/prices.libsonnet';

local action = ui.box('Action', [0, 0], [
  kit.button('Upgrade', ui.call('WingUpgrade.UpgradeNeed::Upgrade'), kit.levelFaces + [
    ui.row('Need', [ui.amount('Coins', 'icons/coin'), ui.amount('Feathers', 'icons/feather')], 24) + kit.above,
    ui.row('Price', [ui.strong('Amount', '', 24) { color: ui.gold }, ui.strong('Yuan', '元')], 3) + kit.above,
  ], width=220) { key: 'Return' },
]) {
  at: [0, -166],
  components+: [{
    class: 'WingUpgrade.UpgradeNeed',
    wingSdk: kit.saleRows(prices.wings),
    UpgradeBtn: 'Upgrade',
    Unlock: 'Unlock',
    Advance: 'Advance',
    FullLevel: 'FullLevel',
    PriceText: 'Price/Amount',
    YuanText: 'Price/Yuan',
    NeedTF: 'Need',
    CoinNeed: 'Need/Coins/Label',
    FeatherNeed: 'Need/Feathers/Label',
  }],
};

ui.page('WingUpgrade', '翅膀升级', ui.call('WingUpgrade.WingUpgrade::close'), extras=[kit.wallets()], components=[
  pages.wingUpgrade,
  { class: 'WingUpgrade.WingUpgrade', RolePos: 'Stand/Holder', level: 'Standing', upgradeNeed: 'Action', proper: 'Stats', feather: 'Stock' },
], children=[
  kit.left('Left', [kit.stage() { scale: 1.08, at: [0, 8] }]),
  kit.right('Right', [kit.panel('铁羽', [
    kit.levelAndPower() {
      at: [0, 156],
      components+: [{ class: 'WingUpgrade.Level', WingNames: kit.wingNames, WingName: 'Title/Label', WingLevel: 'LevelText', RolePower: 'PowerText' }],
    },
    kit.statRows(kit.itemStats) {
      at: [0, 48],
      components+: [{ class: 'WingUpgrade.property' } + kit.statFields({
        Hp: ['curHp', 'nextHp'],
        Damage: ['curAttackHurt', 'nextAttackHurt'],
        Critical: ['curCritHurt', 'nextCritHurt'],
        Defense: ['curDefense', 'nextDefense'],
      })],
    },
    ui.amount('Stock', 'icons/feather', '当前拥有：0', 18) { at: [0, -62], components+: [{ class: 'WingUpgrade.Feather', FeatherHad: 'Label' }] },
    ui.divider() { at: [0, -90] },
    action,
  ])]),
])

// The hero upgrade: a level at a time, or all of them at once.
local ui = import 'kit/ui.libsonnet';
local kit = import 'kit/upgrading.libsonnet';
local fighters = import 'tables/fighters.libsonnet';
local pages = import 'tables/pages.libsonnet';
local prices = import 'tables/prices.libsonnet';
local upgrades = import 'tables/upgrades.libsonnet';

local screen = 'RoleUpgrade.RoleUpgrade';

local buttons = ui.row('Buttons', [
  kit.button('Upgrade', ui.call('RoleUpgrade.BtnCtl::Upgrade'), kit.levelFaces + [
    ui.row('Need', [ui.icon('Coin', 'icons/coin', 28), ui.icon('Diamond', 'icons/diamond', 28), ui.strong('Amount', '0')], 4) + kit.above,
  ], width=164) { key: 'Return' },
  kit.button('OneKey', ui.call('RoleUpgrade.BtnCtl::OneKeyAdvanceJudge'), [kit.face('Label', '一键满级')] + kit.maxLevelPrice(prices.maxLevel.price), isMain=false, width=164),
], 10) {
  at: [0, -166],
  components+: [kit.levelButtonFields {
    class: 'RoleUpgrade.BtnCtl',
    upGradeNeed: upgrades.heroUpCost,
    UpgradeBtn: 'Upgrade',
    AdvanceBtn: 'OneKey',
    NeedTF: 'Need',
    NeedText: 'Need/Amount',
    CoinIma: 'Need/Coin',
    DiamondIma: 'Need/Diamond',
    oneKeyAdvanceRMBText1Down: 'UnitDown',
  }],
};

ui.page('HeroUpgrade', '角色升级', ui.call(screen + '::close'), extras=[kit.wallets()], components=[
  pages.heroUpgrade,
  { class: screen, RolePos: 'Stand/Holder', GrowEffect: '@display/levelUp', btnCtl: 'Buttons' },
  {
    class: 'RoleUpgrade.Level',
    RoleNames: [hero.name for hero in fighters.heroes],
    RoleName: 'Details/Title/Label',
    RoleLevel: 'LevelText',
    RolePower: 'PowerText',
  },
  { class: 'RoleUpgrade.property' } + kit.statFields({
    Hp: ['curHp', 'nextHp'],
    Defense: ['curDefense', 'nextDefense'],
    SkillHurt: ['curSkillHurt', 'nextSkillHurt'],
  }),
], children=[
  kit.left('Left', [kit.stage() { scale: 1.08, at: [0, 8] }]),
  kit.right('Right', [kit.panel('沧澜', [
    kit.levelAndPower() { at: [0, 152] },
    kit.statRows(['Hp', 'Defense', 'SkillHurt'], 50) { at: [0, 40] },
    ui.divider() { at: [0, -78] },
    buttons,
  ])]),
  kit.corner([kit.freeDiamonds(screen)]),
])

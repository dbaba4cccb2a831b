// The weapon upgrade: the present weapon and the next, four intensifications and then an advance.
local ui = import 'kit/ui.libsonnet';
local kit = import 'kit/upgrading.libsonnet';
local pages = import 'tables/pages.libsonnet';

local screen = 'WeaponUpPanel.WeaponUpPanel';
local call(handler) = ui.call('WeaponUpPanel.IntensifyAndAdvance::' + handler);
local five = std.range(0, 4);

local cost(currency) = ui.amount('Cost', 'icons/' + currency, '0') + kit.above;
local offer(name, verb) = ui.group(name, [kit.face('Verb', verb), cost('diamond')]);

// The code moves the one-key button between these two places, which count from the corner of their box.
local first = { anchor: 'bottomLeft', at: [-140, 49] }, second = { anchor: 'bottomLeft', at: [49, 49] };
local buttons = ui.box('Buttons', [0, 0], [
  ui.glow('Light', 230, '#FF7A2F50') + first + { components+: [ui.pulse(1.15, 0.9)] },
  kit.button('Intensify', call('Intensify'), [kit.face('Verb', '强化'), cost('coin')], width=160) + first + { key: 'Return' },
  kit.button('Advance', call('Advance'), [offer('AdvanceOffer', '进阶')], width=160) + first + { key: 'Return', active: false },
  kit.button('OneKey', call('oneKeyAdvance'), [offer('OneKeyOffer', '一键进阶'), kit.face('OneKeyFull', '已满级', false)], isMain=false, width=160) + second,
  ui.amount('Complete', 'icons/trophy', '神兵已成', 22) + second + { active: false },
]) {
  at: [45.5, -215],
  components+: [{
    class: 'WeaponUpPanel.IntensifyAndAdvance',
    intensifyBtn: 'Intensify',
    advanceBtn: 'Advance',
    oneKeyAdvanceBtn: 'OneKey',
    intensifyCost: 'Intensify/Cost/Label',
    AdvanceCost: 'Advance/Cost/Label',
    oneKeyAdvanceCost: 'OneKey/Cost/Label',
    adUpLevelTF: 'AdvanceOffer',
    oneUpLevelTF: 'OneKeyOffer',
    adFullLevelTF: 'Complete',
    oneFullLevelTF: 'OneKeyFull',
    lightScale: 'Light',
  }],
};

// The fifth step is the advance itself, so its pip is never lit, and carries the diamond that it costs.
local progress = ui.box('Progress', [336, 44], [
  ui.label('Caption', '强化进度', 17) { anchor: 'left', align: 'Left', at: [8, 0], size: [90, 26], color: ui.muted },
] + [ui.icon('Pip' + i, 'icons/star_empty', 36) { at: [-42 + 44 * i, 0] } for i in five] + [
  ui.icon('Gem', 'icons/diamond', 20) { at: [134, -1] },
]) {
  components+: [{ class: 'WeaponUpPanel.Progress', weaponUpProgress: ['Pip' + i for i in five], lightProgress: ['icons/star_empty', 'icons/star'] }],
};

local rack = ui.box('Rack', [0, 0], [
  kit.stage() { at: [-34, -18], scale: 0.86 },
  ui.box('Present', [0, 0]) { at: [-34, -12] },
  ui.card('NextCard', [100, 186], [
    ui.glow('Light', 150, '#35C9C050'),
    ui.tag('Tag', '进阶预览', 86) { anchor: 'top' },
    ui.box('Coming', [0, 0]) { at: [0, 16], scale: 0.42 },
  ]) { at: [112, 86] },
]) {
  components+: [{
    class: 'WeaponUpPanel.Weapons',
    weaponPrefab: { Prefabs: [{ WeaponPrefabs: ['@display/showpiece%d_%d' % [hero, i] for i in five] } for hero in std.range(0, 2)] },
    WeaponPos: ['Present', 'Coming'],
  }],
};

ui.page('WeaponUpgrade', '武器强化', ui.call(screen + '::Back'), extras=[kit.wallets()], components=[
  pages.weaponUpgrade,
  { class: screen, weaponItemId: [19, 20, 30], vipPanel: 'Vip' },
  { class: 'WeaponUpPanel.PropertyAndPower', powerNumSmall: kit.powerDigits } + kit.statFields({
    Damage: ['curDamage', 'nextDamage'],
    Critical: ['curCritical', 'nextCritical'],
    Arp: ['curArp', 'nextArp'],
  }),
], children=[
  kit.left('Left', [rack]),
  kit.right('Right', [kit.panel('专属武器', [
    kit.power() { at: [4, 156] },
    kit.statRows(['Damage', 'Critical', 'Arp'], 44) { at: [0, 58] },
    progress { at: [0, -48] },
    ui.divider() { at: [0, -86] },
    buttons,
  ])]),
  kit.corner([kit.freeDiamonds(screen), kit.vip(screen)]),
])

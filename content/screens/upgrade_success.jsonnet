// The popup after an upgrade. It stops no touch and keeps to the stage's side, so the next upgrade need not wait for it.
local ui = import 'kit/ui.libsonnet';
local kit = import 'kit/upgrading.libsonnet';

local hidden = { active: false };
local pitch = 30;  // of the digits on a wheel; the code scrolls by the same
local names(prefix, count) = [prefix + i for i in std.range(0, count - 1)];

// A window one digit high onto `count` strips of the ten digits.
local wheels(prefix, count, color) = ui.box(prefix + 's', [19 * count + 4, pitch], [
  ui.box('Axle' + i, [0, 0], [
    ui.box(prefix + i, [0, 0], [
      ui.image('Digit' + digit, 'ui/digits/' + color + digit, [0.7 * pitch, pitch]) { at: [0, -pitch * digit] }
      for digit in std.range(0, 9)
    ]) + hidden,
  ]) { at: [19 * (i - (count - 1) / 2), 0] }
  for i in std.range(0, count - 1)
]) { scale: 1.6, components+: [{ class: 'Mask' }] };

local popIn = { components+: [{ class: 'PopIn' }] };
local wing(name, side) = ui.box(name, [0, 0], [ui.icon('Wing', 'icons/wing', 64) { scale: [side, 1, 1] }]) + hidden + popIn + { at: [138 * side, 62] };

ui.screen('UpgradeSuccess', [{
  class: 'UpPanel',
  powerNumIma: names('PowerWheel', 4),
  exceedNumIma: names('ExceedWheel', 2),
  lightSatrs: names('Star', 5),
  upIma: 'Raised',
  left: 'LeftWing',
  right: 'RightWing',
  successEffect: 'Shine',
  bigPower: 'BigPower',
  bigPowerIma: ['BigPower/Icon'],
  exceedPanel: 'Exceeds',
  banner: 'Banner',
  starBomb: 'ui/star',
  exceedPlayerNum: [
    { power: threshold[0], playerNum: threshold[1] }
    for threshold in [[750, 12], [1000, 25], [1400, 38], [1800, 50], [2300, 62], [2900, 74], [3600, 85], [4500, 93], [5500, 97], [6500, 99]]
  ],
}], [
  kit.left('Place', [ui.box('Banner', [0, 0], [
    ui.rays('Shine', 380) + hidden + { at: [0, 50] },
    ui.goldCard('Plate', [310, 112]),
    wing('LeftWing', -1),
    wing('RightWing', 1),
    ui.ribbon('Title', '进阶成功', 260) { at: [0, 54] },
    ui.ribbon('Raised', '升级成功', 260) { at: [0, 54] },
  ] + [
    ui.icon('Star' + i, 'icons/star', 44 - 4 * std.abs(i - 2)) + hidden + popIn + { at: [42 * (i - 2), 106 - 3 * (i - 2) * (i - 2)] }
    for i in std.range(0, 4)
  ] + [
    ui.box('BigPower', [0, 0], [
      ui.icon('Icon', 'icons/swords', 42) { at: [-118, 0] },
      ui.strong('Caption', '战斗力', 25) { at: [-52, 0], color: ui.gold },
      wheels('PowerWheel', 4, 'yellow') { at: [62, 0] },
    ]) { at: [0, -14] },
    ui.box('Exceeds', [0, 0], [
      ui.strong('Before', '超越了', 23) { at: [-96, 0] },
      wheels('ExceedWheel', 2, 'green') { at: [-24, 0] },
      ui.strong('After', '% 的玩家', 23) { at: [14, 0], align: 'Left' },
    ]) + hidden + popIn + { at: [0, -14] },
  ]) + popIn + { at: [0, -200] }]),
])

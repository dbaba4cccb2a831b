// The menu of the four upgrade screens.
local ui = import 'kit/ui.libsonnet';

local way(name, picture, color, title, line, handler) = ui.card(name, [144, 236], [
  ui.glow('Glow', 170, color) { at: [0, 46] },
  ui.icon('Picture', picture, 108) { at: [0, 48] },
  ui.heading('Label', title, 23) { at: [0, -32], size: [128, 32] },
  ui.paragraph('Line', line, [124, 48], 14) { at: [0, -76], color: ui.muted },
  ui.icon('Up', 'icons/upgrade', 30) { anchor: 'topRight', at: [-22, -22], components+: [ui.pulse(1.15, 0.7)] },
]) + ui.pressable(ui.call('BeStrong::' + handler));

ui.dialog('BeStronger', '我要变强', [668, 330], ui.call('BeStrong::closeStrongTF'), [{ class: 'BeStrong' }], [
  ui.row('Ways', [
    way('Hero', 'portraits/hero0', '#35C9C090', '英雄升级', '提升生命、防御\n与技能伤害', 'goRoleUp'),
    way('Weapon', 'weapons/hero1', '#FF7A2F90', '武器强化', '提升攻击、暴击\n与破甲', 'goWeaponUp'),
    way('Wing', 'wings/2', '#9A6BFF90', '翅膀升级', '每对翅膀\n都增加属性', 'goWingUp'),
    way('Pet', 'pets/0', '#E8B84A90', '宠物培养', '每只宠物\n都增加属性', 'goPetUp'),
  ]) { at: [0, -16] },
])

// The popup of what the player has just received. The slots that are shown close ranks.
local ui = import 'kit/ui.libsonnet';

local slot(name, sprite) = ui.box(name, [92, 124], [
  ui.glow('Light', 170, '#E8B84A70') { at: [0, 16] },
  ui.image('Frame', 'ui/slot', [88, 88], [ui.icon('Icon', sprite, 70)]) { at: [0, 16] },
  ui.strong('Amount', '', 22) { at: [0, -46], size: [92, 30], color: ui.paleGold },
  ui.sparkle('Sparkle') { at: [36, 52] },
]) { active: false };
local slots(name, folder, count) = [slot(name + i, folder + i) for i in std.range(0, count - 1)];

local goods = {
  Coin: slot('Coin', 'icons/coins'),
  Diamond: slot('Diamond', 'icons/diamonds'),
  Shield: slot('Shield', 'icons/shield'),
  PetFood: slot('PetFood', 'icons/food'),
  Feather: slot('Feather', 'icons/feather'),
  Skill4: slot('Skill4', 'icons/power') { children+: [ui.strong('Name', '觉醒技能', 20) { at: [0, -46], color: ui.paleGold }] },
};
local heroes = slots('Hero', 'portraits/hero', 3);
local wings = slots('Wing', 'wings/', 5);
local pets = slots('Pet', 'pets/', 5);

local fieldsOf(slot) = { TF: slot.name, numTf: slot.name + '/Amount' };

ui.screen('Rewards', [{
  class: 'AchievePanel',
  waitTime: 1.6,
  achiveItems: std.mapWithKey(function(_, slot) fieldsOf(slot), goods) + {
    playerItemPros: std.map(fieldsOf, heroes),
    Wing: std.map(fieldsOf, wings),
    Pet: std.map(fieldsOf, pets),
  },
}], [
  ui.dimmer(),
  ui.group('Sheet', [
    ui.rays('Rays', 620),
    ui.band('Band', [1000, 290]) { at: [0, -14] },
    ui.ribbon('Title', '恭喜获得', 320) { at: [0, 140] },
    ui.grid('Slots', 7, heroes + wings + pets + std.objectValues(goods), [8, 0]) { at: [0, -18] },
  ]) { components+: [{ class: 'PopIn' }] },
])

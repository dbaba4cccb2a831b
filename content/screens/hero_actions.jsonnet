// What can be done with the hero in front, for the card on hero selection.
local ui = import 'kit/ui.libsonnet';
local kit = import 'kit/upgrading.libsonnet';
local prices = import 'tables/prices.libsonnet';

local heroes = std.range(0, 2);
local entry(name, caption, onClick, icons) = ui.image(name, 'ui/card', [104, 100], icons + [
  ui.strong('Label', caption, 16) { at: [0, -31], size: [96, 24] },
  ui.dot(),
]) + ui.pressable(onClick);
local entryIcon(name, sprite) = ui.icon(name, sprite, 60) { at: [0, 12] };

local weapon = entry('WeaponEntry', '专属武器', ui.call('SelectRolePanel.WeaponBtn::GoWeapon'), [
  entryIcon('Weapon' + i, 'weapons/hero' + i) { active: i == 0 }
  for i in heroes
]) { components+: [{ class: 'SelectRolePanel.WeaponBtn', weaponUpTipIma: 'Dot', WeaponBtnNew: ['Weapon' + i for i in heroes] }] };

local skill = entry('SkillEntry', '觉醒技能', ui.call('SelectRolePanel.Skill4Buy::buySkill4'), [entryIcon('Icon', 'icons/power')]) {
  components+: [{ class: 'SelectRolePanel.Skill4Buy', weaponUpTipIma: 'Dot' }],
};

local buttonWidth = 114;
local buttonGap = 8;
// A face's words shrink to stand between the button's end caps.
local fitted(faces) = [face { size: [buttonWidth - 2 * ui.buttonCaps, super.size[1]] } for face in faces];
local levels = ui.box('Levels', [236, 170], [
  // A hero who is for sale has no one-key button, so their price takes the place of its terms above the buttons.
  kit.priceTag('Price') { at: [0, -2] },
  kit.priceTag('LowerPrice') { at: [0, -30], active: false },
  // Side by side, so that the middle of the card stays clear for a lesson's words; a button alone stands centred.
  ui.row('Buttons', [
    kit.button('HeroUpgradeEntry', ui.call('SelectRolePanel.AdvanceBtn::RoleAdvanceBtn'), fitted(kit.levelFaces), isMain=false, width=buttonWidth),
    kit.button('MaxLevel', ui.call('SelectRolePanel.AdvanceBtn::OneKeyAdvance'), fitted([
      kit.face('Strict', '购买满级', false),
      kit.face('Unstrict', '一键满级'),
    ]) + [
      // Over the middle of the row, where a price stands.
      terms { at: [-(buttonWidth + buttonGap) / 2, super.at[1]] }
      for terms in kit.maxLevelPrice(prices.maxLevel.price)
    ], isMain=false, width=buttonWidth) { sprite: 'ui/button_quiet' },
  ], buttonGap) { at: [0, -44] },
]) {
  components+: [kit.levelButtonFields {
    class: 'SelectRolePanel.AdvanceBtn',
    OneKeyAdvanceBtn: 'MaxLevel',
    priceModUp: 'Price/Amount',
    priceModTextUp: 'Price/Caption',
    priceMod: 'LowerPrice/Amount',
    priceModText: 'LowerPrice/Caption',
    oneKeyAdvanceRMBTextDown: 'UnitDown',
    imgStrict: 'Strict',
    imgUnstrict: 'Unstrict',
  }],
};

ui.box('HeroActions', [236, 290], [
  ui.row('Entries', [weapon, skill], 8) { at: [0, 88] },
  ui.divider('Divider', 200) { at: [0, -6] },
  levels { at: [0, -64] },
])

// The chapter map's choice of a pet to take into the chapter last tapped.
local ui = import 'kit/ui.libsonnet';
local pets = (import 'tables/fighters.libsonnet').pets;

local call(handler) = ui.call('SelectPetPanel::' + handler);
local eachPet(make) = std.mapWithIndex(make, pets);

local stat(name, icon, caption) = ui.well(name, [166, 38], [
  ui.icon('Icon', icon, 26) { anchor: 'left', at: [20, 0] },
  ui.note('Caption', caption, 16) { anchor: 'left', align: 'Left', at: [38, 0], size: [44, 24] },
  ui.strong('Value', '0', 19) { anchor: 'right', align: 'Right', at: [-12, 0], size: [76, 26], color: ui.green },
]);

local prompt(name, title, question, onClose, buttons) = ui.dialog(name, title, [460, 250], onClose, children=[
  ui.paragraph('Question', question, [390, 80], 20) { at: [0, 20] },
  ui.row('Buttons', buttons, 20) { anchor: 'bottom', at: [0, 52] },
]);

ui.dialog('PetChoice', '携宠出战', [660, 440], call('Back'), [{
  class: 'SelectPetPanel',
  selectBtn: 'Pets',
  selectMask: 'Chosen',
  Avatars: eachPet(function(i, _) 'Avatar' + i),
  allPetIma: 'AllPets',
  peopertyTF: 'Stats',
  petSkill: 'Skill',
  nhpText: 'Hp/Value',
  ndamageText: 'Attack/Value',
  ncriticalText: 'Critical/Value',
  ndefenseText: 'Defense/Value',
  chapterText: 'Chapter',
  summonBtn: 'Summon',
  goPlay: 'Play',
  beStrongTF: 'TooWeak',
  downLoadPanel: 'NeedsDownload',
}], [
  ui.box('AllPets', [0, 0], [ui.glow('Glow', 420, '#35C9C050')] + eachPet(function(i, _)
    ui.icon('Icon' + i, 'pets/' + i, 132 - 18 * std.abs(i - 2)) { at: [112 * (i - 2), 24 - 14 * std.abs(i - 2)] }) + [
    ui.label('Hint', '选一只灵宠同行，或者独自出发', 19) { at: [0, -80] },
  ]) { at: [0, 70] },
  ui.box('Avatars', [0, 0], eachPet(function(i, pet) ui.box('Avatar' + i, [0, 0], [
    ui.rays('Rays', 250, '#35C9C090'),
    ui.icon('Icon', 'pets/' + i, 150) { components+: [ui.pulse(1.04, 1.2)] },
    ui.heading('Name', pet.name, 24) { at: [0, -94], size: [200, 34] },
  ]) { active: false })) { at: [-190, 84] },
  ui.grid('Stats', 2, [
    stat('Hp', 'icons/heart', '生命'),
    stat('Attack', 'icons/attack', '攻击'),
    stat('Critical', 'icons/crit', '暴击'),
    stat('Defense', 'icons/defense', '防御'),
  ], [8, 6]) { at: [124, 126], active: false },
  ui.card('Skill', [340, 104], [ui.paragraph('Description', '', [312, 92], 18) { align: 'Left', at: [-156, 0] }]) { at: [124, 24], active: false },
  ui.box('Pets', [0, 0], eachPet(function(i, _) ui.item('Pet' + i, 'pets/' + i, side=78) + ui.pressable() + { at: [92 * (i - 2), 0] })) {
    at: [0, -86],
  },
  ui.image('Chosen', 'ui/frame', [88, 88]) { active: false },
  ui.heading('Chapter', '第1关', 26) { anchor: 'bottom', at: [-170, 48], size: [120, 36] },
  ui.primary('Play', '出战', call('gamePlay')) { anchor: 'bottom', at: [0, 48], key: 'Return' },
  ui.quiet('Summon', '尚未召唤', call('Summon')) { anchor: 'bottom', at: [0, 48], active: false },
]) {
  children+: [
    prompt('TooWeak', '战力不足', '你的战力低于本关的推荐战力，\n先去强化武器吗？', call('closeBeStrong'), [
      ui.quiet('GoOn', '继续挑战', call('SureCapterIn')),
      ui.primary('Strengthen', '强化武器', call('beStrong')),
    ]),
    prompt('NeedsDownload', '需要下载', '本关需要下载新的资源包才可以游戏，\n是否立刻下载?', call('SetCancelDataUpdate'), [
      ui.quiet('Later', '取消', call('SetCancelDataUpdate')),
      ui.primary('Fetch', '下载', call('SetToDataUpdate')),
    ]),
  ],
}

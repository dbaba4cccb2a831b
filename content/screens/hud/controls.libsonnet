// The HUD's lower half: what the player's thumbs work. Each part gives its objects and GamePanel's fields for them.
local ui = import 'kit/ui.libsonnet';

local call(handler) = ui.call('GamePanel::' + handler);
local corner(x, y) = { anchor: if x < 0 then 'bottomRight' else 'bottomLeft', at: [x, y] };
// Fighting cannot wait for the finger to lift.
local onPress(handler) = ui.pressable() { button: { onDown: call(handler) } };
// On the left, where the tutorial's hand does not cover it.
local badge(key, at) = ui.keyBadge(key) { anchor: 'bottomLeft', at: at };

local actionKeys = ['J', 'Space'];
local actionIcons = ['icons/attack', 'icons/jump'];
// The HUD gives it its icon and its key by the hand layout.
local action(name, handler, side) = ui.image(name, 'ui/round', [side, side], [
  ui.icon('Icon', actionIcons[0], side * 0.64),
] + [badge(key, [side * 0.24, 4]) { name: key } for key in actionKeys]) + onPress(handler);
local actionFields(name) = { button: name, icon: name + '/Icon', keyBadges: [name + '/' + key for key in actionKeys] };

local powerSide = 58;
local shade = '#05070FB0';
local cooldown = ui.icon('Cooldown', 'ui/disc', powerSide * 0.86) { color: shade, image+: { fill: 'Anticlockwise', fillAmount: 0 } };
local halo(color) = ui.icon('Halo', 'ui/ring', powerSide * 1.1) { color: color, active: false, components+: [ui.pulse(1.1, 0.5)] };
local power(name, sprite, handler, key, extras=[], iconShare=0.84) =
  ui.image(name, 'ui/round', [powerSide, powerSide], [ui.icon('Icon', sprite, powerSide * iconShare), cooldown] + extras + [badge(key, [14, 0])])
  + onPress(handler) + { button+: { keys: [key] } };
local skill(i, extras=[]) = power('Skill' + i, 'skills/hero0_' + i, 'SetSkill' + i, std.toString(i + 1), extras);

local stick = [96, 72];
local stickSide(name, key, direction) = ui.box(name, [96, 144], [
  ui.icon('Icon', 'icons/' + name, 30) { at: [-direction * 5, 0] },
  ui.keyBadge(key) { anchor: 'centre', at: [direction * 6, -44] },
]) + corner(stick[0] + direction * 48, stick[1]) + {
  local handler = if direction < 0 then 'Left' else 'Right',
  active: false,
  components+: [{ class: 'PointerEvents', keys: [key], takesHeldKeys: true, onDown: call(handler + 'Down'), onUp: call(handler + 'Up') }],
};

// Everything that slides waits this far below its place.
local drop = 300;
local below(object) = object { at: [super.at[0], super.at[1] - drop] };
local slide(class, field, object) = {
  class: class,
  [field]: object.name,
  moveSpeed: 0.4,
  InitPos: below(object).at + [0],
  EndPos: object.at + [0],
};

local joystick = ui.icon('Joystick', 'ui/disc', 124) + corner(stick[0], stick[1]) + {
  color: '#0A0E1A70',
  children: [
    ui.image('Rim', 'ui/ring', [138, 138]) { color: '#E8B84AB0' },
    // Scaled so that the knob's bound of 120 lies inside the rim.
    ui.box('Travel', [0, 0], [ui.image('Knob', 'ui/round', [170, 170])]) { scale: [0.3, 0.3, 1] },
  ],
  components+: [{ class: 'JoystickLimit', moveBtn: 'Knob' }],
};
local left = stickSide('left', 'A', -1);
local right = stickSide('right', 'D', 1);
local running = ui.group('Running', [
  action('RunJump', 'SetRunJump', 108) + corner(84, 82),
  action('RunAttack', 'SetRunAttack', 108) + corner(-84, 82),
]);
local attack = ui.group('AttackSlot', [action('FightAttack', 'SetAttack', 108) + corner(-84, 82)]);
local jump = ui.group('JumpSlot', [action('FightJump', 'SetRunJump', 82) + corner(-186, 56)]);
// In one row under the lane, where they hide no enemy. It just fits beside the joystick at 4:3.
local inRow(place) = corner(-266 - 61 * (4 - place), 44);
local skills = ui.group('Skills', [
  power('PetSkill', 'pets/0', 'setPetSkill', 'K', [
    ui.icon('PetMask', 'ui/disc', powerSide) { color: shade, active: false },
    halo(ui.teal),
  ], 0.74) + inRow(0) + { active: false },
  skill(0) + inRow(1),
  skill(1) + inRow(2),
  skill(2) + inRow(3),
  skill(3, [halo(ui.ember) { children: [ui.icon('Lock', 'icons/lock', 24) { at: [18, 20] }] }]) + inRow(4),
]);

{
  objects: [
    ui.group('Controls', std.map(below, [joystick, left, right, running, attack, jump, skills])) {
      components+: [
        slide('JoystickMove', 'JoystickRTF', joystick),
        slide('StickLeftMove', 'SkillRTF', left),
        slide('StickRightMove', 'SkillRTF', right),
        slide('JumpBtnMove', 'JumpRTF', running),
        slide('AttackMove', 'btnRTF', attack),
        slide('RunAttackMove', 'btnRTF', jump),
        slide('SkillBtnMove', 'SkillRTF', skills),
      ],
    },
    power('Shield', 'icons/shield', 'setDefense', 'L', [
      ui.image('Stock', 'ui/pill', [34, 20], [ui.strong('Count', '0', 14) { size: [28, 20] }]) { at: [24, 22] },
    ], 0.62) + { anchor: 'topLeft', at: [44, -128] },
  ],

  local bySkill(part) = ['Skill%d%s' % [i, part] for i in std.range(0, 3)],
  local byHeroAndSkill(folder) = [['%s/hero%d_%d' % [folder, hero, i] for i in std.range(0, 3)] for hero in std.range(0, 2)],
  fields: {
    CtrlBtn: 'Controls',
    leftBtn: 'left',
    rightBtn: 'right',
    joyStick: 'Knob',
    BtnBg: 'Joystick',
    Run: std.map(actionFields, ['RunJump', 'FightJump']),
    Attack: std.map(actionFields, ['RunAttack', 'FightAttack']),
    AttackOrJumpIma: actionIcons,
    attackOrJumpKey: actionKeys,

    skillBtn: bySkill(''),
    skillIcons: bySkill('/Icon'),
    skillCDTmImage: bySkill('/Cooldown'),
    skillImaSprite: byHeroAndSkill('skills'),
    skillAudioWithPlayers: [{ skillAC: clips } for clips in byHeroAndSkill('skill')],
    buySkill4Effect: 'Skill3/Halo',

    petSkillBtn: 'PetSkill',
    petIcon: 'PetSkill/Icon',
    petSkillCDTmImage: 'PetSkill/Cooldown',
    petSkillEffect: 'PetSkill/Halo',
    petMaskTF: 'PetMask',
    petImaSprite: ['pets/' + i for i in std.range(0, 4)],

    defenCDTmImage: 'Shield/Cooldown',
    defenCntTxt: 'Shield/Count',
  },
}

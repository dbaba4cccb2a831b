// The numbers and words of the heroes and the pets. Their templates and the menus both read them here.

// A weapon holds five levels, and its attack is `attackBase` plus `attackAddWithLevel` for each.
local weaponLine(names, might, critRate) = [
  {
    name: names[i],
    maxLevel: 5,
    attackBase: std.floor([42, 98, 174, 278, 418][i] * might + 0.5),
    attackAddWithLevel: std.floor([8, 12, 16, 22, 32][i] * might + 0.5),
    critRateBase: critRate + 0.03 * i + 0.0001,  // the menus cut it down to thousandths, and must not lose one
    critRateAddWithLevel: 0.005,
  }
  for i in std.range(0, 4)
];
local skill(name, cd, description) = { name: name, cd: cd, description: description };
local passive(name, type, baseNum, addNumWithLevel, description) =
  { name: name, type: type, baseNum: baseNum, addNumWithLevel: addNumWithLevel, description: description };
local buffs(hp, attack, critical, defense) = [
  { type: 'MaxHp', numBase: 5 * hp, numAddWithLevel: hp },
  { type: 'Attack', numBase: 4 * attack, numAddWithLevel: attack },
  { type: 'Critical', numBase: 2 * critical, numAddWithLevel: critical },
  { type: 'Defense', numBase: 2 * defense, numAddWithLevel: defense },
];

{
  heroes: [
    {
      name: '沧澜',
      title: '踏浪双刃',
      maxHpBase: 1000,
      maxHpAddWithLevel: 60,
      weapons: weaponLine(['青锋双剑', '流云双刀', '鲨鳍刃', '碎浪', '沧海月'], might=1, critRate=0.1),
      skills: [
        skill('回澜斩', 6, '旋身连斩，绞碎身边的敌人'),
        skill('踏浪突', 8, '贴地疾冲，贯穿沿途的敌人'),
        skill('霜华十字', 12, '斩出十字寒光，击飞前方的敌人'),
        skill('沧海怒涛', 25, '唤起怒涛席卷两侧，8秒内移速翻倍'),
      ],
    },
    {
      name: '赤霄',
      title: '焚天重剑',
      maxHpBase: 1250,
      maxHpAddWithLevel: 72,
      weapons: weaponLine(['百炼阔剑', '九环斩刀', '炎纹巨剑', '熔岩之牙', '凤翼天火'], might=1.1, critRate=0.08),
      skills: [
        skill('裂地斩', 7, '跃起重劈，熔岩向前破土而出'),
        skill('焚天波', 9, '撩出一道烈焰，贯穿前方的敌人'),
        skill('烈焰轮', 12, '挥剑化作火轮，灼烧身边的敌人'),
        skill('赤霄天陨', 25, '天降火剑，10秒内武器攻击提升五成'),
      ],
    },
    {
      name: '玄霆',
      title: '御雷长刃',
      maxHpBase: 1150,
      maxHpAddWithLevel: 66,
      weapons: weaponLine(['玄铁长刀', '偃月', '双月戟', '惊雷', '囚星'], might=1.2, critRate=0.12),
      skills: [
        skill('奔雷刺', 6, '刺出一道电光，贯穿整条战线'),
        skill('引雷涡', 10, '放出雷涡，吸引并持续电击敌人'),
        skill('落雷诀', 12, '引天雷接连劈向前方'),
        skill('九霄雷狱', 25, '雷暴笼罩四周，12秒内出招快至三倍'),
      ],
    },
  ],

  pets: [
    {
      name: '火绒狐',
      skill: skill('狐火连珠', 20, '向前方连射狐火'),
      passive: passive('暖绒', 'RecoverHp', 3, 0.5, '每秒恢复生命'),
      buffs: buffs(hp=10, attack=2, critical=0.001, defense=1),
    },
    {
      name: '岩甲龟',
      skill: skill('地动山摇', 22, '唤起石笋，顶飞两侧的敌人'),
      passive: passive('岩甲', 'HurtMultiple', 0.9, -0.005, '减少受到的伤害'),
      buffs: buffs(hp=24, attack=1.5, critical=0.001, defense=3),
    },
    {
      name: '追风雀',
      skill: skill('追风卷', 16, '卷起旋风，一路向前绞杀'),
      passive: passive('衔金', 'CoinAttach', 1, 0.1, '拾取金币时，本局的金币记录增加'),
      buffs: buffs(hp=16, attack=3.5, critical=0.002, defense=1),
    },
    {
      name: '电光貂',
      skill: skill('万钧雷', 20, '降下成片落雷，轰击四周'),
      passive: passive('锐目', 'CritDamageMultiple', 1.8, 0.02, '提高暴击伤害'),
      buffs: buffs(hp=16, attack=4, critical=0.003, defense=1),
    },
    {
      name: '碧波鲤',
      skill: skill('碧波潮', 24, '掀起浪潮，并为主人恢复生命'),
      passive: passive('跃龙门', 'Revive', 1, 0, '每局可免费复活一次'),
      buffs: buffs(hp=22, attack=4, critical=0.001, defense=2),
    },
  ],
}

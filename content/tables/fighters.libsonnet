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
        skill('回澜斩', 6, '旋身六连斩，每斩以65%武器攻击绞碎两侧的敌人'),
        skill('踏浪突', 8, '踏浪前突，以450%武器攻击挑飞身前的敌人'),
        skill('霜华十字', 12, '斩出十字寒光飞向前方，以650%武器攻击贯穿并击飞敌人'),
        skill('沧海怒涛', 25, '怒涛向前后席卷（900%武器攻击），两侧六道水柱冲天（各400%）；战斗中8秒内移速翻倍，无尽模式除外'),
      ],
    },
    {
      name: '赤霄',
      title: '焚天重剑',
      maxHpBase: 1250,
      maxHpAddWithLevel: 72,
      weapons: weaponLine(['百炼阔剑', '九环斩刀', '炎纹巨剑', '熔岩之牙', '凤翼天火'], might=1.1, critRate=0.08),
      skills: [
        skill('裂地斩', 7, '重劈震伤身边的敌人（180%武器攻击），熔岩再向前四次破土而出（各280%）'),
        skill('焚天波', 9, '撩出一道烈焰向前飞出，以520%武器攻击贯穿并挑飞敌人'),
        skill('烈焰轮', 12, '化作火轮，每0.13秒灼烧身边的敌人（80%武器攻击），收势时烈焰爆开（160%）'),
        skill('赤霄天陨', 25, '天陨砸落（700%武器攻击），两侧六柄火剑随之落下（各600%）；战斗中10秒内武器攻击提升五成'),
      ],
    },
    {
      name: '玄霆',
      title: '御雷长刃',
      maxHpBase: 1150,
      maxHpAddWithLevel: 66,
      weapons: weaponLine(['玄铁长刀', '偃月', '双月戟', '惊雷', '囚星'], might=1.2, critRate=0.12),
      skills: [
        skill('奔雷刺', 6, '刺出一道11米长的电光，以400%武器攻击贯穿前方的敌人'),
        skill('引雷涡', 10, '在身前放出雷涡，2.6秒内吸住敌人，每0.5秒电击一次（90%武器攻击）'),
        skill('落雷诀', 12, '引四道天雷接连劈向前方，每道450%武器攻击'),
        skill('九霄雷狱', 25, '雷暴笼罩四周2.6秒，每0.5秒电击一次（230%武器攻击）；战斗中12秒内普攻快至三倍'),
      ],
    },
  ],

  pets: [
    {
      name: '火绒狐',
      skill: skill('狐火连珠', 20, '向前连射八枚狐火，每枚55点伤害，随等级提升'),
      passive: passive('暖绒', 'RecoverHp', 3, 0.5, '每秒恢复3点生命，每升两级多1点'),
      buffs: buffs(hp=10, attack=2, critical=0.001, defense=1),
    },
    {
      name: '岩甲龟',
      skill: skill('地动山摇', 22, '两侧各唤起四根石笋，每根340点伤害并顶飞敌人，随等级提升'),
      passive: passive('岩甲', 'HurtMultiple', 0.9, -0.005, '受到的伤害减少10%，每级再减0.5%'),
      buffs: buffs(hp=24, attack=1.5, critical=0.001, defense=3),
    },
    {
      name: '追风雀',
      skill: skill('追风卷', 16, '接连卷出三道旋风，每道150点伤害，随等级提升'),
      passive: passive('衔金', 'CoinAttach', 1, 0.1, '每拾一次金币，本局金币记录多1，满级多2'),
      buffs: buffs(hp=16, attack=3.5, critical=0.002, defense=1),
    },
    {
      name: '电光貂',
      skill: skill('万钧雷', 20, '前后降下十道落雷，每道260点伤害，随等级提升'),
      passive: passive('锐目', 'CritDamageMultiple', 1.8, 0.02, '暴击伤害由150%升到180%，每级再加2%'),
      buffs: buffs(hp=16, attack=4, critical=0.003, defense=1),
    },
    {
      name: '碧波鲤',
      skill: skill('碧波潮', 24, '掀起浪潮，造成480点伤害，并为主人恢复20%生命，随等级提升'),
      passive: passive('跃龙门', 'Revive', 1, 0, '每局可免费复活一次'),
      buffs: buffs(hp=22, attack=4, critical=0.001, defense=2),
    },
  ],
}

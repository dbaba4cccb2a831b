// The strength of every enemy: one curve over the five enemy levels, and each kind's factors on it.

// A grunt's.
local hpByLevel = [260, 620, 1050, 1600, 2300];
local attackBase = 40;
local attackAddWithLevel = 40;
local coinsAddedByLevel = [0, 0, 1, 1, 2];

local whole(number) = std.floor(number + 0.5);

// `hits` in place of `hp` is the same number at every level: outside a fight each blow takes only one point.
local kind(name, attack, coins, hp=0, hits=0, diamonds=0) = {
  name: name,
  // One blow, `share` times as strong as its plain one.
  power(share=1):: {
    attackBase: whole(attackBase * attack * share),
    attackAddWithLevel: whole(attackAddWithLevel * attack * share),
  },
  attackByLevel:: [whole((attackBase + attackAddWithLevel * level) * attack) for level in std.range(0, 4)],
  levels: [
    {
      maxHp: hits + whole(hpByLevel[level] * hp),
      attack: $.attackByLevel[level],
      coinNum: coins + coinsAddedByLevel[level],
      diamondNum: diamonds,
    }
    for level in std.range(0, 4)
  ],
};

{
  // In the arenas.
  grunt: kind('烬兵', hp=1, attack=1, coins=2),
  archer: kind('烬弓手', hp=0.7, attack=0.9, coins=2),
  hound: kind('烬犬', hp=0.7, attack=0.8, coins=2),
  shield: kind('铁壁卫', hp=1.2, attack=1, coins=4),
  bomber: kind('掷雷鬼', hp=0.9, attack=1.3, coins=3),
  spider: kind('布雷蛛', hp=1.1, attack=1, coins=3),
  mage: kind('焚咒师', hp=0.9, attack=1.3, coins=4),
  assassin: kind('影刃', hp=0.9, attack=1.4, coins=4),
  brute: kind('碎岩力士', hp=3.2, attack=1.8, coins=7, diamonds=1),
  turret: kind('连珠炮台', hp=1.6, attack=0.8, coins=4),

  // On the run. Most fall to one or two blows, as there is no time for more.
  raider: kind('突袭兵', hp=0.22, attack=0.8, coins=1),
  roller: kind('刺轮', hp=0.12, attack=1, coins=1),
  gunner: kind('火铳手', hp=0.22, attack=0.8, coins=2),
  bat: kind('烬蝠', hp=0.1, attack=0.6, coins=1),
  wasp: kind('火蜂', hp=0.2, attack=0.8, coins=2),
  drone: kind('巡天眼', hp=0.4, attack=0.7, coins=3),
  bombardier: kind('投弹飞艇', hp=0.3, attack=1, coins=3),
  diver: kind('掠隼', hp=0.1, attack=1, coins=1),
  dart: kind('火鸦箭', hits=1, attack=0.8, coins=0),
  lantern: kind('聚宝灯', hits=1, attack=0, coins=8),

  // Along the way.
  crab: kind('铁钳蟹', hits=1, attack=0.8, coins=2),
  snapper: kind('噬人花', hits=1, attack=1, coins=2),
  urchin: kind('浮空刺', hits=1, attack=1, coins=2),

  // Bosses.
  captain: kind('铁锚船长', hp=34, attack=2, coins=24, diamonds=3),
  mantis: kind('青镰螳王', hp=26, attack=1.6, coins=28),
  serpent: kind('蚀沙巨蟒', hp=20, attack=1.3, coins=30),
  yeti: kind('霜牙山魈', hp=30, attack=2, coins=34, diamonds=5),
  colossus: kind('熔炉巨像', hp=28, attack=2, coins=38),
  dragon: kind('烛阴', hp=42, attack=1.6, coins=40),
  gunship: kind('黑帆战舰', hp=12, attack=1.5, coins=24),
  roc: kind('雷翼大鹏', hp=12, attack=1.5, coins=24),
}

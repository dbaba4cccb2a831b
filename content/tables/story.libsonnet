// What is said in the chapters, the first time through, and the tips of the loading screen.
// At the start and the end the guide 小萤 and the hero take turns, the guide first. Before a boss fight the boss speaks,
// then the guide, then the hero. A line holds 44 characters.
{
  // Five chapters to a place, each place's lines in a file of its own.
  local places = ['harbour', 'bamboo', 'desert', 'ice', 'foundry', 'sky'],
  local lines = {
    harbour: import 'story/harbour.libsonnet',
    bamboo: import 'story/bamboo.libsonnet',
    desert: import 'story/desert.libsonnet',
    ice: import 'story/ice.libsonnet',
    foundry: import 'story/foundry.libsonnet',
    sky: import 'story/sky.libsonnet',
  },
  local chaptersPerPlace = 5,
  local padded(list) = list + std.makeArray(chaptersPerPlace - std.length(list), function(_) {}),
  dialogues: std.flattenArrays([padded(lines[place]) for place in places]),

  tips: [
    '在空中再按一次跳跃，可以二段跳。',
    '贴住墙壁时跳跃，就能在两面墙之间蹬墙而上。',
    '敌人出手前都有预兆，看准了再躲。',
    '释放技能时不会受到伤害，危急时可以用它脱身。',
    '打不过的时候，先去强化英雄和武器。',
    '通关时剩余的生命不少于四分之三，才能拿到三颗星。',
    '首领关卡的宝箱里有钻石、羽毛和宠物口粮。',
    '护盾能在8秒内挡住所有伤害。',
    '磁铁在10秒内把身边的金币都吸过来。',
    '金币转换器在10秒内把身边的银币都变成金币。',
    '炸弹能消灭附近所有的敌人，连陷阱也一并炸掉。',
    '跟着金币跑，它们总是指向安全的路。',
    '翅膀和宠物都能提高生命、攻击、暴击与防御。',
    '无尽模式的成绩越好，下一局起步的波数越高。',
  ],
}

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
    '打不过的时候，先去强化武器。',
    '通关时剩余的生命越多，得到的星星越多。',
    '首领关卡的宝箱里有钻石、羽毛和宠物口粮。',
    '护盾可以在一段时间内挡住所有伤害。',
    '磁铁会把附近的金币吸到身边。',
    '跟着金币跑，它们总是指向安全的路。',
    '翅膀和宠物都能提高生命与攻击。',
  ],
}

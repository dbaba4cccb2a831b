// ChapterMgr's table: thirty main chapters, five to a place and the fifth a boss's, then ten coin chapters.
local mainChapters = [
  // level, enemy level, recommended power
  ['Harbour1', 0, 600],
  ['Harbour2', 0, 650],
  ['Harbour3', 0, 700],
  ['Harbour3', 0, 800],
  ['Harbour5', 0, 900],

  ['Harbour3', 1, 1000],
  ['Harbour3', 1, 1080],
  ['Harbour3', 1, 1160],
  ['Harbour3', 1, 1240],
  ['Bamboo5', 1, 1350],

  ['Harbour3', 2, 1450],
  ['Harbour3', 2, 1530],
  ['Harbour3', 2, 1610],
  ['Harbour3', 2, 1690],
  ['Desert5', 2, 1800],

  ['Harbour3', 3, 1900],
  ['Harbour3', 3, 1980],
  ['Harbour3', 3, 2060],
  ['Harbour3', 3, 2140],
  ['Ice5', 3, 2250],

  ['Harbour3', 3, 2320],
  ['Harbour3', 3, 2390],
  ['Harbour3', 4, 2480],
  ['Harbour3', 4, 2560],
  ['Foundry5', 4, 2680],

  ['Harbour3', 4, 2760],
  ['Harbour3', 4, 2840],
  ['Harbour3', 4, 2920],
  ['Harbour3', 4, 3000],
  ['Sky5', 4, 3150],
];

local coinChapters = [
  // level, enemy level
  ['Vault1', 0],
  ['Vault1', 0],
  ['Vault1', 1],
  ['Vault1', 1],
  ['Vault1', 2],
  ['Vault1', 2],
  ['Vault1', 3],
  ['Vault1', 3],
  ['Vault1', 4],
  ['Vault1', 4],
];

local chaptersPerPlace = 5;

// The percentage of hp to keep for three stars, two and one.
local stars = { missionWithHpMultiples: [75, 40, 0] };

// The chest that the boss of the `nth` place leaves, and what it costs to open it again.
local bossChest(nth) = {
  local gain(thing, least) = { thingType: thing, minNum: least, maxNum: std.floor(least * 1.25) },
  isBoss: true,
  needCoin: 500 * nth,
  sweepDiamond: 20 + 20 * nth,
  winGains: [gain('Coin', 1500 * nth), gain('Diamond', 16 + 14 * nth), gain('PetFood', 12 * nth), gain('Feather', 12 * nth)],
};

std.mapWithIndex(
  function(i, row)
    stars { sceneName: row[0], enemyLevelI: row[1], needPowerNum: row[2] }
    + if (i + 1) % chaptersPerPlace == 0 then bossChest((i + 1) / chaptersPerPlace) else {},
  mainChapters
) + [stars { sceneName: row[0], enemyLevelI: row[1] } for row in coinChapters]

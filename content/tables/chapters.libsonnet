// ChapterMgr's table: thirty main chapters, five to a place and the fifth a boss's, then ten coin chapters.
local mainChapters = [
  // level, enemy level, recommended power
  ['Harbour1', 0, 600],
  ['Harbour2', 0, 650],
  ['Harbour3', 0, 700],
  ['Harbour4', 0, 800],
  ['Harbour5', 0, 900],

  ['Bamboo1', 1, 1000],
  ['Bamboo2', 1, 1080],
  ['Bamboo3', 1, 1160],
  ['Bamboo4', 1, 1240],
  ['Bamboo5', 1, 1350],

  ['Desert1', 2, 1450],
  ['Desert2', 2, 1530],
  ['Desert3', 2, 1610],
  ['Desert4', 2, 1690],
  ['Desert5', 2, 1800],

  ['Ice1', 3, 1900],
  ['Ice2', 3, 1980],
  ['Ice3', 3, 2060],
  ['Ice4', 3, 2140],
  ['Ice5', 3, 2250],

  ['Foundry1', 3, 2320],
  ['Foundry2', 3, 2390],
  ['Foundry3', 4, 2480],
  ['Foundry4', 4, 2560],
  ['Foundry5', 4, 2680],

  ['Sky1', 4, 2760],
  ['Sky2', 4, 2840],
  ['Sky3', 4, 2920],
  ['Sky4', 4, 3000],
  ['Sky5', 4, 3150],
];

local coinChapters = [
  // level, enemy level
  ['Vault1', 0],
  ['Vault2', 0],
  ['Vault3', 1],
  ['Vault4', 1],
  ['Vault5', 2],
  ['Vault6', 2],
  ['Vault7', 3],
  ['Vault8', 3],
  ['Vault9', 4],
  ['Vault10', 4],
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

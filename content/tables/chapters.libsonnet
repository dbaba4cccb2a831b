// ChapterMgr's table: thirty main chapters, five to a place and the fifth a boss's, then ten coin chapters.
local mainChapters = [
  // level, enemy level, recommended power
  ['Harbour1', 0, 600],
  ['Harbour2', 0, 680],
  ['Harbour3', 0, 740],
  ['Harbour4', 0, 800],
  ['Harbour5', 0, 950],

  ['Bamboo1', 1, 1000],
  ['Bamboo2', 1, 1050],
  ['Bamboo3', 1, 1100],
  ['Bamboo4', 1, 1150],
  ['Bamboo5', 1, 1250],

  ['Desert1', 2, 1300],
  ['Desert2', 2, 1380],
  ['Desert3', 2, 1450],
  ['Desert4', 2, 1520],
  ['Desert5', 2, 1700],

  ['Ice1', 3, 1720],
  ['Ice2', 3, 1780],
  ['Ice3', 3, 1840],
  ['Ice4', 3, 1900],
  ['Ice5', 3, 2000],

  ['Foundry1', 3, 2030],
  ['Foundry2', 3, 2080],
  ['Foundry3', 4, 2130],
  ['Foundry4', 4, 2180],
  ['Foundry5', 4, 2300],

  ['Sky1', 4, 2350],
  ['Sky2', 4, 2420],
  ['Sky3', 4, 2500],
  ['Sky4', 4, 2580],
  ['Sky5', 4, 2750],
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
local stars = { missionWithHpMultiples: [90, 50, 0] };

// The chest that the boss of the `nth` place leaves, and what it costs to open it again.
local bossChest(nth) = {
  local gain(thing, least) = { thingType: thing, minNum: least, maxNum: std.floor(least * 1.25) },
  isBoss: true,
  needCoin: 500 * nth,
  sweepDiamond: 20 + 20 * nth,
  winGains: [gain('Coin', 2200 * nth), gain('Diamond', 16 + 14 * nth), gain('PetFood', 12 * nth), gain('Feather', 12 * nth)],
};

std.mapWithIndex(
  function(i, row)
    stars { sceneName: row[0], enemyLevelI: row[1], needPowerNum: row[2] }
    + if (i + 1) % chaptersPerPlace == 0 then bossChest((i + 1) / chaptersPerPlace) else {},
  mainChapters
) + [stars { sceneName: row[0], enemyLevelI: row[1] } for row in coinChapters]

// What heroes, weapons, wings and pets gain and cost as they grow. Their battle values are in fighters.libsonnet.
// The store's largest packs cover 400 diamonds and 50000 coins, so no single step may cost more.
local wingModels = import 'kit/figures/wings.libsonnet';

local heroes = std.range(0, 2);
local weapons = std.range(0, 4);

local buff(type, base, perLevel) = { type: type, numBase: base, numAddWithLevel: perLevel };

// A wing that is not owned counts with its base values, so those are 0.
local wings = [
  { hp: 30, attack: 3, critical: 0.001, defense: 2 },
  { hp: 40, attack: 5, critical: 0.002, defense: 3 },
  { hp: 60, attack: 5, critical: 0.002, defense: 4 },
  { hp: 50, attack: 9, critical: 0.003, defense: 4 },
  { hp: 80, attack: 8, critical: 0.003, defense: 6 },
];

{
  PlayerProperty: [{
    maxDefenseBase: [20, 30, 25][heroI],
    DefenseAddWithLevel: [4, 5, 4][heroI],
    maxSkillHurtBase: [100, 120, 140][heroI],
    SkillHurtAddWithLevel: [6, 7, 8][heroI],
    WeaponProperty: [{ arpBase: 10 + 30 * weaponI + 5 * heroI, arpAddWithLevel: 5 } for weaponI in weapons],
    powerCoeffi: [1, 1.01, 1.02][heroI],
    RoleMaxlevel: 50,
  } for heroI in heroes],

  // The last levels are paid in diamonds.
  heroUpCost: [
    { CoinBase: 60, CoinAddWithLevel: 32, DiamondBase: 10, DiamondAddWithLevel: 2, CoinBecomeDiamondLevel: 40 }
    for _ in heroes
  ],

  weaponUpCost: [{
    Cost: [
      { CoinBase: 150, CoinAddWithLevel: 75, advanceNeedJewel: 20, oneKeyAdvanceNeedJewel: 40 },
      { CoinBase: 600, CoinAddWithLevel: 150, advanceNeedJewel: 40, oneKeyAdvanceNeedJewel: 90 },
      { CoinBase: 1300, CoinAddWithLevel: 250, advanceNeedJewel: 60, oneKeyAdvanceNeedJewel: 160 },
      { CoinBase: 2400, CoinAddWithLevel: 400, advanceNeedJewel: 90, oneKeyAdvanceNeedJewel: 260 },
      { CoinBase: 4000, CoinAddWithLevel: 600, advanceNeedJewel: 120, oneKeyAdvanceNeedJewel: 320 },
    ],
  } for _ in heroes],

  normalWings: std.mapWithIndex(function(wingI, wing) {
    _stages: [{
      wingWithPlayers: ['@wings/' + wingModels.nameFor(wingI, heroI) for heroI in heroes],
      maxLevel: 10,
      _buffs: [
        buff('MaxHp', 0, wing.hp),
        buff('Attack', 0, wing.attack),
        buff('Critical', 0, wing.critical),
        buff('Defense', 0, wing.defense),
      ],
    }],
  }, wings),

  wingUpCost: [{
    wingStageCost: [{
      CoinBase: 200 + 100 * wingI,
      CoinAddWithLevel: 150 + 50 * wingI,
      WingDebsCost: 2 + wingI,
      WingDebsAddWithLevel: 2,
      diamondBase: 8 + 2 * wingI,
      diamondAddWithLevel: 4 + wingI,
    }],
  } for wingI in std.range(0, std.length(wings) - 1)],

  upPetCost: [{
    coinBase: 200 + 100 * petI,
    coinAddWithLevel: 150 + 50 * petI,
    petFoodBase: 4 + petI,
    diamondBase: 10 + 2 * petI,
    costCliff: 1.25,
    maxLevel: 10,
  } for petI in std.range(0, 4)],
}

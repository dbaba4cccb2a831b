// The first scene: the managers, the pools and every screen. All of it outlives the level loads.
local fighterPools = import 'kit/battle/pooled.libsonnet';
local enemyPool = import 'kit/enemies/pooled.libsonnet';
local wings = import 'kit/figures/wings.libsonnet';
local services = import 'kit/services.libsonnet';
local ui = import 'kit/ui.libsonnet';
local chapters = import 'tables/chapters.libsonnet';
local download = import 'tables/download.libsonnet';
local fighters = import 'tables/fighters.libsonnet';
local story = import 'tables/story.libsonnet';
local upgrades = import 'tables/upgrades.libsonnet';

// A file of screens/, and the fields of UiMgr that refer to objects in it.
local screen(file, fields={}) = { object: { include: 'screens/' + file }, fields: fields };
// Fields whose objects have the same names, but for a capital.
local namedAlike(fields) = { [field]: '/' + std.asciiUpper(field[0]) + field[1:] for field in fields };

local pool(name, targets) = { name: name, components: [{ class: 'Pool', preSpawnDelaytime: 0.5, targets: targets }] };
local damageNumbers = ui.screen('UiPool', pool('UiPool', fighterPools.ui).components) { active: true };

// From the back to the front.
local screens = [
  { object: damageNumbers, fields: {} },

  // The battle.
  screen('hud', { gamePanel: '/Hud' }),

  // Its results.
  screen('death', { DeadPanelTF: '/Death' }),
  screen('victory', { GameWinPanelTF: '/Victory', winPanel: '/Victory' }),

  // The title, the heroes and the maps.
  screen('title', { startPanel: '/Title' }),
  screen('hero_select', { selectRolePanel: '/HeroSelect' }),
  screen('chapter_map', { capterPanel: '/ChapterMap' }),
  screen('coin_map', { vipCoinChapterPanel: '/CoinMap' }),
  screen('endless', { attackEndlessPanelObj: '/EndlessScreen' }),
  screen('be_stronger', { beStrongPanel: '/BeStronger' }),

  // Upgrades, wings and pets.
  screen('wings', { wingUpPanel: '/WingScreen' }),
  screen('hero_upgrade', { roleUpgrade: '/HeroUpgrade' }),
  screen('weapon_upgrade', { WeaponUpPanelTF: '/WeaponUpgrade' }),
  screen('wing_upgrade', { wingUpgrade: '/WingUpgrade' }),
  screen('pets', { PetPanelTF: '/PetScreen' }),

  // The tutorial.
  screen('tutorial', { teachPanel: '/Tutorial' }),

  // The store and its offers.
  screen('store/vip', { giftPanel: '/Vip' }),
  screen('store/hero2_shop', { player2ShopPanel: '/Hero2Shop' }),
  screen('store/shop', { shopPanel: '/Shop' }),
  screen('store/offers', namedAlike(['greenBag', 'saleBag', 'heroBag', 'oneVipPanel', 'petPackPanel', 'player1PackPanel', 'player2PackPanel'])),
  screen('store/goods', { skill4BuyItemPanel: '/Skill4BuyItem', recommdItemPanel: '/RecommdItem' } + namedAlike([
    'wingBuyBag',
    'playerBuyBag',
    'petsBuyBag',
    'superAwakeBuyBag',
    'awakeSkillBuyBag',
    'treasureBuyBag',
  ])),
  screen('store/double_gift', { doubleGiftBoxUI: '/DoubleGift' }),
  screen('store/revive_gift'),
  screen('store/second_sure', { secondSurePanel: '/SecondSure' }),

  // Notices of the services.
  screen('age', { agePanel: '/AgePanel' }),

  // Popups that any screen may open.
  screen('payment_wait'),
  screen('upgrade_success', { upSuccessPanel: '/UpgradeSuccess' }),
  screen('confirm', { tipMessage: '/TipMessage' }),
  screen('rewards', { achievePanel: '/Rewards' }),
  screen('tip', { tipPanel: '/Tip' }),

  // Over everything.
  screen('loading', { loadPanel: '/Loading' }),
];

local data = {
  class: 'Data',
  bgAS: 'Music',
  effectAS: 'Effects',
  speakAS: 'Voice',
  uiPool: '/UiPool',
  normalWings: upgrades.normalWings,
  cameraMgr: '@cameras/follow',

  // Heroes, pets and pickups.
  players: ['@heroes/hero' + i for i in std.range(0, std.length(fighters.heroes) - 1)],
  pets: ['@pets/pet' + i for i in std.range(0, std.length(fighters.pets) - 1)],
  silverCoinObj: '@pickups/silverCoin',
  goldCoinObj: '@pickups/goldCoin',
  diamondObj: '@pickups/diamond',
  uiHurtNumObj: '@numbers/hurt',
  uiCritHurtNumObj: '@numbers/crit',

  // The endless ranking and the offers.
  attackEndlessRank: '/EndlessScreen/Ranking',

  // The store channel and the content download.
  channelType: 'General',
  updateGame: '/UpdateGame',
  minNeedUpdateChapterI: download.firstChapterI,
  willUpdateVersion: download.version,
  UpdateAddress: download.address,
};

local uiMgr = {
  class: 'UiMgr',
  UICamera: 'UICamera',
  PlayerProperty: upgrades.PlayerProperty,
  weaponUpCost: upgrades.weaponUpCost,
  wingUpCost: upgrades.wingUpCost,
  upPetCost: upgrades.upPetCost,
  petSkills: [pet.skill.name + '：' + pet.skill.description + '\n' + pet.passive.name + '：' + pet.passive.description for pet in fighters.pets],
  PlayerDialogues: story.dialogues,

  // Models for the menus.
  RolesPre: ['@display/hero' + heroI for heroI in std.range(0, 2)],
  WeaponsPre: [{ Weapons: ['@display/weapon%d_%d' % [heroI, i] for i in std.range(0, 4)] } for heroI in std.range(0, 2)],
  WingsPre: ['@display/%sWing' % name for name in wings.names],
  petPrefs: ['@display/pet' + petI for petI in std.range(0, 4)],

  YellowNumSprites: ui.digitSprites('yellow'),
  RedNumSprites: ui.digitSprites('red'),
  WhiteNumSprites: ui.digitSprites('white'),
  GreenNumSprites: ui.digitSprites('green'),

  uiBgAudioClip: 'music/menu',
  gameBgAudioClip: 'music/battle',
  uiBtnAudioClip: ['ui/click', 'ui/select', 'ui/confirm'],
  uiBackBtnAudioClip: 'ui/back',
  upGradeAudioClip: 'ui/upgrade',
  gameWinAudioClip: 'ui/win',
  petAudioClip: ['pet/fox', 'pet/tortoise', 'pet/sparrow', 'pet/marten', 'pet/carp'],
};

local speaker(name, fields={}) = { name: name, components: [{ class: 'AudioSource' } + fields] };

[
  // First, since everything else reads the game state as it is created.
  {
    name: 'Game',
    components: [
      data,
      { class: 'TimeMgr' },
      { class: 'DeadGiftBoxDataManager', deadGiftBoxUI: '/ReviveGift' },
      { class: 'ChapterMgr', mainChapters: chapters, attackEndlessPrefab: '@endless/spawner', pureAttackSceneData: '.' },
      { class: 'PureAttackSceneData', scenes: [{ prefab: '@stages/stage' + i } for i in std.range(0, 7)] },
    ],
    children: [
      speaker('Music', { clip: uiMgr.uiBgAudioClip, loop: true, playOnEnable: true }),
      speaker('Effects'),
      speaker('Voice'),
    ],
  },
  pool('ObjectPool', fighterPools.world + enemyPool),

  {
    name: 'UiMgr',
    components: [
      std.foldl(function(all, entry) all + entry.fields, screens, uiMgr),
      { class: 'QZ.UIDepth.UIDepthMgr' },
    ],
    children: [
      { name: 'UICamera', components: [{ class: 'Camera', orthographic: true, orthographicSize: 270, cullingMask: [] }] },
    ] + [entry.object for entry in screens],
  },
] + services

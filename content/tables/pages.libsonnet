// The screens whose showings are counted. Each carries its entry as a component: `components: [pages.title, ...]`.
local page(id, name) = { class: 'LogPage', pageId: id, CN_Name: name };

{
  title: page(1, '开始界面'),
  heroSelect: page(2, '选人界面'),
  weaponUpgrade: page(3, '武器强化界面'),
  wings: page(4, '翅膀选择界面'),
  chapters: page(5, '选关界面'),
  pause: page(6, '暂停界面'),
  death: page(7, '死亡界面'),
  battle: page(8, '战斗界面'),
  pets: page(9, '宠物界面'),
  vip: page(10, 'VIP特权界面'),
  shop: page(11, '商城界面'),
  hero1Pack: page(12, '赤霄礼包界面'),
  victory: page(13, '胜利界面'),
  hero2Pack: page(15, '玄霆礼包界面'),
  hero2Shop: page(16, '玄霆商城界面'),
  petPack: page(17, '宠物礼包界面'),
  heroUpgrade: page(18, '角色升级界面'),
  wingUpgrade: page(19, '翅膀升级界面'),
  coinChapters: page(20, '金币关卡界面'),
  endless: page(21, '无尽模式界面'),
}

// What is said in the chapters, the first time through, and the tips of the loading screen.
// At the start and the end the guide 小萤 and the hero take turns, the guide first. Before a boss fight the boss speaks,
// then the guide, then the hero. A line holds 44 characters.
{
  dialogues: [
    {
      start: ['天上的烬火熄了，港口的机关全都发了狂！', '退后，小萤。这里交给我。'],
      end: ['它们身上有烬火的碎片……是有人故意的。', '那就顺着碎片，一路找过去。'],
    },
    {
      start: ['货栈被堵死了，里面的家伙可不少。', '正好，试试我的新招。'],
      end: ['碎片在发烫，它认得你！', '我背上的旧伤，也在发烫。'],
    },
    {
      start: ['这条碧波鲤一直跟着我们，它也想帮忙。', '那就一起上，跟紧了！'],
      end: ['碎片都被运上了铁锚船长的船。', '趁他还没起锚，追！'],
    },
  ],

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

// What the guide, the hero and the boss say in the harbour's chapters, by chapter; a chapter left out says nothing.
[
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
]

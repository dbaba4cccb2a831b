// The second confirmation. Its texts read as one sentence: "金币不足，是否确认花费 10 元 / 购买 50000".
local ui = import 'kit/ui.libsonnet';

ui.dialog('SecondSure', '提示', [520, 270], ui.call('SecondSure::OnBack'), [{
  class: 'SecondSure',
  Gold: 'Gold',
  Diamond: 'Diamond',
  ConstText: 'Question',
  payNum: 'Price',
  GainText: 'Gain',
  SureText: 'Sure/Label',
}], [
  ui.column('Words', [
    ui.row('Cost', [
      ui.label('Question', '', 22),
      // The unit hangs on the number, and goes with it when there is no price.
      ui.heading('Price', '', 30) { children: [ui.label('Unit', '元', 22) { anchor: 'right', align: 'Left', at: [4, 0], size: [30, 33] }] },
    ], 2),
    ui.row('Goods', [ui.label('Gain', '', 22), ui.icon('Gold', 'icons/coin', 34), ui.icon('Diamond', 'icons/diamond', 34)], 6),
  ], 8) { at: [0, 26] },
  ui.quiet('Cancel', '取消', ui.call('SecondSure::OnBack')) { at: [-100, -82] },
  ui.primary('Sure', '购买', ui.call('SecondSure::OnSure')) { at: [92, -82], key: 'Return' },
])

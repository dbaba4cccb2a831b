// The band that says what a purchase waits for, and the payment's other notices. The code writes both lines, and it
// stops no touch, so that what stands under it stays in reach.
local ui = import 'kit/ui.libsonnet';

{
  band(name, isShared=false):: ui.panel(name, [480, 140], [
    ui.image('Ring', 'ui/ring', [76, 76], [ui.icon('Goods', 'icons/shop', 40)]) {
      anchor: 'left',
      at: [60, 0],
      color: ui.paleGold,
      components+: [ui.pulse(1.1, 0.5)],
    },
    ui.heading('Title', '', 25) { align: 'Left', anchor: 'left', at: [120, 34], size: [330, 34] },
    ui.paragraph('Line', '', [334, 60], 17) { align: 'TopLeft', anchor: 'left', at: [122, -20], color: ui.paleGold },
  ]) {
    active: false,
    image+: { blocksTouches: false },
    components+: [{ class: 'PaymentWaitView', title: 'Title', line: 'Line', isShared: isShared }],
  },
}

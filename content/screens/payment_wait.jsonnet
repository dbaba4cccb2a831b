// Over every screen: what a purchase waits for when the screen that asked has no band of its own, or has closed. It
// lies just under the pages' top bar, clear of their titles and wallets, and stops no touch.
local ui = import 'kit/ui.libsonnet';

ui.overlay('PaymentWait', [
  ui.band('Band', [440, 54], [
    ui.paragraph('Line', '', [400, 46], 15) { color: ui.paleGold, style+: { lineSpacing: 1.2 } },
  ]) {
    anchor: 'top',
    at: [0, -94],
    components+: [{ class: 'PaymentWaitView', line: 'Line', isShared: true }],
  },
])

// Over every screen that is not a page: what a purchase waits for when the screen that asked has no band of its own,
// or has closed, or lies under another. It stops no touch.
local ui = import 'kit/ui.libsonnet';

ui.overlay('PaymentWait', [ui.waitBand('Band', 300, { isShared: true })])

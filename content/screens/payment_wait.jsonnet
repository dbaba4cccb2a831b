// Over every screen that is not a page: what a purchase waits for when the screen that asked has no band of its own,
// or has closed, or lies under another. It stops no touch. It stands along the top, above the top of any dialog, or
// where the screen in front keeps its own things there, just under them.
local ui = import 'kit/ui.libsonnet';

ui.overlay('PaymentWait', [ui.waitBand('Band', 300, { isShared: true, heights: [23, 104] })])

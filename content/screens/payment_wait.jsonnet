// Over every screen: what a purchase waits for when the screen that asked has no band of its own, or has closed.
local paymentWait = import 'kit/payment_wait.libsonnet';
local ui = import 'kit/ui.libsonnet';

ui.overlay('PaymentWait', [
  paymentWait.band('Band', isShared=true) { anchor: 'top', at: [0, -112] },
])

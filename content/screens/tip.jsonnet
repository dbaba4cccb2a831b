// The one-line notice.
local ui = import 'kit/ui.libsonnet';

local close = ui.call('TipPanel::closeTip');

ui.dialog('Tip', '提示', [460, 220], close, components=[{ class: 'TipPanel', tipText: 'Message' }], children=[
  ui.paragraph('Message', '', [396, 80], 20) { at: [0, 20] },
  ui.primary('Ok', '知道了', close) { anchor: 'bottom', at: [0, 50], key: 'Return' },
])

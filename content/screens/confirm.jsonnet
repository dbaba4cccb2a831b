// The one confirmation dialog.
local ui = import 'kit/ui.libsonnet';

ui.dialog('TipMessage', '提示', [480, 270], ui.call('TipMessage::OnBack'), components=[{
  class: 'TipMessage',
  messageText: 'Message',
  sureBtn: 'Main',
  SureBtnText: 'Main/Label',
  buyByDiamondBtn: 'Second',
  buyByDiamondText: 'Second/Label',
}], children=[
  ui.well('Well', [420, 124], [ui.paragraph('Message', '', [392, 108], 20)]) { at: [0, 20] },
  ui.row('Choices', [
    ui.secondary('Main', '取消', ui.call('TipMessage::OnSure')) { size: [176, 54] },
    ui.primary('Second', '确定', ui.call('TipMessage::diamondBuyBtn')) { size: [208, 54] },
  ], 24) { anchor: 'bottom', at: [0, 50] },
])

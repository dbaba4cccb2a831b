// The age-rating notice, which the title screen opens.
local ui = import 'kit/ui.libsonnet';

local close = ui.call('AgePanel::OnClose');
local notice = std.join('\n', [
  '1. 本游戏是一款横版动作闯关游戏，适用于年满12周岁的用户，建议未成年人在家长监护下游玩。',
  '2. 游戏基于架空的幻想世界，画面为卡通风格，没有血腥内容，也没有陌生人社交。',
  '3. 游戏中有可选的付费内容，未成年人消费前请先征得家长同意。',
  '4. 闯关需要观察与手眼配合。请合理安排时间，注意休息。',
]);

ui.dialog('AgePanel', '适龄提示', [620, 400], close, components=[{ class: 'AgePanel' }], children=[
  ui.goldCard('Rating', [116, 140], [
    ui.heading('Age', '12+', 42) { at: [0, 16], size: [100, 56] },
    ui.note('Caption', '适龄提示', 17) { at: [0, -38], size: [100, 24], color: ui.paleGold },
  ]) { anchor: 'left', at: [96, 22] },
  ui.paragraph('Notice', notice, [410, 246], 17) { align: 'Left', anchor: 'left', at: [176, 22] },
  ui.primary('Done', '知道了', close) { anchor: 'bottom', at: [0, 54] },
])

local ui = import 'kit/ui.libsonnet';
local story = import 'tables/story.libsonnet';

ui.screen('Loading', [{ class: 'LoadPanel', TipText: 'Hint', TipStrings: story.tips, progaressIma: 'Progress/Fill' }], [
  ui.backdrop('backdrops/loading'),
  ui.icon('Emblem', 'logo', 300) { at: [0, 70] },
  ui.band('Band', [900, 44], [ui.strong('Hint', '', 19) { size: [680, 30] }]) { anchor: 'bottom', at: [0, 104] },
  ui.bar('Progress', [560, 22], ui.ember, 0) { anchor: 'bottom', at: [0, 60] },
  ui.note('Caption', '加载中…') { anchor: 'bottom', at: [0, 32] },
])

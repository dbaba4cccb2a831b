// The chapter map's view of the download of later chapters, 96 x 96.
local ui = import 'kit/ui.libsonnet';

ui.box('Download', [96, 96], [
  ui.glow('Spinner', 170, '#35C9C0') { sprite: 'ui/rays', components+: [ui.spin(4)] },
  ui.image('Progress', 'ui/round', [88, 88], [ui.strong('Label', '0%', 19) { size: [64, 56] }])
  + ui.pressable(ui.call('CapterPanel.ShowProgress::reDownload')),
]) {
  active: false,
  components+: [{ class: 'CapterPanel.ShowProgress', Progress: 'Progress', ProgressText: 'Label', spinner: 'Spinner' }],
}

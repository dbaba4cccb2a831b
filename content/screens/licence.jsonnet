// The title screen's line with the game's record number, 420 x 28. It hides itself when there is none.
local ui = import 'kit/ui.libsonnet';

ui.hotspot('Licence', [420, 28], ui.call('ICP_Component::OnClickICP'), [
  ui.strong('Label', '', 13) + ui.filling + { color: ui.muted, bold: false },
]) {
  components+: [{ class: 'ICP_Component', icpLabel: 'Label' }],
}

// What the window tells the player about their save. It stands over everything, and needs nothing of the game.
local ui = import 'kit/ui.libsonnet';

{
  notice: ui.group('Notice', [
    ui.dimmer(),
    ui.sheet('Sheet', '提示', [520, 280], null, [
      ui.paragraph('Message', '', [450, 130], 20) { at: [0, 20] },
      ui.primary('Confirm', '知道了', ui.hide('../..')) { anchor: 'bottom', at: [0, 50], key: 'Return' },
    ]),
  ]) { components+: [{ class: 'Canvas', order: 2000000 }] },
}

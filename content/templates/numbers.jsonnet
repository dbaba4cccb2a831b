// The damage numbers that float over a fight.
local ui = import 'kit/ui.libsonnet';

local digitCount = 4;

local number(color, height, rise) = ui.box(null, [0, 0], [
  ui.box('Drift', [0, 0], [ui.digits('Digits', digitCount, height, std.asciiLower(color))]) { at: [0, 110] },
]) {
  name:: null,
  components+: [{
    class: 'UINumber',
    NumImage: ui.digitNames('Digits', digitCount),
    color: color,
    hurtNum: 'Drift',
    showTime: 0.45,
    deadTime: 0.1,
    Xmove: 36,
    Ymove: rise,
  }],
};

{
  hurt: number('Yellow', 30, 70),
  crit: number('Red', 46, 115),
}

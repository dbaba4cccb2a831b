// What the HUD and the result screens share: entrances, banners and the chest.
// An entrance is a component for an object, and moves its child 'Moving' whenever the object is shown.
local ui = import 'kit/ui.libsonnet';

local entrance(seconds, poses, isUnscaled=false) =
  { class: 'Animator', isUnscaled: isUnscaled, states: [{ name: 'Enter', seconds: seconds, fade: 0, poses: poses }] };

{
  local kit = self,

  entrance:: entrance,
  // Drops on to the screen from `from` times its size.
  slam(from=2.6, seconds=0.26):: entrance(seconds, [
    { at: 0, Moving: { scale: from } },
    { at: 0.6, ease: 'InQuad', Moving: { scale: 0.92 } },
    { at: 1 },
  ]),
  grow(seconds=0.3, delay=0):: entrance(seconds + delay, [
    { at: 0, Moving: { scale: 0 } },
    if delay > 0 then { at: delay / (seconds + delay), Moving: { scale: 0 } } else { at: 0.01, Moving: { scale: 0 } },
    { at: 1, ease: 'OutBack' },
  ]),
  // A hidden object whose children make that entrance.
  entering(name, how, children):: ui.box(name, [0, 0], [ui.box('Moving', [0, 0], children)]) { active: false, components+: [how] },

  // Large words on a strip of light.
  shout(text, fontSize, tint):: ui.heading('Words', text, fontSize) {
    size: [fontSize * (std.length(text) + 1), fontSize * 1.5],
    outline: 4,
    style+: { bottomTint: tint },
  },
  banner(name, text, tint, fontSize=58, extras=[]):: kit.entering(name, kit.slam(), [
    ui.glow('Light', 100, tint + '90') { size: [820, 230] },
    ui.band('Band', [760, fontSize * 1.55]),
    kit.shout(text, fontSize, tint),
  ] + extras) { at: [0, 96] },

  // Rattles until its animator gets the trigger "1", and then bursts open.
  chest(name, side=170):: ui.box(name, [side, side], [
    ui.box('Body', [side, side], [
      ui.icon('Shut', 'icons/chest', side),
      ui.icon('Open', 'icons/chest_open', side) { active: false },
    ]),
  ]) {
    local open(body) = { Body: body, Shut: { active: false }, Open: { active: true } },
    components+: [{
      class: 'Animator',
      states: [
        { name: 'Rattle', seconds: 0.5, loop: true, poses: [{}, { Body: [0, 0, 7] }, { Body: [0, 0, -7] }, { Body: [0, 0, 4] }, {}] },
        {
          name: 'Burst',
          when: { '1': true },
          seconds: 0.4,
          fade: 0,
          poses: [
            open({ scale: [1.2, 0.75, 1] }) { at: 0 },
            open({ scale: [0.95, 1.25, 1], position: [0, 18, 0] }) { at: 0.4 },
            open({ scale: 1 }) { at: 1 },
          ],
        },
      ],
    }],
  },

  // Coins thrown up in a fan, which fall back out of sight.
  fountain(name, count=14):: ui.box(name, [0, 0], [ui.icon('Coin' + i, 'icons/coin', 34) for i in std.range(0, count - 1)]) {
    local steps = 10,
    local flight(i, share) =
      local t = std.clamp((share - (i * 5 % count) / count * 0.4) / 0.6, 0, 1);
      local height = 110 + 22 * (i * 3 % 5);
      {
        position: [(i / (count - 1) - 0.5) * 460 * t, 4 * height * t * (1 - t) - 90 * t, 0],
        rotation: [0, 0, 300 * t * (i % 3 - 1)],
        scale: if t == 0 || t == 1 then 0 else 1,
      },
    active: false,
    components+: [entrance(1.7, [
      { ['Coin' + i]: flight(i, step / steps) for i in std.range(0, count - 1) }
      for step in std.range(0, steps)
    ])],
  },
}

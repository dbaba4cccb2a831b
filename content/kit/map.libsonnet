// The chapter maps: a row of framed paintings, with a path of five chapters across each.
local ui = import 'kit/ui.libsonnet';

local paintingSize = [720, 384];
local gap = 28;
local chaptersPerPainting = 5;
local dotCount = 3;

// Where the chapters stand on a painting. Every other path is mirrored, but ends at the same height. The lowest stars
// clear the place's name below them, and the highest buttons a lesson's words above them.
local pathX = [-280, -145, -10, 125, 268];
local pathY = [[-48, 32, -63, 17, -28], [42, -53, 37, -63, 22]];

local paintingX(i) = gap + paintingSize[0] / 2 + i * (paintingSize[0] + gap);
local placeOf(chapterI) =
  local painting = std.floor(chapterI / chaptersPerPainting), step = chapterI % chaptersPerPainting;
  [paintingX(painting) + pathX[step], pathY[painting % 2][step]];

local painting(i, place) = ui.box('Painting' + i, paintingSize, [
  ui.box('Canvas', [-16, -16], [ui.image('Scenery', place.picture, [720, 540]) { at: [0, -8], color: '#E6E6F0' }]) {
    anchor: 'fill',
    components+: [{ class: 'Mask' }],
  },
  ui.image('Frame', 'map/frame') + ui.filling,
  ui.ribbon('Name', place.name, 290) { anchor: 'bottom', at: [0, 26] },
]) { anchor: 'left', at: [paintingX(i), 0] };

// From the chapter before.
local dots(chapterI) =
  local from = placeOf(chapterI - 1), to = placeOf(chapterI);
  ui.box('Progress', [0, 0], [
    local share = 0.64 - 0.14 * i;
    ui.icon('Dot' + i, 'map/dot_off', 17) { at: [(from[0] - to[0]) * share, (from[1] - to[1]) * share] }
    for i in std.range(0, dotCount - 1)
  ]);

// Twinkles once the chapter is passed.
local glint = {
  class: 'Animator',
  enabled: false,
  states: [{ name: 'Glint', seconds: 2.6, loop: true, poses: [
    { at: 0, Glint: { active: true, scale: 0.01 } },
    { at: 0.15, Glint: { active: true, scale: 1, rotation: [0, 0, -45] } },
    { at: 0.3, Glint: { active: true, scale: 0.01, rotation: [0, 0, -90] } },
    { at: 0.9, Glint: { active: true, scale: 0.01 } },
  ] }],
};

{
  local map = self,

  // Locked, until the list opens it.
  button(sprite, side=84):: ui.image('capBtn', sprite, [side, side], [
    ui.digits('Num', 2, 32, 'red'),
    ui.glow('Glint', 44, ui.paleGold) { sprite: 'ui/sparkle', at: [-side * 0.27, side * 0.27], active: false },
  ]) + ui.pressable() + { button: { interactable: false }, components+: [glint] },

  local entry(i, button) = ui.box('Chapter' + i, [0, 0], [
    if i > 0 then dots(i),
    button,
    ui.box('Star', [0, 0], [
      ui.icon('Star' + k, 'icons/star_empty', 26) { at: [25 * (k - 1), if k == 1 then -58 else -52] }
      for k in std.range(0, 2)
    ]),
  ]) { anchor: 'left', at: placeOf(i) },

  // The object 'List', which fills its screen. `places` are { name, picture }; `buttonOf` makes chapter i's button.
  // `endRoom` lies after the last painting, for its last chapters to be scrolled clear of what covers the right side.
  list(component, places, buttonOf, extras=[], endRoom=0):: ui.group('List', [
    ui.image('Night', 'map/night', [1800, 540]) { anchor: 'left', pivot: [0, 0.5], image: { blocksTouches: true } },
    ui.scroll('Window', [0, paintingSize[1] + 16], ui.box('Scroll', [paintingX(std.length(places)) - paintingSize[0] / 2 + endRoom, 400], [
      ui.group('Paintings', std.mapWithIndex(painting, places)),
      ui.group('Chapters', [entry(i, buttonOf(i)) for i in std.range(0, std.length(places) * chaptersPerPainting - 1)]),
    ] + extras), horizontal=true) { anchor: 'fillWidth', at: [0, 8] },
  ]) {
    components+: [{
      BgRTF: 'Night',
      capterRTF: 'Chapters',
      capterFaRTF: 'Window',
      circle: 'map/dot_on',
      stars: ['icons/star_empty', 'icons/star'],
    } + component],
  },
}

// The kit that every screen is built from. docs/screens.md shows it in use.
//
// Each maker gives an object whose hidden fields can be overridden after the call:
//
//   ui.primary('Start', '开始', ui.call('Start.StartPanel::StartGame')) { anchor: 'bottom', at: [0, 60], key: 'Return' }
//
//   anchor   a key of `anchors` below, 'centre' by default; or a point of the parent, from [0, 0] to [1, 1]
//   at       from the anchor to the object's centre (to its aligned edge for a text), y up
//   size     for a stretching anchor, what is added to the span: [-40, -40] leaves a margin of 20
//   pivot, and any object key: active, scale, rotation
//
// Add to an object with `children+: [...]` and `components+: [...]`; without the + its own parts are lost.
local colors = {
  ink: '#0A0E1A',
  navy: '#141B2D',
  slate: '#1F2A44',
  gold: '#E8B84A',
  paleGold: '#FFE9A8',
  ember: '#FF7A2F',
  teal: '#35C9C0',
  white: '#F5EFE0',
  muted: '#9FB0D3',
  red: '#FF5A4D',
  green: '#74E860',
};

// anchorMin, anchorMax.
local anchors = {
  centre: [[0.5, 0.5], [0.5, 0.5]],
  left: [[0, 0.5], [0, 0.5]],
  right: [[1, 0.5], [1, 0.5]],
  top: [[0.5, 1], [0.5, 1]],
  bottom: [[0.5, 0], [0.5, 0]],
  topLeft: [[0, 1], [0, 1]],
  topRight: [[1, 1], [1, 1]],
  bottomLeft: [[0, 0], [0, 0]],
  bottomRight: [[1, 0], [1, 0]],
  fill: [[0, 0], [1, 1]],
  fillWidth: [[0, 0.5], [1, 0.5]],
  fillHeight: [[0.5, 0], [0.5, 1]],
  fillTop: [[0, 1], [1, 1]],
  fillBottom: [[0, 0], [1, 0]],
  fillLeft: [[0, 0], [0, 1]],
  fillRight: [[1, 0], [1, 1]],
};

local anchorsOf(anchor) = if std.isArray(anchor) then [anchor, anchor] else anchors[anchor];

local textPivots = {
  TopLeft: [0, 1],
  Top: [0.5, 1],
  TopRight: [1, 1],
  Left: [0, 0.5],
  Centre: [0.5, 0.5],
  Right: [1, 0.5],
  BottomLeft: [0, 0],
  Bottom: [0.5, 0],
  BottomRight: [1, 0],
};

// What a key badge says where the key's name is too long.
local keyCaptions = { Return: '回车', Space: '空格', Escape: 'Esc', Left: '←', Right: '→', Up: '↑', Down: '↓' };

local filling = { anchor: 'fill', size: [0, 0] };

colors {
  local ui = self,

  // ---- Calls. Wherever one is taken, a list of them or null may stand.

  call(handler, arg=null, on=null):: { call: handler, [if arg != null then 'arg']: arg, [if on != null then 'on']: on },
  show(object):: ui.call('setActive', true, object),
  hide(object):: ui.call('setActive', false, object),

  // ---- Bare rectangles

  box(name, size=[100, 100], children=[]):: {
    local me = self,
    anchor:: 'centre',
    at:: [0, 0],
    size:: size,
    pivot:: [0.5, 0.5],

    name: name,
    components: [{
      class: 'Rect',
      [if me.anchor != 'centre' then 'anchorMin']: anchorsOf(me.anchor)[0],
      [if me.anchor != 'centre' then 'anchorMax']: anchorsOf(me.anchor)[1],
      pivot: me.pivot,
      sizeDelta: me.size,
      at: me.at,
    }],
    children: children,
  },
  // As large as its parent.
  group(name, children=[]):: ui.box(name, children=children) + filling,
  // Mix-in: `ui.image(...) + ui.filling`.
  filling:: filling,

  // Its shown children, in rows of `columns`. `alignment` [0, 0] packs them into the bottom left of its `size`;
  // with `fits: true` it takes their size instead. A label in it takes just the room of its text.
  grid(name, columns, children, spacing=[12, 12]):: ui.box(name, [0, 0], children) {
    local me = self,
    alignment:: [0.5, 0.5],
    padding:: [0, 0],
    fits:: me.size == [0, 0] && anchorsOf(me.anchor)[0] == anchorsOf(me.anchor)[1],
    fitsWidth:: me.fits,
    fitsHeight:: me.fits,
    components+: [{
      class: 'Layout',
      columns: columns,
      spacing: spacing,
      padding: me.padding,
      alignment: me.alignment,
      fitsWidth: me.fitsWidth,
      fitsHeight: me.fitsHeight,
    }],
  },
  row(name, children, spacing=12):: ui.grid(name, 0, children, [spacing, 0]),
  column(name, children, spacing=12):: ui.grid(name, 1, children, [0, spacing]),

  // ---- Pictures. `image: { ... }` sets any other field of the Image.

  image(name, sprite, size=[100, 100], children=[]):: ui.box(name, size, children) {
    local me = self,
    sprite:: sprite,
    color:: '#FFFFFF',
    image:: {},
    components+: [{ class: 'Image', sprite: me.sprite, color: me.color } + me.image],
  },
  icon(name, sprite, side=40):: ui.image(name, sprite, [side, side]) { image: { keepsAspect: true } },
  solid(name, color, size=[100, 100]):: ui.image(name, null, size) { color: color },
  // Darkens the screen and stops every touch.
  dimmer(name='Dimmer'):: ui.solid(name, '#05070FC4') + filling + { image: { blocksTouches: true } },
  // A 21:9 picture, cropped on narrower screens, that stops every touch.
  backdrop(sprite='backdrops/menu'):: ui.solid('Backdrop', colors.ink) + filling + {
    image: { blocksTouches: true },
    children: [ui.image('Scenery', sprite, [1260, 540])],
  },

  // Surfaces, from the grandest down.
  panel(name, size, children=[]):: ui.image(name, 'ui/panel', size, children) { image: { blocksTouches: true } },
  goldCard(name, size, children=[]):: ui.image(name, 'ui/card_gold', size, children),
  card(name, size, children=[]):: ui.image(name, 'ui/card', size, children),
  well(name, size, children=[]):: ui.image(name, 'ui/well', size, children),
  // A dark strip that fades out at both ends.
  band(name, size=[520, 48], children=[]):: ui.image(name, 'ui/band', size, children),
  // The glowing outline of a chosen card.
  frame(name='Chosen'):: ui.image(name, 'ui/frame', [8, 8]) { anchor: 'fill' },
  divider(name='Divider', width=320):: ui.image(name, 'ui/divider', [width, 12]),
  glow(name, side, color=colors.gold):: ui.image(name, 'ui/glow', [side, side]) { color: color, image: { isAdditive: true } },
  rays(name, side, color='#FFC86099'):: ui.glow(name, side, color) { sprite: 'ui/rays', components+: [ui.spin(24)] },
  sparkle(name, side=24):: ui.glow(name, side, colors.paleGold) { sprite: 'ui/sparkle', components+: [ui.pulse(0.4, 0.9)] },
  // The red dot that asks for attention, on its parent's corner.
  dot(name='Dot'):: ui.icon(name, 'ui/dot', 18) { anchor: 'topRight', at: [-8, -8] },

  // Components that keep an object moving, in a pause too.
  spin(seconds):: { class: 'Spin', seconds: seconds },
  pulse(scale=1.08, seconds=0.6):: { class: 'Pulse', scale: scale, seconds: seconds },

  // ---- Texts. A text that outgrows its `size` shrinks. `style: { ... }` sets any other field of the Text.

  label(name, text='', fontSize=20):: ui.box(name, [400, fontSize * 1.5]) {
    local me = self,
    color:: colors.white,
    align:: 'Centre',
    bold:: false,
    outline:: 0,
    style:: {},
    pivot: textPivots[me.align],
    components+: [{
      class: 'Text',
      text: text,
      fontSize: fontSize,
      color: me.color,
      align: me.align,
      isBold: me.bold,
      outlineWidth: me.outline,
      outlineColor: colors.ink,
      shadowOffset: [0, -1],
    } + me.style],
  },
  // Bold and outlined: reads on any picture.
  strong(name, text='', fontSize=20):: ui.label(name, text, fontSize) { bold: true, outline: 1 + fontSize / 30 },
  heading(name, text='', fontSize=28):: ui.strong(name, text, fontSize) {
    color: '#FFF8DC',
    style: { bottomTint: '#F5BC48', outlineColor: '#3A1606', shadowOffset: [0, -2] },
  },
  note(name, text='', fontSize=15):: ui.label(name, text, fontSize) { color: colors.muted },
  paragraph(name, text, size, fontSize=18):: ui.label(name, text, fontSize) {
    size: size,
    style: { wraps: true, lineSpacing: 1.45 },
  },

  // These keep their text in a child named 'Label'.
  ribbon(name, text, width=300):: ui.image(name, 'ui/ribbon', [width, 56], [
    ui.heading('Label', text, 25) { anchor: 'fill', size: [-96, 0], at: [0, 2.5] },
  ]),
  tag(name, text, width=64):: ui.image(name, 'ui/tag', [width, 24], [
    ui.label('Label', text, 14) { anchor: 'fill', size: [-12, 0], bold: true },
  ]),
  // A framed good: 'Icon', and 'Label' with its count.
  item(name, sprite, count='', side=76):: ui.image(name, 'ui/slot', [side, side], [
    ui.icon('Icon', sprite, side * 0.76),
    ui.strong('Label', count, 16) { align: 'BottomRight', anchor: 'bottomRight', at: [-7, 7], size: [side - 12, 20] },
  ]),
  // 'Icon' and 'Label' side by side: a cost or a stat.
  amount(name, sprite, text='', fontSize=20):: ui.row(name, [
    ui.icon('Icon', sprite, fontSize * 1.4),
    ui.strong('Label', text, fontSize),
  ], 4),

  // Digit images 'D0', 'D1'..., centred while the leading ones are hidden; `digitNames` lists them for a field.
  // The colours are yellow, red, white and green.
  digits(name, count, height=30, color='yellow'):: ui.row(name, [
    ui.image('D' + i, 'ui/digits/' + color + '0', [height * 0.7, height])
    for i in std.range(0, count - 1)
  ], -height * 0.12),
  digitNames(name, count):: [name + '/D' + i for i in std.range(0, count - 1)],
  digitSprites(color):: ['ui/digits/' + color + digit for digit in std.range(0, 9)],

  // Code sets the fillAmount of its child 'Fill'.
  bar(name, size=[240, 20], color=colors.teal, amount=1):: ui.image(name, 'ui/bar_track', size, [ui.barFill('Fill', color, amount)]),
  barFill(name, color, amount=1):: ui.image(name, 'ui/bar_fill', [-6, -6]) { anchor: 'fill', color: color, image: { fillAmount: amount } },

  // A lit pedestal. A model goes under its child 'Holder', which stands on its top.
  stand(name, width=260):: ui.box(name, [width, width * 0.35], [
    ui.glow('Light', width * 1.5, '#35C9C060') { at: [0, width * 0.42] },
    ui.image('Pedestal', 'ui/stand') + filling,
    ui.box('Holder', [0, 0]) { at: [0, width * 0.04] },
  ]),

  // ---- Controls. `key: 'J'` gives one a key, by its SDL name, and a badge; `button: { ... }` sets any other field of
  // the Button, such as onDown, onUp, onDrag or interactable.

  // Mix-in that makes any object a button: `ui.card(...) + ui.pressable(ui.call(...))`. Add its children first.
  pressable(onClick=null):: {
    local me = self,
    key:: null,
    otherKeys:: [],
    button:: {},
    buttonClass:: 'Button',
    components+: [{
      class: me.buttonClass,
      [if onClick != null then 'onClick']: onClick,
      [if me.key != null then 'keys']: [me.key] + me.otherKeys,
    } + me.button],
    children+: if me.key == null then [] else [ui.keyBadge(me.key)],
  },
  keyBadge(key)::
    local caption = if key in keyCaptions then keyCaptions[key] else key;
    ui.image('Key', 'ui/keycap', [if std.length(caption) > 1 then 36 else 22, 20], [
      ui.label('Caption', caption, 12) + filling + { at: [0, 1], color: colors.navy, bold: true, style: { shadowOffset: [0, 0] } },
    ]) { anchor: 'bottomRight', at: [-12, 6], components+: [{ class: 'KeyBadge', key: key }] },
  // Invisible.
  hotspot(name, size, onClick=null, children=[]):: ui.box(name, size, children) + ui.pressable(onClick),

  // The end caps of the button pictures, their ornaments included, take this much of either side (ui/button_*.svg);
  // a button's words stand between them.
  buttonCaps:: 24,
  local buttonLabel(text, fontSize, outlineColor) = ui.strong('Label', text, fontSize) {
    anchor: 'fill',
    size: [-2 * ui.buttonCaps, -8],
    at: [0, 1],
    color: '#FFFFFF',
    style: { outlineColor: outlineColor },
  },
  local textButton(name, sprite, size, label, onClick) = ui.image(name, sprite, size, [label]) + ui.pressable(onClick),
  // Ember for the one main action, teal for the others, slate for declining. The text is in the child 'Label'.
  primary(name, text, onClick=null):: textButton(name, 'ui/button_primary', [184, 56], buttonLabel(text, 24, '#7A2406'), onClick),
  secondary(name, text, onClick=null):: textButton(name, 'ui/button_secondary', [156, 50], buttonLabel(text, 20, '#08454E'), onClick),
  quiet(name, text, onClick=null):: textButton(name, 'ui/button_quiet', [156, 50], buttonLabel(text, 20, colors.navy), onClick),
  // Shows a cost in 'Icon' and 'Label', after a verb if there is one. `sprite: 'ui/button_secondary'` makes it teal.
  price(name, currency, amount, onClick=null, verb=null):: ui.image(name, 'ui/button_primary', [if verb == null then 156 else 208, 54], [
    ui.row('Cost', [
      if verb != null then ui.strong('Verb', verb, 21),
      ui.icon('Icon', currency, 28),
      ui.strong('Label', amount, 21),
    ], 5) { at: [0, 1] },
  ]) + ui.pressable(onClick),
  // A round medallion with 'Icon', and 'Label' below it if it has a caption.
  iconButton(name, sprite, onClick=null, caption=null, side=60):: ui.image(name, 'ui/round', [side, side], [
    ui.icon('Icon', sprite, side * 0.68),
    if caption != null then ui.strong('Label', caption, 15) { anchor: 'bottom', at: [0, -3], size: [side + 28, 20] },
  ]) + ui.pressable(onClick),
  close(onClick, name='Close'):: ui.image(name, 'ui/close', [48, 48]) + ui.pressable(onClick) + { anchor: 'topRight', at: [-12, -12] },
  back(onClick, name='Back'):: ui.image(name, 'ui/back', [66, 48]) + ui.pressable(onClick) + { anchor: 'topLeft', at: [43, -29] },
  // Points right for a direction of 1 and left for -1.
  arrow(name, direction, onClick=null):: ui.hotspot(name, [56, 76], onClick, [
    ui.image('Icon', 'ui/arrow', [40, 60]) { scale: [direction, 1, 1] },
  ]),
  // How much of a currency the player has, in 'Label'; with a call it has a plus and is a button.
  wallet(name, currency, onClick=null):: ui.box(name, [140, 44], [
    ui.image('Pill', 'ui/pill', [128, 30]) { at: [4, 0] },
    ui.icon('Icon', currency, 38) { anchor: 'left', at: [19, 0] },
    ui.strong('Label', '0', 17) { at: [if onClick == null then 14 else 4, 0], size: [if onClick == null then 88 else 70, 24] },
    if onClick != null then ui.icon('Plus', 'ui/plus', 28) { anchor: 'right', at: [-15, 0] },
  ]) + (if onClick == null then {} else ui.pressable(onClick)),

  local toggling(fields, onChange) = ui.pressable() {
    buttonClass: 'Toggle',
    button: fields { [if onChange != null then 'onValueChanged']: onChange },
  },
  // A check box with its text to the right. The call gets the new state.
  toggle(name, text, onChange=null, isOn=false):: ui.box(name, [44 + 18 * std.length(text), 44], [
    ui.icon('Box', 'ui/checkbox', 28) { anchor: 'left', at: [22, 0], children: [ui.icon('Tick', 'ui/tick', 30)] },
    ui.label('Label', text, 18) { anchor: 'left', align: 'Left', at: [44, 0], size: [18 * std.length(text) + 4, 28] },
  ]) + toggling({ isOn: isOn, onLook: 'Tick' }, onChange),
  // One of a row of tabs; `tabs` puts them in one. The call runs on each click.
  tab(name, text, onClick=null, isOn=false):: ui.box(name, [128, 46], [
    ui.image('Off', 'ui/tab_off', children=[ui.label('Label', text, 19) + filling + { color: colors.muted, bold: true }]) + filling,
    ui.image('On', 'ui/tab_on', children=[buttonLabel(text, 20, '#7A2406') { size: [-16, 0] }]) + filling + { active: isOn },
  ]) + toggling({ isOn: isOn, onLook: 'On', offLook: 'Off', group: '..', [if onClick != null then 'onClick']: onClick }, null),
  tabs(name, tabs):: ui.row(name, tabs, 4),

  input(name, placeholder, size=[320, 46], maxLength=32):: ui.well(name, size, [
    local line = { anchor: 'fill', align: 'Left', size: [-28, 0], at: [14, 0] };
    ui.group('Line', [
      ui.note('Placeholder', placeholder, 18) + line,
      ui.label('Label', '', 20) + line + {
        style: { hasMarkup: false },
        children: [ui.solid('Caret', colors.gold, [2, 24]) { anchor: 'left', active: false }],
      },
    ]),
  ]) {
    components+: [{ class: 'TextInput', maxLength: maxLength, label: 'Label', placeholder: 'Placeholder', caret: 'Caret' }],
  },

  // A clipped window that scrolls over `content`: a row, column or grid, or a box with a size.
  scroll(name, size, content, horizontal=false):: ui.box(name, size, [
    content { anchor: if horizontal then 'left' else 'top', pivot: if horizontal then [0, 0.5] else [0.5, 1] },
  ]) {
    components+: [{ class: 'Mask' }, { class: 'ScrollView', content: content.name, isHorizontal: horizontal }],
  },
  // A long text that scrolls; the Text is named 'Body'.
  article(name, text, size, fontSize=17):: ui.scroll(name, size, ui.column('Page', [
    ui.paragraph('Body', text, [size[0] - 24, 100], fontSize) { align: 'TopLeft' },
  ]) { padding: [0, 10] }),

  // ---- Screens. Each is a hidden canvas that fills its parent. Screens, and the 3D models in them, are drawn in the
  // order in which they stand in the scene; one inside another is drawn over all of that one, models included.

  screen(name, components=[], children=[]):: ui.group(name, children) {
    active: false,
    components+: [{ class: 'Canvas' }, { class: 'QZ.UIDepth.UIDepthMark' }] + components,
  },
  // Goes over its parent screen's models: for buttons and texts that a model would cover.
  overlay(name, children):: ui.screen(name, [], children) { active: true },

  // What a purchase waits for, along the top of the screen, above the top of any dialog: a page leaves that room in
  // place of its title, between its back button and its wallets, and every other screen leaves it across its middle. It
  // stops no touch. The code writes both lines.
  waitBand(name, width, view):: ui.image(name, 'ui/band', [width, 38], [
    ui.strong('Title', '', 15) { align: 'Left', anchor: 'topLeft', pivot: [0, 1], at: [12, -2], size: [width - 20, 18] },
    // A long notice takes a second line, over the bottom of the top bar.
    ui.paragraph('Line', '', [width - 20, 31], 13) { align: 'TopLeft', anchor: 'topLeft', pivot: [0, 1], at: [12, -20], color: colors.paleGold, style+: { lineSpacing: 1.15 } },
  ]) {
    anchor: 'top',
    at: [0, -23],
    image+: { blocksTouches: false },
    components+: [{ class: 'PaymentWaitView', title: 'Title', line: 'Line' } + view],
  },
  local pageBand(isFirst) = ui.waitBand('PayWait', 200, { isPageBand: true, covers: '../Title' }) {
    anchor: 'topLeft',
    pivot: [0, 0.5],
    at: [if isFirst then 16 else 82, -23],
    active: false,
  },
  // The bar along the top of a page: 'Back', 'Title', and `extras` (wallets) at the right. It is 58 high.
  header(title, onBack, extras=[]):: ui.image('Header', 'ui/header', [0, 64], [
    ui.image('Plate', 'ui/title_plate', [156 + 27 * std.length(title), 64]) { anchor: 'topLeft', pivot: [0, 1] },
    if onBack != null then ui.back(onBack),
    ui.heading('Title', title, 26) { anchor: 'topLeft', align: 'Left', at: [if onBack == null then 28 else 88, -29], size: [220, 40] },
    ui.row('Extras', extras, 6) { anchor: 'topRight', pivot: [1, 0.5], at: [-10, -28] },
    pageBand(onBack == null),
  ]) { anchor: 'fillTop', pivot: [0.5, 1] },
  // A whole screen: backdrop, children, header. Keep what matters within the middle 720 units, or anchor it to an edge.
  page(name, title, onBack, components=[], children=[], extras=[], backdrop='backdrops/menu')::
    ui.screen(name, components, [ui.backdrop(backdrop)] + children + [ui.header(title, onBack, extras)]),

  // A panel with a title ribbon ('Title/Label') and a 'Close' button; null leaves either out. Children are laid out
  // within `size`, and have room from 44 below its top.
  sheet(name, title, size, onClose, children=[]):: ui.panel(name, size, children + [
    if title != null then ui.ribbon('Title', title, std.max(280, 150 + 26 * std.length(title))) { anchor: 'top', at: [0, -6] },
    if onClose != null then ui.close(onClose),
  ]) { components+: [{ class: 'PopIn' }] },
  // A screen that holds a dimmer and one 'Sheet', at most [700, 470].
  // While a later dialog is shown over it, neither its dimmer nor its sheet is drawn.
  local dialogPart = { components+: [{ class: 'Dialog' }] },
  dialog(name, title, size, onClose, components=[], children=[])::
    ui.screen(name, components, [
      ui.dimmer() + dialogPart,
      ui.sheet('Sheet', title, size, onClose, children) + dialogPart + { at: [0, -8] },
    ]),
}

// The sheets that the stand-in for the Android side shows over the game. android.jsonnet has the words that change.
local ui = import 'kit/ui.libsonnet';

local agree = ui.call('StandInSheet::agree');
local decline = ui.call('StandInSheet::decline');
local overEverything = 30000;

local layer(name, children, fields={}) = ui.group(name, children) {
  components+: [{ class: 'Canvas', order: overEverything }, { class: 'StandInSheet' } + fields],
};

local dialog(name, title, size, children) = layer(name, [
  ui.dimmer(),
  ui.sheet('Sheet', null, size, null, children + [
    ui.ribbon('Title', title, 300) { anchor: 'top', at: [0, -6], children: [super.children[0] { name: 'Heading' }] },
    ui.close(decline),
  ]) { at: [0, -8] },
]);

local choices(yes) = ui.row('Choices', [
  ui.quiet('Decline', '取消', decline),
  ui.primary('Agree', yes, agree) { key: 'Return' },
], 28) { anchor: 'bottom', at: [0, 56] };

{
  payment: dialog('PaymentSheet', '模拟支付', [480, 350], [
    ui.well('Order', [400, 124], [
      ui.strong('Good', '', 24) { at: [0, 30], size: [360, 34] },
      ui.heading('Price', '', 40) { at: [0, -20], size: [360, 54] },
    ]) { anchor: 'top', at: [0, -118] },
    ui.label('Promise', '不会产生任何真实扣费', 20) { color: ui.green, bold: true, anchor: 'top', at: [0, -208] },
    ui.note('Hint', '这只是演示，确认后即可免费获得商品', 15) { anchor: 'top', at: [0, -236] },
    choices('确认支付'),
  ]),

  question: dialog('QuestionSheet', '', [460, 250], [
    ui.paragraph('Body', '', [390, 90], 21) { at: [0, 20] },
    choices('确定'),
  ]),

  page: dialog('PageSheet', '', [560, 340], [
    ui.well('Paper', [490, 176], [
      ui.paragraph('Body', '', [446, 156], 19) { style+: { hasMarkup: false } },
    ]) { anchor: 'top', at: [0, -144] },
    ui.secondary('Done', '知道了', decline) { key: 'Return', anchor: 'bottom', at: [0, 56] },
  ]),

  advert: layer('AdvertSheet', [
    ui.backdrop('backdrops/loading'),
    ui.solid('Shade', '#05070F99') + ui.filling,
    ui.rays('Rays', 440) { at: [0, 70] },
    ui.icon('Icon', 'icons/video', 128) { at: [0, 70], components+: [ui.pulse(1.06, 0.8)] },
    ui.heading('Heading', '模拟广告', 36) { at: [0, -36] },
    ui.strong('Hint', '这里没有真正的广告，稍等片刻就好', 18) { at: [0, -80], bold: false },
    ui.bar('Progress', [380, 20], ui.ember, 0) { at: [0, -128] },
    ui.quiet('Skip', '跳过', decline) { anchor: 'topRight', at: [-76, -38], size: [120, 46] },
  ], { progress: 'Progress/Fill' }),
}

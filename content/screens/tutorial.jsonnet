// The tutorial overlay and its stages. A stage's own control advances it, so each lifts the one that does.
local ui = import 'kit/ui.libsonnet';

local stage(control, text, place='Top', isPause=false) = {
  _teachMoves: [{ TeachTF: control, TargetTopTF: 'Mask' }],
  ExplainString: text,
  _explainEnum: place,
  isPause: isPause,
};
local lesson(button, text) = stage('/Hud/' + button, text, isPause=true);
local stress(text) = '<color=%s>%s</color>' % [ui.gold, text];

ui.screen('Tutorial', [{
  class: 'TeachPanel',
  gameTeachStages: [
    lesson('RunAttack', '前面有东西挡路！点击' + stress('攻击') + '，把它劈开。'),
    lesson('RunJump', '小心脚下！点击' + stress('跳跃') + '，越过去。'),
    // At the top of the jump that the lesson before taught, where a second one still carries the hero far; the words
    // stand below the hero, who is high on the screen.
    lesson('RunJump', '在空中再点一次，就是' + stress('二段跳') + '！') { _explainEnum: 'Middle', showsAtJumpTop: true },
  ],
  skill0TeachStages: [lesson('Skill0', '你学会了' + stress('技能') + '！点击它，横扫面前的敌人。')],
  skill1TeachStages: [lesson('Skill1', '又一个' + stress('新技能') + '！释放技能时不会受伤。')],
  petTeachStages: [lesson('PetSkill', '灵兽也想出一份力，点击释放' + stress('宠物技能') + '！')],
  startTeachStages: [
    stage('/HeroSelect/Hero0', '我是小萤！先点击' + stress('沧澜') + '，请他出战吧。', 'Middle'),
    stage('/HeroSelect/Next', '准备好了，就点击' + stress('下一步') + '。', 'Middle'),
    stage('/ChapterMap/Chapter0/capBtn', '海港出事了！点击' + stress('第1关') + '，出发！', 'Top'),
  ],
  secondCapterTeachStages: [
    stage('/HeroSelect/Next', '打得漂亮！点击' + stress('下一步') + '，继续冒险。', 'Middle'),
    stage('/WingScreen/Go', '翅膀能让你更强。现在先点击' + stress('出发') + '。', 'Middle') {
      _teachMoves+: [{ TeachTF: '/WingScreen/TutorialShield', TargetTopTF: 'Mask' }],
    },
    stage('/ChapterMap/Chapter1/capBtn', '新的关卡开启了，点击' + stress('第2关') + '！', 'Top'),
  ],

  maskBgTF: 'Mask',
  explainTF: 'Explain',
  explainText: 'Explain/Words',
  HandParentRTF: 'Pointer',
  HandRTF: 'Hand',
  handDoScale: 'Hand',
  handDoMoveRect: 'Hand',
}], [
  ui.dimmer('Mask') { color: '#05070F80' },
  ui.row('Explain', [
    ui.box('Speaker', [72, 64], [ui.icon('Guide', 'portraits/guide', 84) { at: [-6, 14] }]),
    // Two lines rather than one long one, so that the box stands clear of more around it.
    ui.paragraph('Words', '', [216, 60], 20) { style+: { lineSpacing: 1.3 } },
  ], 4) { padding: [22, 4], components+: [{ class: 'Image', sprite: 'ui/panel' }, { class: 'PopIn' }] },
  ui.box('Pointer', [0, 0], [
    ui.image('Ripple', 'ui/ring', [84, 84]) { color: ui.paleGold, components+: [ui.pulse(1.35, 0.45)] },
    // The fingertip rests on the middle of the control.
    ui.box('Hand', [0, 0], [ui.icon('Picture', 'icons/hand', 72) { at: [14, 38], rotation: [0, 0, 52] }]) {
      at: [20, -53],
      components+: [
        { class: 'DoScale', ScaleV3: [1.18, 1.18, 1], Time: 0.45, IsLoop: true, _LoopType: 'Yoyo', isUnscaled: true },
        { class: 'DoMoveRect', enabled: false, GoalV3: [180, -53, 0], Time: 0.9, IsLoop: true, isUnscaled: true },
      ],
    },
  ]),
])

// The title screen. Its small panels are in title_panels.
local menus = import 'kit/menus.libsonnet';
local ui = import 'kit/ui.libsonnet';
local pages = import 'tables/pages.libsonnet';

local call(handler) = ui.call('Start.StartPanel::' + handler);

// Seconds for each step of the entrance.
local beat = 0.3;

// Goes from one place to the other while the heroes come in.
local sliding(name, from, to, children) = ui.box(name, [0, 0], children) {
  at: from,
  components+: [{ class: 'DoMoveRect', enabled: false, GoalV3: to + [0], Time: beat }],
};
local hero(i, wing, scale, turn, depth) = {
  name: 'Hero' + i,
  position: [0, 0, depth],
  rotation: [0, turn, 0],
  scale: scale,
  components: [{ class: 'TitleHero', hero: i, weapon: 4, wing: wing }],
};

local entrance = ui.box('Entrance', [0, 0], [
  sliding('Dawn', [0, -40], [0, 20], [
    ui.rays('Sunburst', 900, '#FFFFFF00') { image: { isAdditive: true }, components+: [{ class: 'Tint', color: '#FF9A5070' }] },
  ]),
  ui.image('Ledge', 'title/ledge', [820, 171]) { at: [0, -186] },
  sliding('FromLeft', [-720, -138], [-178, -138], [hero(1, -1, 0.84, 8, 200) { active: false }]),
  sliding('FromRight', [720, -138], [178, -138], [hero(2, -1, 0.84, 18, 200) { active: false }]),
  ui.box('Middle', [0, 0], [hero(0, 4, 0.92, 0, 0)]) { at: [0, -134] },
  menus.embers('Embers', 1260, rate=22, lifetime=6) { position: [0, -270, -300], active: false },
]) {
  components+: [{
    class: 'Start.RoleShow',
    Roles: ['Sunburst', 'Hero1', 'Hero2'],
    TitleTF: 'Logo',
    fireTF: 'Embers',
    startGame: 'Start',
    roleAudioClip: ['voice/hero0_start', 'ui/start'],
    ColorTime: beat,
  }],
};

local logo = ui.box('Logo', [0, 0], [
  ui.image('Emblem', 'logo', [340, 170]) { at: [0, 14] },
  ui.heading('Name', '烬　翼', 66) { at: [0, -22], size: [300, 96], outline: 5 },
]) { at: [0, 182], active: false, components+: [{ class: 'PopIn' }] };

local gleams = std.range(0, 5);
local startButton = ui.primary('Start', '开始游戏', call('StartGame')) {
  at: [0, -164],
  size: [240, 64],
  key: 'Return',
  active: false,
  components+: [{ class: 'PopIn' }],
  children+: [ui.box('Lights', [0, 0], [
    ui.glow('Breath', 0, '#FFFFFF00') { size: [340, 110], components+: [{ class: 'Tint', color: '#FFB06080' }] },
  ] + [
    ui.glow('Gleam' + i, 80, if i == 5 then '#FFE9A830' else '#FFE9A8C0') { at: [38 * i - 95, 0], active: false }
    for i in gleams
  ] + [
    ui.sparkle('Spark' + i, 34) { at: [104 - 42 * i, 27], active: false }
    for i in gleams
  ]) {
    at: [-20, 0],
    components+: [{
      class: 'StartBtnMove',
      lightTrans: ['Gleam' + i for i in gleams],
      lightMask: ['Spark' + i for i in gleams],
      LightImage: 'Breath',
      intervalTime: 0.05,
    }],
  }],
};

local link(name, text, handler) = ui.hotspot(name, [108, 44], call(handler), [
  ui.strong('Label', text, 18) { size: [116, 28], color: ui.teal },
]);
local agreement = ui.row('Agreement', [
  ui.toggle('Agree', '我已阅读并同意', ui.hide('Reminder')),
  link('Terms', '《用户协议》', 'BtnOfProtocol1'),
  link('Privacy', '《隐私政策》', 'BtnOfProtocol2'),
], 0) { at: [0, -220] };

local advice = ui.card('Advice', [164, 128], [
  ui.strong('Title', '健康游戏忠告', 14) { anchor: 'top', at: [0, -16], size: [124, 20], color: ui.paleGold },
  ui.label('Words', '抵制不良游戏 拒绝盗版游戏\n注意自我保护 谨防受骗上当\n适度游戏益脑 沉迷游戏伤身\n合理安排时间 享受健康生活', 12) { size: [148, 70], at: [0, 6] },
  ui.hotspot('Understood', [140, 44], [call('BtnOfAgreeDeclare'), call('popGiftBox')], [ui.strong('Label', '知道了', 15) { color: ui.teal, at: [0, -6], size: [100, 22] }]) {
    anchor: 'bottom',
    at: [0, 22],
  },
]) { anchor: 'bottomLeft', pivot: [0, 0], at: [6, 6] };

local foldHeight = 470;
local sideBar = ui.box('SideBar', [0, 0], [
  // Folded, the buttons lie above the window that shows them.
  ui.box('Fold', [96, foldHeight], [
    ui.box('Folded', [0, 0], [
      ui.iconButton('Notices', 'icons/notice', caption='公告', side=52),
      ui.iconButton('GiftCode', 'icons/gift', caption='礼包码', side=52),
      ui.iconButton('Help', 'icons/help', caption='帮助', side=52),
      ui.iconButton('About', 'icons/info', caption='关于', side=52),
      ui.iconButton('CancelAccount', 'icons/leave', caption='注销账号', side=52),
      ui.iconButton('MoreGames', 'icons/games', caption='更多游戏', side=52),
    ]) { anchor: 'top', at: [0, 42] },
  ]) { pivot: [0.5, 1], at: [0, -42], components+: [{ class: 'Mask' }] },
  ui.iconButton('More', 'icons/menu', ui.call('Start.ButtonClick::toggleFold'), '更多', 52),
  ui.iconButton('Settings', 'icons/settings', caption='设置', side=52) { at: [-64, 0] },
  ui.iconButton('Music', 'icons/sound_on', caption='声音', side=52) {
    at: [-128, 0],
    children+: [ui.icon('Muted', 'icons/sound_off', 35) { active: false }],
  },
]) {
  anchor: 'topRight',
  at: [-42, -36],
  components+: [{
    class: 'Start.ButtonClick',
    buttonFather: 'Folded',
    setIma: 'More/Icon',
    BgAudioToOn: 'Music/Icon',
    BgAudioToOff: 'Music/Muted',
    Settingbtn: 'Settings',
    Musicbtn: 'Music',
    PublicMessagebtn: 'Notices',
    Cdkeybtn: 'GiftCode',
    Helpbtn: 'Help',
    Aboutbtn: 'About',
    Cancellationbtn: 'CancelAccount',
    MoreGamebtn: 'MoreGames',
    UserAgreementbtn: 'SettingsPanel/ShowTerms',
    PrivacyPolicybtn: 'SettingsPanel/ShowPrivacy',
    Informationbtn: 'SettingsPanel/ShowInformation',
    SDKbtn: 'SettingsPanel/ShowSdks',
    ICPRecordbtn: 'SettingsPanel/Record',
  }],
};

local gameCenter = ui.column('GameCenter', [
  ui.iconButton('Mail', 'icons/mail', caption='邮件', side=52) {
    children+: [ui.dot()],
    components+: [{ class: 'Start.Mail', mailBtn: '.', tipObj: 'Dot' }],
  },
  ui.iconButton('Activity', 'icons/trophy', caption='活动', side=52) { components+: [{ class: 'Start.Activity', activityBtn: '.' }] },
  menus.freeDiamonds('Start.StartPanel') { size: [52, 52] },
  ui.iconButton('Login', 'icons/hero', caption='360登录', side=52) { active: false },
], 22) { anchor: 'topLeft', pivot: [0.5, 1], at: [44, -44] };

local panels = import 'screens/title_panels.libsonnet';

ui.screen('Title', [
  {
    class: 'Start.StartPanel',
    buttonClick: 'SideBar',
    AboutPanel: 'AboutPanel',
    HelpPanel: 'HelpPanel',
    CdKeyPanel: 'GiftCodePanel',
    SetPanel: 'SettingsPanel',
    SurePanel: 'CancelPanel',
    onlinePackPanel: 'OnlinePack',
    uidText: 'PlayerId',
    _360Btn: 'Login',
    mail: 'Mail',
    selectToggle: 'Agree',
    yearTip: 'Pointer',
    Info: 'Reminder',
    DeclareGo: 'Advice',
  },
  { class: 'GiftController' },
  pages.title,
], [
  ui.backdrop('backdrops/title'),
  entrance,
  ui.overlay('Front', [
    logo,
    startButton,
    agreement,
    ui.icon('Pointer', 'icons/hand', 40) { at: [-196, -226], rotation: [0, 0, -75], components+: [ui.pulse(1.18, 0.45)] },
    ui.band('Reminder', [560, 46], [ui.strong('Label', '请先阅读并同意用户协议和隐私政策', 20) { color: ui.paleGold }]) {
      at: [0, -102],
      active: false,
      components+: [{ class: 'PopIn' }],
    },
    ui.box('LicencePlace', [420, 28], [{ include: 'screens/licence' }]) { anchor: 'bottom', at: [0, 14] },
    ui.strong('PlayerId', '', 14) { anchor: 'topLeft', align: 'Left', at: [14, -20], size: [200, 22], bold: false },
    ui.card('Age', [64, 76], [
      ui.heading('Years', '12+', 26) { at: [0, 10], size: [56, 36] },
      ui.label('Label', '适龄提示', 12) { at: [0, -20], size: [56, 18] },
    ]) + ui.pressable(call('OnClickAge')) + { anchor: 'topLeft', at: [118, -80] },
    advice,
    gameCenter,
    sideBar,
  ]),
] + panels) { active: true }

// The title screen's small panels.
local ui = import 'kit/ui.libsonnet';
local leaflets = import 'tables/leaflets.libsonnet';

// A dialog whose class closes it with `closePanel`.
local panel(name, title, size, component, children) =
  ui.dialog(name, title, size, ui.call(component.class + '::closePanel'), [component], children);
local reading(name, title, component, text) =
  panel(name, title, [560, 400], component, [ui.article('Article', text, [500, 316]) { at: [0, -14] }]);

local wide = { size: [200, 50] };

[
  reading('AboutPanel', '关于', { class: 'Start.AboutPanel', aboutText: 'Body' }, leaflets.about),
  reading('HelpPanel', '帮助', { class: 'Start.HelpPanel', helpText: 'Body' }, leaflets.help),

  local redeem = ui.call('Start.CdkeyPanel::getCdKeyBack');
  panel('GiftCodePanel', '礼包码', [460, 290], { class: 'Start.CdkeyPanel', cdkeyInput: 'Code' }, [
    ui.icon('Gift', 'icons/gift', 64) { at: [0, 66] },
    ui.input('Code', '请输入礼包码') { at: [0, -2] },
    ui.primary('Redeem', '兑换', redeem) { anchor: 'bottom', at: [0, 56] },
  ]),

  // All but the last of its buttons are the side bar's.
  panel('SettingsPanel', '设置', [500, 300], { class: 'Start.SetPanel' }, [
    ui.grid('Links', 2, [
      ui.secondary('ShowTerms', '用户协议') + wide,
      ui.secondary('ShowPrivacy', '隐私政策') + wide,
      ui.secondary('ShowInformation', '个人信息清单') + wide,
      ui.secondary('ShowSdks', '第三方共享清单') + wide,
    ]) { at: [0, 36] },
    ui.quiet('AskToCancel', '注销账号', ui.show('CancelPanel')) + wide + { at: [0, -62] },
    ui.note('Record') { anchor: 'bottom', at: [0, 36] },
  ]),

  panel('CancelPanel', '注销账号', [460, 260], { class: 'Start.SureCancelPanel', SureBtn: 'Sure' }, [
    ui.paragraph('Warning', '注销后，账号及其数据将无法找回。\n确定要注销吗？', [400, 80], 20) { at: [0, 22] },
    ui.row('Buttons', [
      ui.quiet('Sure', '确定注销'),
      ui.primary('Stay', '再想想', ui.call('Start.SureCancelPanel::closePanel')),
    ], 20) { anchor: 'bottom', at: [0, 54] },
  ]),

  ui.dialog('OnlinePack', '联网有礼', [460, 340], [], [{ class: 'Start.OnlinePackPanel', openMobileNetBtn: 'GoOnline', closeBtn: 'Close' }], [
    ui.rays('Rays', 220) { at: [0, 52] },
    ui.item('Gift', 'icons/coins', '1000', 104) { at: [0, 52] },
    ui.label('Offer', '打开移动网络，立即领取1000金币', 20) { at: [0, -38] },
    ui.primary('GoOnline', '打开网络') { anchor: 'bottom', at: [0, 58] },
  ]),
]

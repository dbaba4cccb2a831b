// The words of the stand-in for the Android side. An object maps the labels of a sheet (templates/android.jsonnet) to
// what they say.
local leaflets = import 'tables/leaflets.libsonnet';
local prices = import 'tables/prices.libsonnet';

local lines(list) = std.join('\n', list);
local page(heading, body) = { Heading: heading, Body: lines(body) };

{
  // By channel, for the channels whose stores charge their own prices; any other charges General's.
  goods: {
    [channel]: {
      [std.toString(good.sdkId)]: { Good: good.name, Price: '¥ ' + prices.text(prices.on(channel, good)) }
      for good in prices.all
    }
    for channel in prices.channels
  },
  unknownGood: { Good: '游戏道具', Price: '¥ 0' },

  exit: page('退出游戏', ['进度已经保存。确定要离开吗？']),
  login: page('360账号登录', ['这只是模拟登录，不需要账号和密码。', '确定即以本机的玩家身份登录。']),

  licence: '烬翼 单机版 · 所有支付均为模拟，不收取任何费用',
  about: leaflets.about,
  help: leaflets.help,

  mail: page('邮件', ['收件箱里没有新邮件。', '本版本离线运行，不会收到服务器的来信。']),
  notice: page('公告', ['欢迎来到烬翼！', '商城中的所有商品都可以免费体验，支付只是模拟。']),
  activity: page('活动中心', ['在「更多 - 礼包码」中输入下面的礼包码，即可领取见面礼。每个存档限领一次。', '']),
  privacy: page('隐私政策', [
    '本游戏不收集、不上传任何个人信息。',
    '存档与一个随机生成的玩家编号只保存在这台电脑上，删除存档文件夹即可全部清除。',
  ]),
  agreement: page('用户协议', [
    '本游戏按现状免费提供，供个人娱乐。',
    '游戏内的价格、支付与广告均为模拟，不产生真实交易；虚拟物品没有现金价值。',
  ]),
  personalData: page('个人信息', ['本游戏没有账号，也不收集个人信息。', '标题画面上的玩家编号是随机生成的，只保存在本机。']),
  sdks: page('第三方服务', ['本版本没有接入任何第三方服务。', '支付、广告与游戏中心都在本机模拟，不会联网。']),
  logout: page('注销账号', ['本版本没有联网账号，无需注销。', '如果想从头开始，删除存档文件夹即可。']),
  web: page('版本说明', ['这是烬翼的单机版，没有备案号可供查询。', '所有支付均为模拟，不收取任何费用。']),
}

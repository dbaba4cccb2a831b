// The map of the coin chapters.
local map = import 'kit/map.libsonnet';
local menus = import 'kit/menus.libsonnet';
local ui = import 'kit/ui.libsonnet';
local pages = import 'tables/pages.libsonnet';

ui.screen('CoinMap', [{ class: 'VipCoinChapterPanel.VipCoinChapterPanel', capter: 'List' }, pages.coinChapters], [
  map.list(
    { class: 'VipCoinChapterPanel.VipCoinChapter', capterSprite: ['map/coin', 'map/hoard'] },
    [{ name: '藏金外殿', picture: 'places/vault' }, { name: '藏金内殿', picture: 'places/vault' }],
    function(i) map.button('map/coin'),
  ),
  ui.band('Hint', [620, 40], [ui.strong('Label', 'VIP专属：十座宝库全部开放，跑得越远，金币越多', 18) { size: [560, 30] }]) {
    anchor: 'bottom',
    at: [0, 42],
  },
  ui.header('金币关卡', ui.call('VipCoinChapterPanel.VipCoinChapterPanel::Back'), menus.wallets),
])

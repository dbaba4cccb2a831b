// The managers of the platform services, for the first scene. The Android side sends its messages to these objects by
// name. Every address is empty, so nothing leaves the machine until one is filled in.
local prices = import 'tables/prices.libsonnet';

local manager(name, components) = { name: name, components: components };

local managers = [
  manager('Payment', [
    {
      class: 'ReadData',
      thingItem: [
        {
          sdkId: good.sdkId,
          ItemId: good.itemId,
          Price: good.price,
          PriceOnXiaoMi: good.xiaoMi,
          PriceOnUUC: good.uuc,
          level: good.level,
          name: good.name,
        }
        for good in prices.all
      ],
    },
    { class: 'Payment' },
    { class: 'DefaultSDKInfImpl' },
  ]),
  manager('GameCenter', [
    { class: 'QuorvelSDKMgr', appId: 100271, ChannelIDs: ['1001', '1002'] },
    { class: 'QuorvelSDKCallback' },
  ]),
  manager('Channels', [{ class: class } for class in ['_360SDKMgr', '_360SDKCallback', 'BaiDuSDKMgr', 'AnZhiSDKMgr']]),
  manager('Logs', [{ class: 'Logment' }, { class: 'LogPageManager' }, { class: 'StepLoggerManager', serverHost: '' }]),
  manager('Videos', [{ class: 'VideoPlayManager' }]),
  manager('UpdateGame', [{ class: 'UpdateGame' }]) { active: false },
  manager('SDKLinkUI', [{ class: 'SDKLinkUI' }]),
  manager('AdResults', [{ class: 'OrvAdResultCallback' }]),
  manager('PayResults', [{ class: 'OrvPayCallback' }]),
  manager('Charges', import 'tables/charges.libsonnet'),
  manager('NetworkProbe', [{ class: 'NSDKInterface.Helper.OrvoPing', dnsHost: '', logServerHost: '' }]),
];

// In one tree, so that those outlive the level loads too that do not ask to.
[{ name: 'Services', children: managers }]

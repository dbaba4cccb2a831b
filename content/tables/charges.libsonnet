// The SDK facade's tables of store products, as components. The game's own purchases do not read them.
local prices = import 'tables/prices.libsonnet';

local product(good) = 'emberwing_' + good.sdkId;

local items(amountOf) = [
  { chargeIndex: good.sdkId, chargeAmount: amountOf(good), chargeName: product(good), chargeDesc: good.name }
  for good in prices.all
];
local store(class, amountOf=function(good) good.price) = { class: class, mGoup: { items: items(amountOf) } };

// Oppo counts in hundredths of each country's own currency, and takes whole units only.
local perYuan = { IN: 12, ID: 2200, TW: 4.5, VN: 3400, TH: 5, PH: 8, MY: 0.65 };

[
  {
    class: 'OrvPayConfig',
    tag: 'emberwing',
    mChargeType: 'GooglePlay',
    VXPayItems: [
      {
        chargeId: good.sdkId,
        displayName: good.name,
        vxName: product(good),
        vxPrice: good.price,
        miName: product(good),
        miPrice: good.xiaoMi,
        iosName: product(good),
        iosPrice: good.price,
      }
      for good in prices.all
    ],
  },
  store('VX_MIChargeConfig', function(good) good.xiaoMi),
  store('VX_HUAWEIChargeConfig'),
  store('VX_SAMSUNGChargeConfig'),
  store('VX_VIVOChargeConfig'),
  { class: 'VX_OppoChargeConfig' } + {
    ['mGoup' + country]: { items: items(function(good) 100 * std.ceil(good.price * perYuan[country])) }
    for country in std.objectFields(perYuan)
  },
]

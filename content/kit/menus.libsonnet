// What the title screen, hero selection and the maps share.
local effects = import 'kit/effects.libsonnet';
local ui = import 'kit/ui.libsonnet';
local upgrading = import 'kit/upgrading.libsonnet';

{
  // For a page's `extras`.
  wallets:: [upgrading.wallets()],

  freeDiamonds(screenClass):: ui.iconButton('Free', 'icons/video', ui.call(screenClass + '::BtnOfFree'), '免费钻石'),

  // Sparks that drift up from a strip of that width, in canvas units.
  embers(name, width, color='#FF9A3F', rate=14, lifetime=4):: effects.particles(name, {
    texture: 'fx/glow',
    looping: true,
    prewarm: true,
    rate: rate,
    lifetime: lifetime,
    area: [width / 2, 10, 0],
    spread: 25,
    startSpeed: 70,
    startSize: 16,
    flutter: 14,
    variety: 0.7,
    sizes: [0.4, 1, 0.7, 0],
    colors: ['#FFFFFF', color, color],
  }),
}

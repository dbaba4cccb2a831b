// The battle HUD, from the back to the front.
local ui = import 'kit/ui.libsonnet';
local pages = import 'tables/pages.libsonnet';

local parts = [
  {
    objects: [ui.image('HitFlash', 'ui/vignette') + ui.filling + { color: '#FF2A1A00' }],
    fields: { beAttack: 'HitFlash' },
  },
  import 'screens/hud/status.libsonnet',
  import 'screens/hud/controls.libsonnet',
  import 'screens/hud/banners.libsonnet',
  import 'screens/hud/sheets.libsonnet',
];

ui.screen(
  'Hud',
  [std.foldl(function(all, part) all + part.fields, parts, { class: 'GamePanel' }), pages.battle],
  std.flatMap(function(part) part.objects, parts),
)

// What the heroes' attacks and skills spawn.
(import 'kit/battle/hero0.libsonnet').templates
+ (import 'kit/battle/hero1.libsonnet').templates
+ (import 'kit/battle/hero2.libsonnet').templates

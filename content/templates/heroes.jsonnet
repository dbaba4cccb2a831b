local hero = import 'kit/battle/hero.libsonnet';

{
  hero0: hero(0, import 'kit/battle/hero0.libsonnet'),
  hero1: hero(1, import 'kit/battle/hero1.libsonnet'),
  hero2: hero(2, import 'kit/battle/hero2.libsonnet'),
}

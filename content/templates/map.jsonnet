local map = import 'kit/map.libsonnet';

{ bossButton: map.button('map/boss', 104) }

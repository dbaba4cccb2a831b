// The wings that heroes wear in battle, swept back so that the side camera sees their span.
local wings = import 'kit/figures/wings.libsonnet';

{ [name]: wings.pair(name, spread=28, layer='Player') { scale: 0.72 } for name in wings.names }

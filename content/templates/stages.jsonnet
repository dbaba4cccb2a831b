// The eight stages that the pure-attack chain goes round: a short approach, one arena and the portal.
local k = import 'kit/level.libsonnet';

local stage(i, approach, waves) = k.stage(k.places.trial(i), [
  k.run(18) + approach,
  k.arena(std.map(k.wave, waves), doors='Light', class='PureAttackModeBegin'),
  k.run(8) + k.coins.line(at=1, count=7),
]);
local hurdle(trap) = trap(at=10) + k.coins.arc(over=10);
local respite = k.pickup('heal', at=6) + k.coins.line(at=9);

{
  stage0: stage(0, k.coins.line(at=6), [{ grunt: 3 }, { grunt: 3, archer: 1 }]),
  stage1: stage(1, hurdle(k.traps.spikes), [{ hound: 3 }, { hound: 2, archer: 2 }]),
  stage2: stage(2, respite, [{ shield: 1, archer: 2 }, { bomber: 2, grunt: 2 }, { shield: 2 }]),
  stage3: stage(3, hurdle(k.traps.fire), [{ spider: 3 }, { brute: 1, grunt: 2 }]),
  stage4: stage(4, hurdle(k.traps.saw), [{ mage: 1, shield: 2 }, { mage: 2, hound: 2 }]),
  stage5: stage(5, respite, [{ assassin: 2 }, { turret: 1, spider: 3 }, { assassin: 2, bomber: 2 }]),
  stage6: stage(6, hurdle(k.traps.deadfall), [{ turret: 2, grunt: 3 }, { brute: 1, mage: 2 }]),
  stage7: stage(7, k.pickup('shield', at=14), [{ shield: 2, mage: 1, archer: 1 }, { assassin: 2, hound: 2 }, { brute: 2 }]),
}

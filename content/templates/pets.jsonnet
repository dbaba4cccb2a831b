local skills = (import 'kit/battle/pets.libsonnet').skills;
local fx = import 'kit/effects.libsonnet';
local figures = import 'kit/figures/pets.libsonnet';
local s = import 'kit/shapes.libsonnet';
local fighters = import 'tables/fighters.libsonnet';

local rays(color) =
  s.ring(0.45, 2.4, s.alpha(color, 0.7)) { top: s.alpha(color, 0), arc: [0, 14], sides: 1, repeat: { count: 12, turn: [30, 0, 0] } };

// Plays while the game stands still.
local closeUp(color) = fx.group('CloseUp', [
  fx.flare('Veil', [s.quad(9, 4, '#05060FB0')], 1.5, { blend: 'Alpha', colors: ['#FFFFFF00'] + std.repeat(['#FFFFFF'], 9) }),
  fx.flare('Rays', [rays(color)], 1.5, { turning: [50, 0, 0], sizes: [0.2, 1, 1, 1, 1.1, 1.2] }),
  fx.gather(color, 3.2, 0.6) { scale: 0.35 },
  fx.delayed(fx.ring(color, 1.6, 0.35, 0.15), 0.9),
  fx.delayed(fx.sparks(color, 30, 22, 0.2, 0.5), 0.9) { scale: 0.35 },
]) { active: false, components+: [{ class: 'ParticleIgnoreTimeScale' }] };

local pet(petI) = {
  local row = fighters.pets[petI],
  layer: 'Pet',
  components: [{
    class: 'Pet',
    skill: { skillObj: 'Skill', cd: row.skill.cd },
    buffs: row.buffs,
    passiveSkill: row.passive { name:: null, description:: null },
    bodyEffect: 'CloseUp',
  }],
  children: [
    figures[petI].model { scale: 0.85 },
    fx.wake(skills[petI].color, 0.18, 10),
    closeUp(skills[petI].color),
    { name: 'Skill', active: false, components: skills[petI].components },
  ],
};

{ ['pet' + petI]: pet(petI) for petI in std.range(0, std.length(figures) - 1) }

local skills = (import 'kit/battle/pets.libsonnet').skills;
local fx = import 'kit/effects.libsonnet';
local figures = import 'kit/figures/pets.libsonnet';
local s = import 'kit/shapes.libsonnet';
local fighters = import 'tables/fighters.libsonnet';

// Plays while the game stands still.
local closeUp(color) = fx.group('CloseUp', [
  fx.flare('Rays',
           [s.ring(0.45, 2.4, s.alpha(color, 0.55)) { top: s.alpha(color, 0), arc: [0, 14], sides: 1, repeat: { count: 12, turn: [30, 0, 0] } }],
           1.5,
           { turning: [50, 0, 0], sizes: [0.2, 1, 1, 1, 1.1, 1.2] }),
  fx.gather(color, 1.3, 0.6),
  fx.delayed(fx.burst(color, 1.1), 0.9),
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
    // Above the hero's shoulder, so that it never hides them.
    figures[petI].model { position: [0, 0.15, 0], scale: 0.85 },
    fx.wake(skills[petI].color, 0.18, 10),
    closeUp(skills[petI].color),
    { name: 'Skill', active: false, components: skills[petI].components },
  ],
};

{ ['pet' + petI]: pet(petI) for petI in std.range(0, std.length(figures) - 1) }

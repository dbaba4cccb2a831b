/*
 * Emits particles on a clock of its own and draws them as quads or models. `advance` moves the
 * clock, makes the births that have come due and drops the dead; it is called from `onAfterFrame`,
 * or from `simulate` once that has taken over. A particle stores only how it was born, and `draw`
 * works out its position, speed and look from its age. Frame length therefore doesn't bend its
 * path.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/PerGame.h"
#include "engine/render/DrawList.h"
#include "engine/render/Ramp.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

constexpr double gravity = 9.81;
// Keeps the period in `advance` above zero; with a period of 0, a looping system would make bursts
// without end.
constexpr double shortestDuration = 0.01;

/// Gives each start of a system a stream of its own, leaving the game's alone.
struct Seeds {
    RandomStream stream;
};

Vec3 directionWithin(RandomStream& random, const Vec3& axis, double spread) {
    // Even steps in the cosine spread directions evenly over the sphere's cap; even steps in the
    // angle would crowd them around the axis. A spread of 180 gives -1 to 1, the whole sphere.
    const double ahead = random.between(std::cos(radians(spread)), 1);
    const double around = radians(random.between(0, 360)), aside = std::sqrt(1 - ahead * ahead);
    const Vec3 forward = axis.normalized();
    // Any helper not parallel to `forward` will do. Near the vertical `up` would give a cross
    // product close to zero, so `right` steps in.
    const Vec3 across = cross(forward, std::abs(forward.y) < 0.9 ? Vec3::up : Vec3::right).normalized();
    return forward * ahead + (across * std::cos(around) + cross(forward, across) * std::sin(around)) * aside;
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem)

ParticleSystem::ParticleSystem() {
    blend = Blend::Additive;
}

void ParticleSystem::simulate(double seconds) {
    for (const auto& system : object().getAllInChildren<ParticleSystem>()) {
        system->isDriven_ = true;
        system->advance(seconds);
    }
}

void ParticleSystem::play() {
    for (const auto& system : object().getAllInChildren<ParticleSystem>()) {
        system->isDriven_ = false;
        // A system still running goes on where it is; only one that was stopped, or has ended and
        // is empty, starts again.
        if (system->isStopped_ || (!system->isEmitting() && system->particles_.empty())) system->restart();
    }
}

void ParticleSystem::stop() {
    for (const auto& system : object().getAllInChildren<ParticleSystem>()) system->isStopped_ = true;
}

bool ParticleSystem::isAlive() const {
    return std::ranges::any_of(object().getAllInChildren<ParticleSystem>(), [](const auto& system) {
        return system->isLive() && (system->isEmitting() || !system->particles_.empty());
    });
}

void ParticleSystem::onEnable() {
    // Enters it in the list of renderers, without which it would not be found for drawing.
    Renderer::onEnable();
    isDriven_ = false;
    restart();
}

void ParticleSystem::onAfterFrame() {
    if (!isDriven_) advance(Clock::deltaTime());
}

// Sets the clock to minus the delay, so births begin when it reaches 0. With `prewarm` it starts a
// lifetime ahead instead, ignoring the delay, and the first `advance` makes up all the births
// since 0.
void ParticleSystem::restart() {
    random_ = RandomStream(perGame<Seeds>().stream.next());
    particles_.clear();
    // Nothing is born before the first advance, by when a pooled effect has been put in its place.
    time_ = prewarm ? lifetime : -delay;
    burstsMade_ = 0;
    streamed_ = 0;
    isStopped_ = false;
}

bool ParticleSystem::isEmitting() const {
    // No burst made yet means the start is still to come, so a system waiting out its delay counts
    // as emitting. `advance` counts bursts even when `burst` is 0, so this ends for them too.
    return !isStopped_ && (looping || burstsMade_ == 0 || (rate > 0 && time_ < duration));
}

void ParticleSystem::advance(double seconds) {
    time_ += seconds;
    if (!isStopped_) {
        const double period = std::max(duration, shortestDuration);
        // Catches up on every period begun: looping with a duration of 1, time 2.5 has bursts at
        // 0, 1 and 2. Without looping only the one at 0 is made.
        for (; burstsMade_ * period <= time_ && (looping || burstsMade_ == 0); ++burstsMade_) {
            for (int i = 0; i < burst; ++i) emit(burstsMade_ * period);
        }
        const double due = rate * (looping ? time_ : std::min(time_, duration));
        // Each birth gets its exact time, not the frame's. At rate 10 and time 0.25, 2.5 are due,
        // so three are born, at 0, 0.1 and 0.2. A rate of 0 never enters the loop, so nothing is
        // divided by it.
        for (; static_cast<double>(streamed_) < due; ++streamed_) emit(static_cast<double>(streamed_) / rate);
    }
    // Comes after the births, so that one born and expired within a single long step goes at once.
    // It also runs when stopped, to let the rest die out.
    std::erase_if(particles_,
                  [&](const Particle& particle) { return time_ - particle.birthTime >= particle.lifetime; });
}

double ParticleSystem::unit() const {
    return scalesWithObject ? std::abs(object().scale().y) : 1;
}

void ParticleSystem::emit(double birthTime) {
    // Shortens by a random share: 10 with a variety of 0.4 gives 6 to 10.
    const auto varied = [&](double most) { return most * (1 - random_.between(0, variety)); };
    const auto eitherWay = [&] { return random_.between(-1, 1); };
    const Vec3 heading = directionWithin(random_, direction, spread);
    // Braced initialisers run from left to right, so the order of these fields decides which
    // random number each one gets.
    Particle particle{.origin = area.scaled({eitherWay(), eitherWay(), eitherWay()}) + heading * radius,
                      .velocity = heading * varied(startSpeed),
                      .birthTime = birthTime,
                      .lifetime = varied(lifetime),
                      .size = varied(startSize),
                      .angle = random_.between(0, 360),
                      .spin = spin * eitherWay()};
    // Fixes the start in the world now, so the object can move away from it. Otherwise it stays in
    // the object's axes and `draw` applies the object's current place.
    if (worldSpace) {
        const Placement frame{position(), object().rotation(), Vec3::one * unit()};
        particle.origin = frame.toWorld(particle.origin);
        particle.velocity = frame.rotation * particle.velocity * unit();
    }
    particles_.push_back(particle);
}

void ParticleSystem::draw(DrawList& list) const {
    if (particles_.empty()) return;
    const Placement frame =
        list.inView(worldSpace ? Placement() : Placement{position(), object().rotation(), Vec3::one * unit()});
    // World down, turned into view space, where the positions below are added up.
    const Vec3 pull = list.view().rotation.inverse() * Vec3::down * (gravity * gravityModifier * unit());
    for (const Particle& particle : particles_) {
        const double age = time_ - particle.birthTime;
        const double speedLeft = std::exp(-drag * age);
        // The integral of the decaying speed. With a drag of 2, a particle aged 1 has gone as far
        // as 0.43 seconds at full speed would take it. Without drag the formula would be 0 / 0, so
        // the age itself is used.
        const double travel = drag > 0 ? (1 - speedLeft) / drag : age;
        // Starting from the particle's own angle keeps particles of the same age from swaying
        // together.
        const double phase = particle.angle + age * 2;
        const Vec3 wander = Vec3(std::sin(phase), std::sin(phase * 1.3) / 2, 0) * (flutter * unit());
        drawParticle(list, particle,
                     frame.toWorld(particle.origin + particle.velocity * travel) + pull * (age * age / 2) + wander,
                     frame.rotation * particle.velocity.scaled(frame.scale) * speedLeft + pull * age);
    }
}

void ParticleSystem::drawParticle(DrawList& list, const Particle& particle, const Vec3& at,
                                  const Vec3& velocity) const {
    const double age = time_ - particle.birthTime, life = age / particle.lifetime;
    const double fullSize = particle.size * unit(), size = fullSize * sampleRamp(sizes, life, 1.0);
    const double angle = spin > 0 ? particle.angle + particle.spin * age : 0;
    const Color color = sampleRamp(colors, life, Color());
    if (shapes) {
        const Quat turn =
            list.inView(object().world()).rotation * Quat::fromEuler(Vec3(angle, angle / 2, 0) + turning * age);
        // `growth` blends each axis between the full and the current size: with a full size of 2,
        // a current size of 1 and a growth of 1, 0, 1, the scale is 1, 2, 1.
        return list.addModel(*this, shapes.geometry(), {at, turn, Vec3::one * fullSize + growth * (size - fullSize)},
                             color);
    }

    const Vec3 heading = velocity.withZ(0);
    // A particle with no motion across the view has no direction to normalise, so it falls back to
    // its angle.
    const bool isStreak = stretch > 0 && heading.lengthSquared() > 0;
    const Vec3 axis = isStreak ? heading.normalized() : Vec3(std::cos(radians(angle)), std::sin(radians(angle)), 0);
    // A size of 0.2 at speed 10 with a stretch of 0.05 gives (0.2 + 0.5) / 2 = 0.35.
    const double halfLength = (size + heading.length() * stretch) / 2;
    // The corners of a square lie √2 times half its side from the middle; a streak is narrower, so
    // this covers it too.
    if (!list.view().sees(at, halfLength * std::numbers::sqrt2)) return;
    const Vec3 along = axis * halfLength, across = Vec3(-axis.y, axis.x, 0) * (size / 2);
    list.addQuad(*this, {{{at - along - across, {0, 0}, color},
                          {at - along + across, {0, 1}, color},
                          {at + along + across, {1, 1}, color},
                          {at + along - across, {1, 0}, color}}});
}

}  // namespace ember

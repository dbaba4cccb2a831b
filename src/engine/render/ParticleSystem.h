#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace ember {

/// Emits pictures or small models. It starts afresh whenever it is enabled, and keeps scaled time drawn or not.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    // When particles are born.
    double delay = 0;
    double duration = 1;
    bool looping = false;
    /// Starts as if it had been running for a lifetime.
    bool prewarm = false;
    /// At the start of each `duration`.
    int burst = 0;
    /// Per second.
    double rate = 0;

    // Where they start and how they move, along the object's axes.
    /// Half the sides of the box in which they are born.
    Vec3 area;
    /// How far along its own direction each is born; with a negative speed they gather.
    double radius = 0;
    Vec3 direction = Vec3::up;
    /// The most, in degrees, by which they stray from `direction`; 180 is every way.
    double spread = 180;
    double startSpeed = 0;
    /// Times 9.81 units a second squared, downward.
    double gravityModifier = 0;
    /// The rate at which they lose speed.
    double drag = 0;
    /// How far they wander from their path.
    double flutter = 0;
    /// They stay behind when the object moves on.
    bool worldSpace = false;
    /// Sizes and distances follow the object's scale.
    bool scalesWithObject = true;

    // How they look.
    double lifetime = 1;
    double startSize = 1;
    /// The share by which one's lifetime, speed and size may fall short.
    double variety = 0.4;
    /// Ramps over a lifetime; `sizes` multiply `startSize`.
    std::vector<Color> colors;
    std::vector<double> sizes;
    /// The most degrees a second; if any, each starts at an angle of its own.
    double spin = 0;
    /// Draws each as a streak as long as its way in this many seconds.
    double stretch = 0;
    /// In place of the picture.
    Model shapes;
    /// Degrees a second by which a model turns about its own axes.
    Vec3 turning;
    /// How far each axis of a model follows `sizes`.
    Vec3 growth = Vec3::one;

    SCENE_FIELDS_AFTER(Renderer, delay, duration, looping, prewarm, burst, rate, area, radius, direction, spread,
                       startSpeed, gravityModifier, drag, flutter, worldSpace, scalesWithObject, lifetime, startSize,
                       variety, colors, sizes, spin, stretch, shapes, turning, growth)

    // Each of these covers the shown systems below its object too.

    /// Advances by `seconds` now. From then on it moves only by this call, until `play`.
    void simulate(double seconds);
    /// Goes on by itself on scaled time; starts afresh if it has ended or was stopped.
    void play();
    /// Emits no more; the particles there are live out their time.
    void stop();
    /// It has particles, or will emit some.
    bool isAlive() const;

    int particleCount() const { return static_cast<int>(particles_.size()); }

    void draw(DrawList& list) const override;
    void onEnable() override;
    void onAfterFrame() override;

private:
    /// Only its birth is kept: where it is later follows from that, and is worked out when it is drawn.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        double birthTime, lifetime, size, angle, spin;
    };

    void restart();
    void advance(double seconds);
    void emit(double birthTime);
    bool isEmitting() const;
    double unit() const;
    /// `at` and `velocity` are in view space.
    void drawParticle(DrawList& list, const Particle& particle, const Vec3& at, const Vec3& velocity) const;

    std::vector<Particle> particles_;
    RandomStream random_;
    /// Since the end of the delay.
    double time_ = 0;
    int burstsMade_ = 0;
    std::int64_t streamed_ = 0;
    bool isStopped_ = false;
    bool isDriven_ = false;
};

}  // namespace ember

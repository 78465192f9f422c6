/*
 * Simulates short-lived particles and draws them as sprites or plain rectangles. Play starts a
 * cycle with a burst, then Update adds the steady stream, moves and ages the particles, and
 * removes those past their lifetime. Draw derives colour and size from age alone, so it changes no
 * state. Three flags steer this: emitting_ means new particles are due, playing_ keeps Update
 * working while particles remain, and paused_ freezes both.
 */
#include "ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/WorldView.h"
#include "engine/util/Random.h"

namespace engine {

namespace {
Color LerpColor(Color a, Color b, float t) {
    return a + (b - a) * t;
}
}  // namespace

float FloatRange::Pick() const {
    // A fixed range draws no random number, so giving a setting a real range shifts the sequence
    // that seeded runs replay.
    return min == max ? min : Random::Range(min, max);
}

template <typename F>
void ParticleEmitter::ForTree(bool withChildren, F&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleEmitter* e : gameObject()->GetComponentsInChildren<ParticleEmitter>(true)) fn(*e);
}

void ParticleEmitter::Awake() {
    // A negative maximum would turn into a huge size_t, hence the clamp.
    particles_.reserve(size_t(std::max(maxParticles, 0)));
    if (playOnAwake) Play(false);
}

void ParticleEmitter::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleEmitter& e) {
        // A paused emitter resumes where it was, with no new burst. One that is already emitting
        // is left alone, so repeated calls do not restart its cycle.
        if (e.paused_) {
            e.paused_ = false;
            return;
        }
        if (e.emitting_) return;
        e.playing_ = e.emitting_ = true;
        e.StartCycle();
    });
}

void ParticleEmitter::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleEmitter& e) {
        e.emitting_ = e.paused_ = false;
        if (clear) e.particles_.clear();
        // Particles left alive keep playing_ set, since Update would otherwise return early and
        // they would hang in place.
        e.playing_ = !e.particles_.empty();
    });
}

void ParticleEmitter::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleEmitter& e) {
        if (e.playing_) e.paused_ = true;
    });
}

void ParticleEmitter::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleEmitter& e) {
        e.particles_.clear();
        e.playing_ = e.emitting_;
    });
}

void ParticleEmitter::StartCycle() {
    cycleTime_ = 0;
    pendingEmission_ = 0;
    Emit(burstCount);
}

void ParticleEmitter::Emit(int count) {
    const Transform& t = *transform();
    Vector2 origin = t.position().xy();
    float turn = t.rotation();
    // Emission ends at maxParticles; what does not fit is dropped, not postponed.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        float angle = (direction + turn + Random::Range(-spread / 2, spread / 2)) * kDeg2Rad;
        Vector2 heading{std::cos(angle), std::sin(angle)};
        Vector2 offset;
        if (radius > 0) {
            // The square root spreads starts evenly over the area: a random 0.25 gives half the
            // radius, and the inner half of a circle holds a quarter of its area.
            float a = Random::Range(0.0f, 2 * kPi), r = radius * std::sqrt(Random::Value());
            offset = {std::cos(a) * r, std::sin(a) * r};
        }
        Color tint = tints.empty() ? Color::white() : tints[Random::Range(0, int(tints.size()))];
        particles_.push_back({origin + offset, heading * speed.Pick(), 0,
                              std::max(lifetime.Pick(), 1e-3f), startSize.Pick(),
                              startRotation.Pick(), angularVelocity.Pick(), tint});
    }
    // Emit may be called on a stopped emitter; without this its particles would never move or
    // expire.
    if (count > 0 && !particles_.empty()) playing_ = true;
}

void ParticleEmitter::Update() {
    if (paused_ || !playing_) return;
    float dt = Time::deltaTime();
    if (emitting_) {
        cycleTime_ += dt;
        pendingEmission_ += rateOverTime * dt;
        // Only whole particles are emitted and the fraction carries over: at 10 a second and 0.25
        // s frames, 2.5 gives 2 now, then 0.5 + 2.5 gives 3.
        int due = int(pendingEmission_);
        pendingEmission_ -= float(due);
        Emit(due);
        if (cycleTime_ >= duration) {
            if (looping)
                StartCycle();
            else
                emitting_ = false;
        }
    }
    for (Particle& p : particles_) {
        // Velocity changes before position, so gravity acts within the same step. Particles
        // emitted above are already moved and aged by this frame.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEmitter::Draw() {
    if (particles_.empty()) return;
    WorldView view = WorldView::Current();
    float aspect = sprite ? sprite->pixelSize().x / sprite->pixelSize().y : 1;
    for (const Particle& p : particles_) {
        // Stays below 1 after Update has removed expired particles, and Emit's minimum lifetime
        // rules out a division by zero.
        float life = p.age / p.lifetime;
        Color color = LerpColor(startColor, endColor, life) * p.tint;
        float height = p.size * Lerp(1, endScale, life) * view.pixelsPerUnit;
        Vector2 at = view.ToScreen(p.position);
        Placement where{{at.x - height * aspect / 2, at.y - height / 2, height * aspect, height},
                        {0.5f, 0.5f},
                        p.rotation};
        if (sprite)
            Graphics::DrawSprite(*sprite, where, {.color = color});
        else
            Graphics::FillRect(where, color);
    }
}

}  // namespace engine

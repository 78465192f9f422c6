#pragma once
// Bursts and streams of sprites: each particle leaves the emitter with a speed in a cone, falls
// with gravity and lives a while, its colour and size changing over its life. Runs on game time
// and draws among the world's sprites on its sorting layer. Random values come from
// engine::Random, so a seed replays the same particles.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float both) : min(both), max(both) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick() const;
};

class ParticleEmitter : public Component, public WorldDrawable {
public:
    // Settings, read as particles are emitted.
    std::shared_ptr<Sprite> sprite;  // none: plain squares
    float duration = 1;              // seconds of one emission cycle
    bool looping = false;
    bool playOnAwake = false;
    int burstCount = 10;     // emitted at the start of each cycle
    float rateOverTime = 0;  // particles a second during a cycle
    int maxParticles = 200;
    FloatRange lifetime{1};         // seconds
    FloatRange speed{3};            // world units a second
    float direction = 90;           // degrees, 0 along +x, turned with the object
    float spread = 360;             // width of the cone of directions, degrees
    float radius = 0;               // particles start anywhere in this circle
    Vector2 gravity{0, 0};          // world units a second squared
    FloatRange startSize{0.3f};     // height in world units; the sprite keeps its proportions
    float endScale = 1;             // size at the end of a life, times the start size
    FloatRange startRotation{0};    // degrees
    FloatRange angularVelocity{0};  // degrees a second
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};  // the colour reached at the end of a life (alpha fades)
    std::vector<Color> tints;    // each particle is tinted by one of these, at random; or none

    // Starts (or resumes) emitting; children's emitters too, when asked.
    void Play(bool withChildren = true);
    // Ends emission; the particles out there live on unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    // Freezes emission and particles until Play.
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now.
    void Emit(int count);

    // Emitting, or particles still alive; false while paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    int particleCount() const { return int(particles_.size()); }

    void Awake() override;
    void OnEnable() override { StartDrawing(); }
    void OnDisable() override { StopDrawing(); }
    void Update() override;
    void Draw() override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age, lifetime, size, rotation, spin;
        Color tint;
    };
    template <typename F>
    void ForTree(bool withChildren, F&& fn);
    void StartCycle();

    std::vector<Particle> particles_;
    bool playing_ = false, emitting_ = false, paused_ = false;
    float cycleTime_ = 0;
    float pendingEmission_ = 0;  // fraction of a particle carried to the next frame
};

}  // namespace engine

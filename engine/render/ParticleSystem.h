#pragma once
// A particle emitter, simulated on the game clock every frame (headless too): particles are
// born at the object at RateOverTime per second while it plays and emits, or at once by Emit,
// fly off within a cone around the object's up axis at StartSpeed, fall by GravityModifier,
// and live StartLifetime seconds while their size and colour move from start to end. In local
// space they ride along with the object; in world space they stay where they were born.
// Stop ends emission only: particles in flight live out their lives.
//   auto& smoke = obj.AddComponent<engine::ParticleSystem>();
//   smoke.RateOverTime = 30;  smoke.Emit(20);  smoke.ParticleCount();
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class ParticleSystemSimulationSpace : uint8_t { Local = 0, World = 1 };

struct Particle {
    Vector3 Position;  // in the simulation space
    Vector3 Velocity;  // units per second, same space
    float Age = 0.0f;
    float Lifetime = 1.0f;

    [[nodiscard]] float NormalizedAge() const noexcept { return Lifetime > 0.0f ? Age / Lifetime : 1.0f; }
};

class ParticleSystem final : public Component {
public:
    bool EmissionEnabled = true;
    float RateOverTime = 10.0f;  // particles per second while playing and emitting
    bool PlayOnCreate = true;
    float StartLifetime = 1.5f;  // seconds
    float StartSpeed = 2.0f;     // units per second
    float StartSize = 0.3f;      // units
    float EndSize = 0.6f;        // units, at the end of life
    Color StartColor = Color::White();
    Color EndColor{1.0f, 1.0f, 1.0f, 0.0f};
    float ConeAngle = 25.0f;       // degrees off the up axis
    float GravityModifier = 0.0f;  // times 9.81 units per second squared, downwards in world space
    int MaxParticles = 1000;
    ParticleSystemSimulationSpace SimulationSpace = ParticleSystemSimulationSpace::Local;

    void OnCreated() override;
    void Play() noexcept { m_playing = true; }
    void Stop() noexcept { m_playing = false; }
    [[nodiscard]] bool IsPlaying() const noexcept { return m_playing; }
    [[nodiscard]] bool IsEmitting() const noexcept { return m_playing && EmissionEnabled && RateOverTime > 0.0f; }

    // Emits `count` particles now, playing or not (up to MaxParticles alive).
    void Emit(int count);
    // Advances every particle by `deltaSeconds` and emits what the rate gives (the world calls
    // this once a frame with the scaled delta).
    void Simulate(float deltaSeconds);
    void Clear() noexcept { m_particles.clear(); }

    [[nodiscard]] int ParticleCount() const noexcept { return static_cast<int>(m_particles.size()); }
    [[nodiscard]] const std::vector<Particle>& Particles() const noexcept { return m_particles; }
    [[nodiscard]] float SizeAt(const Particle& p) const noexcept;
    [[nodiscard]] Color ColorAt(const Particle& p) const noexcept;

private:
    [[nodiscard]] float NextRandom() noexcept;

    bool m_playing = false;
    float m_pending = 0.0f;  // fractional particles owed by the rate
    uint32_t m_seed = 0x9e3779b9u;
    std::vector<Particle> m_particles;
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::ParticleSystemSimulationSpace, "ParticleSystemSimulationSpace",
                  {engine::ParticleSystemSimulationSpace::Local, "Local"},
                  {engine::ParticleSystemSimulationSpace::World, "World"})

/*
 * Moves, ages and emits particles. Simulate steps the live particles, drops the expired ones, then
 * turns the rate into a whole number for Emit, which appends to the same list until MaxParticles
 * are alive. NextRandom supplies the spread of directions and lifetimes from the system's own
 * seed. SizeAt and ColorAt store nothing and work out a look from a particle's age.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderScene.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleSystem::OnCreated() {
    if (PlayOnCreate) m_playing = true;
    // Each system draws its own sequence: particles never disturb the game's shared generator.
    m_seed ^= static_cast<uint32_t>(reinterpret_cast<uintptr_t>(this) >> 4);
    RenderScene::Of(GetGameObject().GetWorld()).Add(*this);
}

float ParticleSystem::NextRandom() noexcept {
    m_seed ^= m_seed << 13;
    m_seed ^= m_seed >> 17;
    m_seed ^= m_seed << 5;
    // The top 24 bits over 2^24 fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(m_seed >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const bool world = SimulationSpace == ParticleSystemSimulationSpace::World;
    const Transform& t = GetTransform();
    const Vector3 origin = world ? t.GetPosition() : Vector3::Zero();
    const float spread = std::tan(std::clamp(ConeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
    const size_t room = static_cast<size_t>(std::max(MaxParticles, 0));
    if (m_particles.capacity() < room) m_particles.reserve(room);
    for (int i = 0; i < count && m_particles.size() < room; ++i) {
        // A direction in the cone around local up.
        const float angle = NextRandom() * 2.0f * Mathf::PI;
        // The square root spreads directions evenly over the cone's cross-section instead of
        // crowding its middle.
        const float radius = std::sqrt(NextRandom()) * spread;
        Vector3 direction = Vector3(std::cos(angle) * radius, 1.0f, std::sin(angle) * radius).Normalized();
        if (world) direction = t.TransformDirection(direction);
        Particle p;
        p.Position = origin;
        p.Velocity = direction * StartSpeed;
        p.Lifetime = StartLifetime * (0.8f + 0.4f * NextRandom());
        m_particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float deltaSeconds) {
    if (deltaSeconds <= 0.0f) return;
    Vector3 gravity(0.0f, -9.81f * GravityModifier, 0.0f);
    if (SimulationSpace == ParticleSystemSimulationSpace::Local && GravityModifier != 0.0f) {
        // Keeps the pull pointing down in the world when the object is turned.
        gravity = GetTransform().InverseTransformDirection(gravity);
    }
    for (Particle& p : m_particles) {
        p.Age += deltaSeconds;
        p.Velocity += gravity * deltaSeconds;
        p.Position += p.Velocity * deltaSeconds;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
    if (IsEmitting()) {
        // At 10 a second and a 0.25 second step, 2.5 are owed: 2 are emitted and 0.5 carries over.
        // Births beyond the cap are not owed later.
        m_pending += RateOverTime * deltaSeconds;
        const int due = static_cast<int>(m_pending);
        m_pending -= static_cast<float>(due);
        Emit(due);
    } else {
        m_pending = 0.0f;
    }
}

float ParticleSystem::SizeAt(const Particle& p) const noexcept {
    return Mathf::Lerp(StartSize, EndSize, p.NormalizedAge());
}

Color ParticleSystem::ColorAt(const Particle& p) const noexcept {
    return Color::Lerp(StartColor, EndColor, p.NormalizedAge());
}

} // namespace engine

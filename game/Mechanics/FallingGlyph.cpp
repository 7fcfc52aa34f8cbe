/*
 * Gives a glyph a random sprite and a random spin, then watches it until it should be removed. A
 * single routine does both: setup runs first, and the loop after it checks age, stillness and
 * height at intervals. Meanwhile the physics step freezes the body whenever motion is not enabled,
 * and the loop takes that state into account.
 */
#include "game/Mechanics/FallingGlyph.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Projection/ProjectedRigidBodyConstrainer.h"
#include "game/Projection/ProjectionXYZExtensions_VectorMult.h"

namespace Kestrane::Mechanics {

using ActorMovers::DeviceInputs::MobileInputGate;
using Projection::ProjectionXYZ;

bool FallingGlyph::CoinFlip() { return engine::Random::Value() > 0.5f; }

void FallingGlyph::OnFirstFrame() { StartRoutine(FirstFrameRoutine()); }

void FallingGlyph::OnPhysicsStep() {
    // The handle is empty until the routine has fetched the body, so an earlier step does nothing.
    if (engine::Rigidbody* body = m_rigidbody.Get()) body->SetIsKinematic(!MobileInputGate::MotionIsEnabled());
}

engine::Routine FallingGlyph::FirstFrameRoutine() {
    m_rigidbody = GetComponent<engine::Rigidbody>();
    if (possibleGlyphs.empty()) {
        // Disables the component before throwing, since the sprite draw below needs at least one
        // entry.
        SetEnabled(false);
        throw engine::MissingReferenceException("No possible glyphs have been assigned to this FallingGlyph.");
    }
    engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>();
    if (renderer == nullptr) throw engine::MissingComponentException("FallingGlyph needs a SpriteRenderer on its object.");
    if (!m_rigidbody) throw engine::MissingComponentException("FallingGlyph needs a Rigidbody on its object.");
    renderer->SetSprite(possibleGlyphs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(possibleGlyphs.size())))]);

    const auto* constrainer = GetComponent<Projection::ProjectedRigidBodyConstrainer>();
    const ProjectionXYZ plane = constrainer != nullptr ? constrainer->Projection : ProjectionXYZ::InvalidProjection;
    const engine::Vector3 axis = Projection::ProjectionXYZExtensions_VectorMult::GetForceVectorMult(plane);
    // Direction and strength are drawn separately, so both ways of turning share the same range of
    // strengths.
    const float sign = CoinFlip() ? 1.0f : -1.0f;
    const float magnitude = engine::Random::Range(TORQUE_MIN, TORQUE_MAX);
    m_rigidbody->AddTorque(axis * magnitude * sign, engine::ForceMode::VelocityChange);

    const float killTime = engine::Time::GetTime() + MaxLifetimeSeconds;
    while (true) {
        // Age is tested only once per round and regardless of whether the body is frozen. With a
        // lifetime of 5 s and a check every 2 s, the glyph goes at about 6 s.
        if (RecycleAfterMaxTime && engine::Time::GetTime() >= killTime) {
            engine::Destroy(GetGameObject());
            co_return;
        }
        // Waiting before the speed test gives a new glyph time to start moving; tested at once, it
        // could count as still.
        co_await engine::WaitSeconds(RecycleCheckSeconds);
        engine::Rigidbody* body = m_rigidbody.Get();
        // A frozen body has stopped only because motion is off, so it must not be taken for one
        // that has come to rest. The height test is held back as well.
        if (body != nullptr && !body->GetIsKinematic()) {
            const bool still = RecycleOnStill && body->GetVelocity().Magnitude() < STILL_SPEED;
            const bool low = RecycleOnBelowMinimumY && GetTransform().GetPosition().y < MinWorldYPosition;
            if (still || low) {
                engine::Destroy(GetGameObject());
                co_return;
            }
        }
    }
}

} // namespace Kestrane::Mechanics

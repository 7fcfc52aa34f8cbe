/*
 * Once per late frame the brain picks a live virtual camera from the world's registry, asks it for
 * its state, blends that with the pose held at the switch and writes the result out. The live
 * camera, the last written state and the blend timers carry over from frame to frame, so a switch
 * is noticed by comparing with the previous frame. Cut listeners run last and so see the new live
 * camera and the pose already applied. A subscription is a movable token holding a brain handle
 * and an id, where id 0 means it holds nothing.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/cameras/detail/CameraRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

CameraCutSubscription::CameraCutSubscription(CameraCutSubscription&& other) noexcept
    : m_brain(std::move(other.m_brain)), m_id(other.m_id) {
    // Otherwise the moved-from token's destructor would end the subscription that now belongs to
    // this one.
    other.m_id = 0;
}

CameraCutSubscription& CameraCutSubscription::operator=(CameraCutSubscription&& other) noexcept {
    if (this != &other) {
        // The subscription held so far must end first, or its listener would stay registered with
        // no token left to remove it.
        Reset();
        m_brain = std::move(other.m_brain);
        m_id = other.m_id;
        other.m_id = 0;
    }
    return *this;
}

void CameraCutSubscription::Reset() {
    if (m_id != 0) {
        if (CameraBrain* brain = m_brain.Get()) brain->Unsubscribe(m_id);
    }
    m_id = 0;
    m_brain = nullptr;
}

float CameraBrain::BlendProgress() const noexcept {
    // This also keeps the division below away from a zero duration, since blending requires a
    // duration above 0.
    if (!IsBlending()) return 1.0f;
    return m_blendElapsed / m_blendDuration;
}

CameraCutSubscription CameraBrain::SubscribeCameraCut(CutListener listener) {
    if (!listener) throw ArgumentNullException("listener");
    // Ids start at 1 and are not reused, so an old token can't remove a newer listener.
    const uint64_t id = m_nextId++;
    m_listeners.emplace_back(id, std::move(listener));
    return CameraCutSubscription(Handle<CameraBrain>(this), id);
}

void CameraBrain::Unsubscribe(uint64_t id) {
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

// Answers from the brains' last late frame: a camera switched off since then still counts as live
// until its brain updates.
CameraBrain* CameraBrain::FindBrainFor(const VirtualCameraBase& camera) {
    World* world = World::CurrentOrNull();
    if (world == nullptr) return nullptr;
    for (CameraBrain* brain : world->GetSystem<detail::CameraRegistry>().Brains())
        if (brain->m_live.Get() == &camera) return brain;
    return nullptr;
}

void CameraBrain::OnSwitchedOn() { World::Current().GetSystem<detail::CameraRegistry>().AddBrain(*this); }

void CameraBrain::OnSwitchedOff() {
    World::Current().GetSystem<detail::CameraRegistry>().RemoveBrain(*this);
    m_live = nullptr;
    // With no state held, the next live camera counts as the first one: no blend and no cut.
    // Listeners stay subscribed.
    m_hasState = false;
    m_blendDuration = 0.0f;
}

void CameraBrain::ReportCut() {
    // A copy: a listener may subscribe or unsubscribe while the cut is reported.
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners) {
        // Skips a listener that an earlier one has just removed; one added during the report waits
        // for the next cut.
        const bool stillBound = std::any_of(m_listeners.begin(), m_listeners.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillBound) listener(*this);
    }
}

void CameraBrain::OnLateFrame() {
    const float dt = Time::GetDeltaTime();
    // Highest priority wins; the later switched on wins a tie.
    VirtualCameraBase* best = nullptr;
    // The list is in switch-on order, so with >= priorities 10, 20, 20 end on the third camera.
    for (VirtualCameraBase* camera : VirtualCameraBase::AllSwitchedOn())
        if (best == nullptr || camera->Priority >= best->Priority) best = camera;

    bool cut = false;
    if (best != m_live.Get()) {
        VirtualCameraBase* previous = m_live.Get();
        const bool hadLive = previous != nullptr || m_hasState;
        const bool previousLeft =
            previous == nullptr || !World::Current().GetSystem<detail::CameraRegistry>().IsSwitchedOn(*previous);
        m_live = best;
        if (best != nullptr) {
            if (hadLive && DefaultBlendTime > 0.0f) {
                // Starting from the last written state lets a switch in mid-blend continue without
                // a jump. Elapsed time starts at 0, so with a blend time of 2 and frames of 0.5 s
                // the progress runs 0, 0.25, 0.5, 0.75 and then the target is used directly.
                m_blendFrom = m_current;
                m_blendDuration = DefaultBlendTime;
                m_blendElapsed = 0.0f;
            } else {
                m_blendDuration = 0.0f;
            }
            // If camera 2 was live over camera 1 and is switched off, 1 < 2 makes this a fall back
            // and no cut. If camera 2 stays on and merely loses priority, previousLeft is false
            // and the cut is reported.
            const bool fallBack = previousLeft && best->SwitchOnOrder() < m_liveOrder;
            cut = hadLive && !fallBack;
            m_liveOrder = best->SwitchOnOrder();
        }
    } else if (IsBlending()) {
        m_blendElapsed += dt;
    }

    // With no live camera the transform keeps its last pose.
    if (VirtualCameraBase* live = m_live.Get()) {
        const CameraState target = live->ComputeState(dt);
        m_current = IsBlending() ? CameraState::Lerp(m_blendFrom, target, BlendProgress()) : target;
        m_hasState = true;
        GetTransform().SetPositionAndRotation(m_current.Position, m_current.Rotation);
        if (Camera* camera = GetComponent<Camera>()) camera->FieldOfView = m_current.FieldOfView;
    }
    if (cut) ReportCut();
}

} // namespace engine

#pragma once
// The controller on the real camera. In OnLateFrame it picks the live virtual camera (highest
// priority among the switched-on ones, the later switched on among equals), blends from the
// previous live one over DefaultBlendTime seconds, and writes the result onto its own transform
// and onto the Camera component of its object when there is one.
//
// A camera cut is reported each time another virtual camera takes over as live (with or without
// a blend), listeners receiving the brain; but not when the first one goes live (there is nothing
// to cut from), nor when the live one leaves (switched off or destroyed) and the brain falls back
// to one that was already on when it went live: the view only returns to a camera that waited.
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class CameraBrain;

// Ends its subscription when it goes away (or on Reset); harmless after the brain is gone.
class CameraCutSubscription {
public:
    CameraCutSubscription() = default;
    CameraCutSubscription(Handle<CameraBrain> brain, uint64_t id) : m_brain(std::move(brain)), m_id(id) {}
    CameraCutSubscription(const CameraCutSubscription&) = delete;
    CameraCutSubscription& operator=(const CameraCutSubscription&) = delete;
    CameraCutSubscription(CameraCutSubscription&& other) noexcept;
    CameraCutSubscription& operator=(CameraCutSubscription&& other) noexcept;
    ~CameraCutSubscription() { Reset(); }
    void Reset();
    [[nodiscard]] bool Active() const noexcept { return m_id != 0; }

private:
    Handle<CameraBrain> m_brain;
    uint64_t m_id = 0;
};

class CameraBrain final : public Component {
public:
    using CutListener = std::function<void(CameraBrain&)>;

    // Seconds; 0 or less switches straight to the new live camera.
    float DefaultBlendTime = 2.0f;

    CameraBrain() = default;
    // Listeners and the live camera are not copied.
    CameraBrain(const CameraBrain& other) : Component(other), DefaultBlendTime(other.DefaultBlendTime) {}

    // The live virtual camera, or null.
    [[nodiscard]] VirtualCameraBase* ActiveVirtualCamera() const { return m_live.Get(); }
    [[nodiscard]] bool IsBlending() const noexcept { return m_blendDuration > 0.0f && m_blendElapsed < m_blendDuration; }
    // 0..1 through the current blend; 1 when not blending.
    [[nodiscard]] float BlendProgress() const noexcept;
    // The state written last.
    [[nodiscard]] const CameraState& CurrentState() const noexcept { return m_current; }

    [[nodiscard]] CameraCutSubscription SubscribeCameraCut(CutListener listener);

    // The brain of the current world that has this camera live, or null.
    [[nodiscard]] static CameraBrain* FindBrainFor(const VirtualCameraBase& camera);

    void OnSwitchedOn() override;
    void OnLateFrame() override;
    void OnSwitchedOff() override;

private:
    friend class CameraCutSubscription;
    void Unsubscribe(uint64_t id);
    void ReportCut();

    Handle<VirtualCameraBase> m_live;
    uint64_t m_liveOrder = 0; // switch-on order of the live camera
    CameraState m_blendFrom;
    CameraState m_current;
    bool m_hasState = false;
    float m_blendDuration = 0.0f;
    float m_blendElapsed = 0.0f;
    uint64_t m_nextId = 1;
    std::vector<std::pair<uint64_t, CutListener>> m_listeners;
};

} // namespace engine

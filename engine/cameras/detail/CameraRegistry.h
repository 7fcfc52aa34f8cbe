/*
 * Cameras and brains add themselves here when switched on and remove themselves when switched off,
 * and the brain reads the camera list to choose the live one. Entries are handles, so objects that
 * are gone are skipped on reading and swept out by the next removal.
 */
#pragma once
// Per-world lists of the switched-on virtual cameras and brains, in switch-on order.
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {
class VirtualCameraBase;
class CameraBrain;
} // namespace engine

namespace engine::detail {

class CameraRegistry final : public WorldSystem {
public:
    // Returns the camera's place in the switch-on order (counts up from 1 for the world's life).
    uint64_t Add(VirtualCameraBase& camera) {
        // Removing first keeps one entry per camera and moves a repeated switch-on to the end of
        // the order.
        Remove(camera);
        m_cameras.emplace_back(&camera);
        // Removal never lowers the counter, so a later switch-on has the larger number, and 0
        // stays free for cameras never switched on.
        return ++m_switchOns;
    }
    [[nodiscard]] bool IsSwitchedOn(const VirtualCameraBase& camera) const {
        return std::any_of(m_cameras.begin(), m_cameras.end(), [&](const Handle<VirtualCameraBase>& h) {
            return h.Alive() && h.GetObject() == static_cast<const Object*>(&camera);
        });
    }
    void Remove(const VirtualCameraBase& camera) {
        std::erase_if(m_cameras, [&](const Handle<VirtualCameraBase>& h) {
            return !h.Alive() || h.GetObject() == static_cast<const Object*>(&camera);
        });
    }
    // Returns a separate list, so switching cameras while a caller loops over it doesn't disturb
    // the loop.
    [[nodiscard]] std::vector<VirtualCameraBase*> SwitchedOn() const {
        std::vector<VirtualCameraBase*> out;
        for (const auto& h : m_cameras)
            if (VirtualCameraBase* c = h.Get()) out.push_back(c);
        return out;
    }

    void AddBrain(CameraBrain& brain) {
        // Unlike a camera, a brain added twice keeps its original place.
        for (const auto& h : m_brains)
            if (h.Get() == &brain) return;
        m_brains.emplace_back(&brain);
    }
    void RemoveBrain(const CameraBrain& brain) {
        std::erase_if(m_brains, [&](const Handle<CameraBrain>& h) { return !h.Alive() || h.Get() == &brain; });
    }
    [[nodiscard]] std::vector<CameraBrain*> Brains() const {
        std::vector<CameraBrain*> out;
        for (const auto& h : m_brains)
            if (CameraBrain* b = h.Get()) out.push_back(b);
        return out;
    }

private:
    std::vector<Handle<VirtualCameraBase>> m_cameras;
    std::vector<Handle<CameraBrain>> m_brains;
    uint64_t m_switchOns = 0;
};

} // namespace engine::detail

#pragma once
// Sits on a capture-rig collider proxy and passes each contact and zone notification of the
// proxy's collider on to its parent (the object whose collider the proxy copies) as the named
// notification of the same step. Receivers get it in their own contact and zone steps, or
// register with ListenMessage:
//   "OnContactBegin", "OnContactStay", "OnContactEnd": the argument holds an engine::Collision;
//   "OnZoneEnter", "OnZoneStay", "OnZoneExit": the argument holds an engine::Collider* (the other
//   collider, valid during the call).
#include "engine/core/Component.h"

#include <any>
#include <string_view>

namespace Kestrane::Carvings {

class CollisionEventForwarder : public engine::Behaviour {
public:
    void OnContactBegin(const engine::Collision& collision) override;
    void OnContactStay(const engine::Collision& collision) override;
    void OnContactEnd(const engine::Collision& collision) override;
    void OnZoneEnter(engine::Collider& other) override;
    void OnZoneStay(engine::Collider& other) override;
    void OnZoneExit(engine::Collider& other) override;

private:
    void Forward(std::string_view name, const std::any& argument) const;
};

} // namespace Kestrane::Carvings

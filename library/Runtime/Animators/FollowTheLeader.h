#pragma once
// Makes a chain of followers trail this object's path, one physics step apart: follower 0
// furthest behind, the last one on the leader's position of this very step (OnPhysicsStep).
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <deque>
#include <vector>

namespace Quintaro::Animators {

class FollowTheLeader : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::Transform>> Followers;
    std::deque<engine::Vector3> leaderPositions;  // recorded world positions, oldest first

    void OnPhysicsStep() override;
};

} // namespace Quintaro::Animators

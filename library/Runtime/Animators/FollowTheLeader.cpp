/*
 * Queues the leader's position each physics step and hands the recent ones to the followers.
 */
#include "library/Runtime/Animators/FollowTheLeader.h"

namespace Quintaro::Animators {

void FollowTheLeader::OnPhysicsStep() {
    leaderPositions.push_back(GetTransform().GetPosition());
    const std::vector<engine::Vector3> snapshot(leaderPositions.begin(), leaderPositions.end());
    const size_t n = snapshot.size();
    for (size_t i = 0; i < Followers.size(); ++i) {
        if (i + 1 < n) Followers[i]->SetPosition(snapshot[i + 1]);
    }
    // With 2 followers, the third step holds P1, P2, P3, gives out P2 and P3 and drops P1; until
    // then the queue only grows.
    if (Followers.size() < n) leaderPositions.pop_front();
}

} // namespace Quintaro::Animators

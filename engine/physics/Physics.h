#pragma once
// Scene queries and settings of the current world's simulation.
#include "engine/math/Vector3.h"

#include <limits>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;          // unit surface normal at the hit, facing the ray
    float distance = 0.0f;   // from the ray origin along the (normalised) direction
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached body, or null
    Transform* transform = nullptr;  // the body's transform when there is one, else the collider's
};

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest collider hit by the ray within maxDistance whose object's layer is in
    // layerMask. A ray starting inside a collider does not hit that collider. A zero direction
    // or a negative distance hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, RaycastHit& hit,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider hit (one hit each), nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Applied to bodies with UseGravity on. Default (0, -9.81, 0).
    [[nodiscard]] static Vector3 GetGravity();
    static void SetGravity(const Vector3& gravity);
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers. Default true.
    [[nodiscard]] static bool GetQueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
};

} // namespace engine

#pragma once
// Shared pieces of the physics tests: a world stepping one physics step per frame, and a
// component that records every contact and zone notification it gets.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"
#include "tests/support/VectorMatchers.h"

#include <string>
#include <vector>

namespace engine::physics_test {

constexpr float kStep = 0.02f;

struct Recorder final : Behaviour {
    std::vector<std::string> events;  // "begin:other", "stay:other", "end:other", "enter:..." ...
    std::vector<Collision> begins;

    void OnContactBegin(const Collision& c) override {
        events.push_back("begin:" + c.GetCollider()->GetGameObject().GetName());
        begins.push_back(c);
    }
    void OnContactStay(const Collision& c) override { events.push_back("stay:" + c.GetCollider()->GetGameObject().GetName()); }
    void OnContactEnd(const Collision& c) override { events.push_back("end:" + c.GetCollider()->GetGameObject().GetName()); }
    void OnZoneEnter(Collider& other) override { events.push_back("enter:" + other.GetGameObject().GetName()); }
    void OnZoneStay(Collider& other) override { events.push_back("stay:" + other.GetGameObject().GetName()); }
    void OnZoneExit(Collider& other) override { events.push_back("exit:" + other.GetGameObject().GetName()); }

    [[nodiscard]] int Count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) n += e == event ? 1 : 0;
        return n;
    }
    // The events without the repeated stays, in order.
    [[nodiscard]] std::vector<std::string> Transitions() const {
        std::vector<std::string> out;
        for (const std::string& e : events) {
            if (e.rfind("stay:", 0) != 0) out.push_back(e);
        }
        return out;
    }
};

// One frame = one physics step.
struct PhysicsWorld {
    engine::testing::Harness h{kStep};

    Rigidbody& Body(GameObject& o, const Vector3& position) {
        o.GetTransform().SetPosition(position);
        auto& body = o.AddComponent<Rigidbody>();
        body.SetAngularDrag(0.0f);
        return body;
    }
};

using engine::testing::WithinDistance;

} // namespace engine::physics_test

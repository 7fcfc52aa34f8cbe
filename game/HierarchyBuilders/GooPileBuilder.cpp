/*
 * Makes one root with GooCount blobs below it and hangs it under the builder when all are done.
 * The blobs take their values from the shared random generator, so the look of a pile depends on
 * the generator's state and on the order of the draws.
 */
#include "game/HierarchyBuilders/GooPileBuilder.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "library/Runtime/Animators/BouncePositioner.h"
#include "library/Runtime/Animators/Rotator.h"

namespace Kestrane::HierarchyBuilders {

void GooPileBuilder::BuildHierarchy() {
    engine::GameObject& root = engine::CreateObject("Goo master");
    // A GooCount of zero or less makes no blobs and leaves an empty root.
    for (int id = 0; id < GooCount; ++id) CreateGooBall(root, id);
    root.SetName(engine::Format("Freshly Built GooPile #{0}", _buildNumber++));
    root.GetTransform().SetParent(&GetTransform(), false);
}

void GooPileBuilder::CreateGooBall(engine::GameObject& root, int id) {
    using engine::Random;
    engine::GameObject& blob = engine::CreateObject(engine::Format("Random Goo Blob {0}", id));
    engine::Transform& t = blob.GetTransform();
    t.SetParent(&root.GetTransform(), false);
    // One draw serves both x and y, for example (0.1, 0.1, 0).
    const float r = Random::Range(-0.25f, 0.25f);
    t.SetLocalPosition({r, r, 0.0f});
    const float s = Random::Range(1.0f - SCALE_RANGE, 1.0f + SCALE_RANGE);
    t.SetLocalScale({s, s, s});

    // Separate statements keep the draws in x, y, z order.
    auto& rotator = blob.AddComponent<Quintaro::Animators::Rotator>();
    rotator.Speed.x = Random::Range(-ROTATE_MAX, ROTATE_MAX);
    rotator.Speed.y = Random::Range(-ROTATE_MAX, ROTATE_MAX);
    rotator.Speed.z = Random::Range(-ROTATE_MAX, ROTATE_MAX);

    auto& bouncer = blob.AddComponent<Quintaro::Animators::BouncePositioner>();
    bouncer.Amount.x = Random::Range(-MOVE_MAX, MOVE_MAX);
    bouncer.Amount.y = Random::Range(-MOVE_MAX, MOVE_MAX);
    bouncer.Amount.z = Random::Range(-MOVE_MAX, MOVE_MAX);
    // The factor lies between 8.5 and 11.5. This is the ninth draw of a blob, so six blobs take
    // 54; an added draw shifts the values of all later ones.
    bouncer.TimeFactor = 10.0f * Random::Range(0.85f, 1.15f);

    blob.AddComponent<engine::MeshFilter>();
    blob.AddComponent<engine::MeshRenderer>();
}

} // namespace Kestrane::HierarchyBuilders

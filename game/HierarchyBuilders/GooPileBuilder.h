#pragma once
// Builds a pile of goo blobs, each randomly placed, scaled, spinning and bouncing.
#include "engine/core/GameObject.h"
#include "library/Runtime/HierarchyBuilders/AbstractHierarchyBuilder.h"

namespace Kestrane::HierarchyBuilders {

class GooPileBuilder : public Quintaro::HierarchyBuilders::AbstractHierarchyBuilder {
public:
    static constexpr float SCALE_RANGE = 0.25f; // blob scale varies this much around 1
    static constexpr float ROTATE_MAX = 300.0f; // degrees per second, per axis
    static constexpr float MOVE_MAX = 0.5f;     // bounce amount, per axis

    int GooCount = 6;

    void BuildHierarchy() override;
    // Empty: a pile has no required shape.
    [[nodiscard]] Quintaro::HierarchyAnalyzer::SceneObjectList GetBenchmarkHierarchy() override { return {}; }

    // Draws from the shared generator in a fixed order (position, scale, spin, bounce, timing).
    static void CreateGooBall(engine::GameObject& root, int id);
};

} // namespace Kestrane::HierarchyBuilders

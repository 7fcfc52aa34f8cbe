#pragma once
// Builds a test hero: colliders, a frozen body, a CrawlyHero, a bouncing light, the geometry
// that scales in after a delay, and a switched-off fallback camera.
#include "library/Runtime/HierarchyBuilders/AbstractHierarchyBuilder.h"

namespace Kestrane::HierarchyBuilders {

class HeroBuilder : public Quintaro::HierarchyBuilders::AbstractHierarchyBuilder {
public:
    static constexpr float COLLIDER_RADIUS = 0.4f;

    void BuildHierarchy() override;
    [[nodiscard]] Quintaro::HierarchyAnalyzer::SceneObjectList GetBenchmarkHierarchy() override;
};

} // namespace Kestrane::HierarchyBuilders

#pragma once
// Builds the glyph capture rig: the rig root far from the section, the alpha-to-normal
// converter, the capture camera that sees only the glyph layer, and the capture target.
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "library/Runtime/HierarchyBuilders/AbstractHierarchyBuilder.h"

#include <memory>

namespace Quintaro::HierarchyBuilders {

class GlyphCaptureRigBuilder : public AbstractHierarchyBuilder {
public:
    static constexpr int GLYPH_RENDERING_LAYER = 15;

    std::shared_ptr<engine::RenderTexture> spriteRT;      // what the capture camera renders into
    std::shared_ptr<engine::RenderTexture> normalRT;      // the converter's normal map
    std::shared_ptr<engine::Material> alphaToNormalMat;   // the converter's material
    engine::Handle<engine::GameObject> InitialCaptureTarget; // optional template copied under "Capture Target"

    void BuildHierarchy() override;
    [[nodiscard]] HierarchyAnalyzer::SceneObjectList GetBenchmarkHierarchy() override;
};

} // namespace Quintaro::HierarchyBuilders

#pragma once
// Writes the sun's forward direction into "_MainLightDirection" of its renderer's shared
// material every frame (every holder of that material sees it). The sun is looked up at
// switch-on only.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace Kestrane::ShaderDriving {

class LightDirectionDriver : public engine::Behaviour {
public:
    inline static const char* LIGHT_DIR_PROP = "_MainLightDirection";

    void OnSwitchedOn() override;
    void OnFrame() override;

private:
    engine::Handle<engine::Renderer> m_renderer;
    std::shared_ptr<engine::Material> m_material;
    engine::Handle<engine::Transform> m_lightTransform;
};

} // namespace Kestrane::ShaderDriving

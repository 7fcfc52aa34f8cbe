#pragma once
// A material for the surfaces inside a box in front of its object (local +z). The window draws
// it as a textured quad across the box at its centre plane, faded by FadeFactor; it does not
// project the texture onto the surfaces inside the box.
//   auto& d = obj.AddComponent<engine::DecalProjector>();
//   d.SetMaterial(preview);  d.Pivot = {0, 0, 1};  d.Size = {20, 10, 2};
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

#include <memory>

namespace engine {

class DecalProjector final : public Component {
public:
    void OnCreated() override;  // joins its world's render scene
    Vector3 Pivot{0.0f, 0.0f, 0.5f};  // box centre, local units
    Vector3 Size{1.0f, 1.0f, 1.0f};   // box width, height, projection depth, local units
    float FadeFactor = 1.0f;          // 0..1 opacity
    float DrawDistance = 1000.0f;     // world units from the camera

    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const noexcept { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) noexcept { m_material = std::move(material); }

private:
    std::shared_ptr<Material> m_material;
};

} // namespace engine

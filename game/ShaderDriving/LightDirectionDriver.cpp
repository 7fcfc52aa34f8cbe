/*
 * Copies a transform's forward vector into a material each frame, using references cached at
 * switch-on. While the material or the transform is missing, OnFrame writes nothing.
 */
#include "game/ShaderDriving/LightDirectionDriver.h"

#include "engine/core/GameObject.h"
#include "game/Photons/SunTransformReferencer.h"

namespace Kestrane::ShaderDriving {

using Kestrane::Photons::SunTransformReferencer;

void LightDirectionDriver::OnSwitchedOn() {
    m_renderer = GetComponent<engine::Renderer>();
    m_material = m_renderer->SharedMaterial();
    if (SunTransformReferencer::IsReady()) m_lightTransform = SunTransformReferencer::SunTransform();
}

void LightDirectionDriver::OnFrame() {
    engine::Transform* light = m_lightTransform.Get();
    if (!m_material || light == nullptr) return;
    const engine::Vector3 f = light->Forward();
    // The w of 0 marks a direction and not a point in homogeneous coordinates.
    m_material->SetVector(LIGHT_DIR_PROP, engine::Vector4(f.x, f.y, f.z, 0.0f));
}

} // namespace Kestrane::ShaderDriving

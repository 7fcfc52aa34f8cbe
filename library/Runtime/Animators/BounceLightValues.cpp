/*
 * Carries the light's range and intensity in the x and y of one vector, so that the base animator
 * can bounce them like a position. Each frame the animated vector is unpacked into the light
 * again.
 */
#include "library/Runtime/Animators/BounceLightValues.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"

namespace Quintaro::Animators {

void BounceLightValues::OnSwitchedOn() {
    engine::Light* light = GetComponent<engine::Light>();
    // Stored before the null check: when the throw below happens the handle is empty, so the other
    // two callbacks return early.
    m_light = light;
    if (light == nullptr) throw engine::MissingComponentException("BounceLightValues needs a Light on its object.");
    m_original = engine::Vector3(light->Range, light->Intensity, 0.0f);
    Amount = engine::Vector3(RadiusAmount, IntensityAmount, 0.0f);
    BounceAnimator::OnSwitchedOn();
}

void BounceLightValues::OnFrame() {
    engine::Light* light = m_light.Get();
    if (light == nullptr) return;
    const engine::Vector3 value = GetAnimatedValue();
    light->Range = value.x;
    light->Intensity = value.y;
}

void BounceLightValues::OnSwitchedOff() {
    engine::Light* light = m_light.Get();
    if (light == nullptr) return;
    light->Range = m_original.x;
    light->Intensity = m_original.y;
}

} // namespace Quintaro::Animators

/*
 * Looks up the scene root when switched on, then rebuilds the marker on each editor draw from the
 * object's current position.
 */
#include "game/Physics2D3D/OrbitVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Physics2D3D/SceneRoot.h"

namespace Kestrane::Physics2D3D {

void OrbitVisualizer::OnSwitchedOn() { m_root = GetComponentInParent<SceneRoot>(); }

void OrbitVisualizer::OnEditorDraw() {
    // Cleared first so that a lost root leaves no old marker behind.
    m_lastMarker.reset();
    SceneRoot* root = m_root.Get();
    if (root == nullptr) return;
    m_lastMarker = Marker{root->ApplyRootRotation(GetTransform().GetPosition(), true), MARKER_RADIUS, color};
}

} // namespace Kestrane::Physics2D3D

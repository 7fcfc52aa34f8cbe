#pragma once
// Authoring aid: marks where the object sits in the scene's authored frame (a solid sphere of
// radius 0.25). No effect on play. Uses OnSwitchedOn and OnEditorDraw.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace Kestrane::Physics2D3D {

class SceneRoot;

class OrbitVisualizer : public engine::Behaviour {
public:
    struct Marker {
        engine::Vector3 Center;
        float Radius = 0.0f;
        engine::Color Colour;
    };

    static constexpr float MARKER_RADIUS = 0.25f;

    engine::Color color{0.0f, 1.0f, 0.0f, 1.0f};

    void OnSwitchedOn() override;
    void OnEditorDraw() override;

    // The sphere the last editor draw described; none without a scene root.
    [[nodiscard]] const std::optional<Marker>& LastMarker() const noexcept { return m_lastMarker; }

private:
    engine::Handle<SceneRoot> m_root;
    std::optional<Marker> m_lastMarker;
};

} // namespace Kestrane::Physics2D3D

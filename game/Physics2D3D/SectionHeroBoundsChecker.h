#pragma once
// Restarts the section when the hero leaves the box spanned by the section's collision mesh (the
// mesh collider on this object). A routine started when switched on waits CHECK_DELAY for the
// section root to sit on its placeholder, builds the box in world space, then tests the hero
// every CHECK_DELAY seconds of game time until the scene goes (OnSwitchedOn,
// OnEditorDrawSelected).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

#include <optional>
#include <string_view>

namespace Kestrane::Physics2D3D {

class SectionHeroBoundsChecker : public engine::Behaviour {
public:
    struct WireBox {
        engine::Bounds Box;
        engine::Color Colour;
    };

    static constexpr float CHECK_DELAY = 1.0f;  // seconds of scaled game time
    static constexpr std::string_view MESH_ERROR = "Could not retrieve collision mesh to check hero bounds";
    static constexpr std::string_view OUT_OF_BOUNDS_ERROR = "Hero out of bounds in ";

    engine::Bounds SectionBoundary;  // world space

    void OnSwitchedOn() override;
    void OnEditorDrawSelected() override;

    // The red wire box the last editor draw described.
    [[nodiscard]] const std::optional<WireBox>& LastWireBox() const noexcept { return m_lastWireBox; }

    // Builds SectionBoundary from the collision mesh now. Throws MissingReferenceException
    // (MESH_ERROR) with the failure nested inside it (std::rethrow_if_nested).
    void BuildSectionBoundary();

private:
    engine::Routine CheckHeroBounds();

    engine::RoutineHandle m_check;
    std::optional<WireBox> m_lastWireBox;
};

} // namespace Kestrane::Physics2D3D

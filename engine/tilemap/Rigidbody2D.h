#pragma once
// The 2D body that authoring-time 2D colliders hang on. There is no 2D simulation: the body
// holds its type and simulated flag for the tools, and gives the pose that outlines are
// exported in (its object's world position in x/y and its rotation about z).
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace engine {

enum class RigidbodyType2D : int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D final : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    bool simulated = true;

    // World position of its object, x and y.
    [[nodiscard]] Vector2 Position() const;
    // World rotation of its object about z, degrees in [0, 360).
    [[nodiscard]] float Rotation() const;
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::RigidbodyType2D, "RigidbodyType2D", {engine::RigidbodyType2D::Dynamic, "Dynamic"},
                  {engine::RigidbodyType2D::Kinematic, "Kinematic"}, {engine::RigidbodyType2D::Static, "Static"})

#pragma once
// Writes "v" and the application's version into the text mesh on its object at every switch-on.
#include "engine/core/Component.h"

namespace Kestrane::UserHints {

class PutVersionInText : public engine::Behaviour {
public:
    // Throws MissingComponentException when the object has no TextMesh.
    void OnSwitchedOn() override;
};

} // namespace Kestrane::UserHints

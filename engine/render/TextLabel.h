#pragma once
// A text on the screen's overlay, as plain state.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {

class TextLabel final : public Component {
public:
    void OnCreated() override;  // joins its world's render scene
    std::string Text;
    float FontSize = 36.0f;  // points
    Color TextColor = Color::White();
};

} // namespace engine

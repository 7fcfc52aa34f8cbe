#pragma once
// A text drawn in the world (labels, the text overlay on the camera), as plain state.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {

class TextMesh final : public Component {
public:
    void OnCreated() override;  // joins its world's render scene
    std::string Text;
    float CharacterSize = 1.0f;  // world units per font unit
    int FontSize = 0;            // 0 = the font's own size
    Color TextColor = Color::White();
};

} // namespace engine

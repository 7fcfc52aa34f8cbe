/*
 * Looks up the TextMesh afresh at each switch-on and replaces its whole text, so repeated
 * switch-ons do not pile up prefixes.
 */
#include "game/UserHints/PutVersionInText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/render/TextMesh.h"

namespace Kestrane::UserHints {

void PutVersionInText::OnSwitchedOn() {
    auto* text = GetComponent<engine::TextMesh>();
    // Thrown before the pointer is used; the text is written only when the component exists.
    if (text == nullptr) throw engine::MissingComponentException("PutVersionInText needs a TextMesh on its object.");
    text->Text = "v" + engine::Application::Version();
}

} // namespace Kestrane::UserHints

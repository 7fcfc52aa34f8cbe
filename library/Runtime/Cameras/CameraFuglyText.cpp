/*
 * Lets other code show text on the camera through static calls that work on one shared
 * OverlayState. Switch-on fills that state with the mesh, the instance and its starting height,
 * and OnFrame scrolls by the stored speed. Switch-off blanks the text and then empties the
 * registration.
 */
#include "library/Runtime/Cameras/CameraFuglyText.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldContext.h"

namespace Quintaro::Cameras {

namespace {
// The registered instance and what the static operations keep for it.
struct OverlayState {
    engine::Handle<engine::TextMesh> Mesh;
    engine::Handle<CameraFuglyText> Registered;
    float ScrollSpeed = 0.0f;
    float InitialLocalY = 0.0f;
};

OverlayState& State() { return engine::WorldState<OverlayState>(); }
} // namespace

void CameraFuglyText::OnSwitchedOn() {
    engine::TextMesh* mesh = GetComponent<engine::TextMesh>();
    if (mesh == nullptr) throw engine::MissingComponentException("CameraFuglyText needs a TextMesh on its object.");
    State().Mesh = mesh;
    mesh->Text.clear();
    State().Registered = this;
    State().InitialLocalY = GetTransform().GetLocalPosition().y;
}

void CameraFuglyText::OnFrame() {
    // The speed is shared state, so every instance that is switched on scrolls by it, not just the
    // registered one.
    if (State().ScrollSpeed == 0.0f) return;
    engine::Transform& t = GetTransform();
    engine::Vector3 p = t.GetLocalPosition();
    p.y += State().ScrollSpeed * engine::Time::GetDeltaTime();
    t.SetLocalPosition(p);
}

void CameraFuglyText::OnSwitchedOff() {
    DisplayText("");  // while the mesh is still registered
    State().Mesh = nullptr;
    State().Registered = nullptr;
    // Without this reset, the next instance switched on would start scrolling at the old speed.
    State().ScrollSpeed = 0.0f;
}

void CameraFuglyText::DisplayText(const std::string& text) {
    // Text sent while no mesh is registered is dropped, not kept for the next instance.
    if (engine::TextMesh* mesh = State().Mesh.Get()) mesh->Text = text;
}

void CameraFuglyText::ClearText() { DisplayText(""); }

void CameraFuglyText::SetVerticalPosition(float localYOffset) {
    CameraFuglyText* instance = State().Registered.Get();
    if (instance == nullptr) return;
    engine::Transform& t = instance->GetTransform();
    engine::Vector3 p = t.GetLocalPosition();
    // Counts from the height at switch-on, not the current one: with 2 there, an offset of -5
    // gives -3 however far the text has scrolled.
    p.y = State().InitialLocalY + localYOffset;
    t.SetLocalPosition(p);
}

void CameraFuglyText::SetVerticalScrollSpeed(float newSpeed) { State().ScrollSpeed = newSpeed; }

CameraFuglyText* CameraFuglyText::Instance() { return State().Registered.Get(); }

float CameraFuglyText::ScrollSpeed() { return State().ScrollSpeed; }

} // namespace Quintaro::Cameras

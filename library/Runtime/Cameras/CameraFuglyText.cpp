#include "library/Runtime/Cameras/CameraFuglyText.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticStores.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Quintaro::Cameras {

void CameraFuglyText::EnsureRegistered() {
    static const bool registered = [] {
        engine::StaticStores::Register("CameraFuglyText", [] {
            m_textMesh = nullptr;
            m_instance = nullptr;
            m_scrollSpeed = 0.0f;
            m_initialLocalY = 0.0f;
        });
        return true;
    }();
    (void)registered;
}

void CameraFuglyText::OnSwitchedOn() {
    EnsureRegistered();
    engine::TextMesh* mesh = GetComponent<engine::TextMesh>();
    if (mesh == nullptr) throw engine::MissingComponentException("CameraFuglyText needs a TextMesh on its object.");
    m_textMesh = mesh;
    mesh->Text.clear();
    m_instance = this;
    m_initialLocalY = GetTransform().GetLocalPosition().y;
}

void CameraFuglyText::OnFrame() {
    if (m_scrollSpeed == 0.0f) return;
    engine::Transform& t = GetTransform();
    engine::Vector3 p = t.GetLocalPosition();
    p.y += m_scrollSpeed * engine::Time::GetDeltaTime();
    t.SetLocalPosition(p);
}

void CameraFuglyText::OnSwitchedOff() {
    DisplayText("");  // while the mesh is still registered
    m_textMesh = nullptr;
    m_instance = nullptr;
    m_scrollSpeed = 0.0f;
}

void CameraFuglyText::DisplayText(const std::string& text) {
    if (engine::TextMesh* mesh = m_textMesh.Get()) mesh->Text = text;
}

void CameraFuglyText::ClearText() { DisplayText(""); }

void CameraFuglyText::SetVerticalPosition(float localYOffset) {
    CameraFuglyText* instance = m_instance.Get();
    if (instance == nullptr) return;
    engine::Transform& t = instance->GetTransform();
    engine::Vector3 p = t.GetLocalPosition();
    p.y = m_initialLocalY + localYOffset;
    t.SetLocalPosition(p);
}

void CameraFuglyText::SetVerticalScrollSpeed(float newSpeed) {
    EnsureRegistered();
    m_scrollSpeed = newSpeed;
}

CameraFuglyText* CameraFuglyText::Instance() { return m_instance.Get(); }

float CameraFuglyText::ScrollSpeed() { return m_scrollSpeed; }

} // namespace Quintaro::Cameras

/*
 * Turns two snapshots of device state into per-frame input queries. At each frame start
 * InputSystem moves the current state to the previous one and samples the device again; the static
 * queries fetch the current world's system and read those snapshots. Down means set now but not
 * before, up the reverse, so an edge shows until the next frame begins.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace engine {

InputSystem::InputSystem() : m_device(std::make_shared<ScriptedInput>()) {}

void InputSystem::OnBeginFrame() {
    // Must come before sampling: the other way round both snapshots would be equal and no edge
    // would show. Without a device m_current stays as it is, so held keys remain held.
    m_previous = m_current;
    if (m_device) m_device->Sample(m_current);
}

namespace {
// A world without input reads as no key, no axis, no pointer.
const InputSystem& Sys() {
    // Static because callers keep references into it after this function returns.
    static const InputSystem none;
    const InputSystem* system = World::Current().FindSystem<InputSystem>();
    return system ? *system : none;
}

// An unknown name reads as 0, and find does not add it to the map. Values are clamped, so a device
// reporting 1.5 reads as 1.
float AxisOf(const InputState& s, std::string_view name) {
    auto it = s.Axes.find(name);
    if (it == s.Axes.end()) return 0.0f;
    float v = it->second;
    return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
}
bool ButtonOf(const InputState& s, std::string_view name) {
    auto it = s.Buttons.find(name);
    return it != s.Buttons.end() && it->second;
}
bool KeyOf(const InputState& s, KeyCode key) { return s.Keys.test(static_cast<size_t>(key)); }
// The range test comes before the indexing, so button 3 or -1 reads as not held.
bool MouseOf(const InputState& s, int button) { return button >= 0 && button < 3 && s.MouseButtons[button]; }
} // namespace

bool Input::GetKey(KeyCode key) { return KeyOf(Sys().Current(), key); }
bool Input::GetKeyDown(KeyCode key) { return KeyOf(Sys().Current(), key) && !KeyOf(Sys().Previous(), key); }
bool Input::GetKeyUp(KeyCode key) { return !KeyOf(Sys().Current(), key) && KeyOf(Sys().Previous(), key); }
float Input::GetAxis(std::string_view name) { return AxisOf(Sys().Current(), name); }
float Input::GetAxisRaw(std::string_view name) {
    float v = AxisOf(Sys().Current(), name);
    // Keeps only the sign: 0.3 gives 1 and -0.2 gives -1.
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}
bool Input::GetButton(std::string_view name) { return ButtonOf(Sys().Current(), name); }
bool Input::GetButtonDown(std::string_view name) {
    return ButtonOf(Sys().Current(), name) && !ButtonOf(Sys().Previous(), name);
}
bool Input::GetButtonUp(std::string_view name) {
    return !ButtonOf(Sys().Current(), name) && ButtonOf(Sys().Previous(), name);
}
bool Input::GetMouseButton(int button) { return MouseOf(Sys().Current(), button); }
bool Input::GetMouseButtonDown(int button) {
    return MouseOf(Sys().Current(), button) && !MouseOf(Sys().Previous(), button);
}
bool Input::GetMouseButtonUp(int button) {
    return !MouseOf(Sys().Current(), button) && MouseOf(Sys().Previous(), button);
}
Vector3 Input::MousePosition() {
    const Vector2& p = Sys().Current().MousePosition;
    return Vector3(p.x, p.y, 0.0f);
}
int Input::TouchCount() { return Sys().Current().TouchCount; }
int Input::ScreenWidth() { return Sys().Current().ScreenWidth; }
int Input::ScreenHeight() { return Sys().Current().ScreenHeight; }
bool Input::AnyKeyDown() {
    const auto& now = Sys().Current().Keys;
    const auto& before = Sys().Previous().Keys;
    // Bits set now and clear in the last frame; a key held through both does not count.
    if ((now & ~before).any()) return true;
    for (int b = 0; b < 3; ++b) {
        if (GetMouseButtonDown(b)) return true;
    }
    return false;
}

} // namespace engine

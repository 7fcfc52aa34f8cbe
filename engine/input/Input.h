#pragma once
// Per-frame input state, sampled once at the start of every frame from the world's input device:
// keys down/held/up, the named axes ("Horizontal", "Vertical") and buttons ("Submit",
// "Joy0".."Joy5"), pointer buttons, pointer position in pixels from the bottom left, touch count
// and screen size.
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct InputState {
    std::bitset<static_cast<size_t>(KeyCode::Count)> Keys;
    std::map<std::string, float, std::less<>> Axes;    // -1..1
    std::map<std::string, bool, std::less<>> Buttons;  // held
    std::array<bool, 3> MouseButtons{};                // 0 left, 1 right, 2 middle; held
    Vector2 MousePosition;                             // pixels from the bottom left
    int TouchCount = 0;
    int ScreenWidth = 1920;
    int ScreenHeight = 1080;
};

// Where input comes from: a window backend, or a script in tests.
class InputDevice {
public:
    virtual ~InputDevice() = default;
    // Fills the state held at this moment.
    virtual void Sample(InputState& state) = 0;
};

// A device whose state the test (or a headless run) sets directly; what is set stays held until
// changed.
class ScriptedInput final : public InputDevice {
public:
    void Sample(InputState& state) override { state = m_state; }

    void SetKey(KeyCode key, bool held) { m_state.Keys.set(static_cast<size_t>(key), held); }
    void SetAxis(std::string_view name, float value) { m_state.Axes[std::string(name)] = value; }
    void SetButton(std::string_view name, bool held) { m_state.Buttons[std::string(name)] = held; }
    void SetMouseButton(int button, bool held) { m_state.MouseButtons.at(button) = held; }
    void SetMousePosition(const Vector2& pixels) { m_state.MousePosition = pixels; }
    void SetTouchCount(int count) { m_state.TouchCount = count; }
    void SetScreenSize(int width, int height) {
        m_state.ScreenWidth = width;
        m_state.ScreenHeight = height;
    }
    void Clear() { m_state = InputState{.ScreenWidth = m_state.ScreenWidth, .ScreenHeight = m_state.ScreenHeight}; }
    [[nodiscard]] InputState& State() noexcept { return m_state; }

private:
    InputState m_state;
};

// The world's input: samples its device at the start of every frame. The application and the
// test harness add it to the world before any other system.
class InputSystem final : public WorldSystem {
public:
    InputSystem();
    void SetDevice(std::shared_ptr<InputDevice> device) { m_device = std::move(device); }
    [[nodiscard]] InputDevice* Device() const noexcept { return m_device.get(); }
    void OnBeginFrame() override;

    [[nodiscard]] const InputState& Current() const noexcept { return m_current; }
    [[nodiscard]] const InputState& Previous() const noexcept { return m_previous; }

private:
    std::shared_ptr<InputDevice> m_device;
    InputState m_current;
    InputState m_previous;
};

// Reads the current world's input.
class Input {
public:
    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    [[nodiscard]] static float GetAxis(std::string_view name);
    [[nodiscard]] static float GetAxisRaw(std::string_view name);
    [[nodiscard]] static bool GetButton(std::string_view name);
    [[nodiscard]] static bool GetButtonDown(std::string_view name);
    [[nodiscard]] static bool GetButtonUp(std::string_view name);
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    // Pixels from the bottom left; z is 0.
    [[nodiscard]] static Vector3 MousePosition();
    [[nodiscard]] static int TouchCount();
    [[nodiscard]] static int ScreenWidth();
    [[nodiscard]] static int ScreenHeight();
    [[nodiscard]] static bool AnyKeyDown();
};

} // namespace engine

#pragma once
// The desktop window: an SDL2 window with an OpenGL context, the input device that reads its
// keyboard, mouse, touches and game controller, and a renderer that draws the world's render
// data. Headless runs never create one.
#include "engine/input/Input.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

struct WindowSettings {
    std::string Title = "Kestrane";
    int Width = 1280;  // pixels
    int Height = 720;  // pixels
    bool VSync = true;
};

class Window {
public:
    // Opens a window, or answers null (with the reason in `error`) when no display can be used.
    [[nodiscard]] static std::unique_ptr<Window> TryOpen(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles pending window events; answers false once the window was asked to close.
    bool PumpEvents();
    // The device to hand to the world's input system.
    [[nodiscard]] std::shared_ptr<InputDevice> GetInputDevice() const;
    // From now on `world`'s render step draws into this window (one world at a time; the
    // window detaches itself when it closes).
    void Attach(World& world);
    // One render step of `world` into this window now, whether attached or not (the
    // end-of-camera callbacks run too).
    void Render(World& world);
    // Shows the drawn frame.
    void Present();
    // Shaders that did not compile (their objects draw in the error colour).
    [[nodiscard]] std::vector<std::string> FailedShaders() const;
    // The drawn frame before Present: RGBA rows from the bottom.
    [[nodiscard]] std::vector<uint8_t> ReadPixels() const;

    [[nodiscard]] int Width() const noexcept;
    [[nodiscard]] int Height() const noexcept;

    struct Impl;

private:
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine

#pragma once
// Input read from SDL: keyboard, mouse, touches and the first game controller. The named axes
// come from the arrow keys and WASD, "Submit" from Return, keypad Enter and Space, "Joy0".."Joy5"
// from the controller's A, B, shoulder buttons and triggers.
#include "engine/input/Input.h"

#include <set>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class SdlInput final : public InputDevice {
public:
    SdlInput();
    ~SdlInput() override;
    void Sample(InputState& state) override;
    // Called for each SDL event the window pumps.
    void HandleEvent(const SDL_Event& event);
    void SetWindowSize(int width, int height) {
        m_width = width;
        m_height = height;
    }

private:
    std::set<long long> m_fingers;
    _SDL_GameController* m_controller = nullptr;
    int m_width = 1280;
    int m_height = 720;
};

} // namespace engine

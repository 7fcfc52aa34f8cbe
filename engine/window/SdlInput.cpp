/*
 * Gathers keyboard, mouse, touch and one game controller into an InputState. Fingers and
 * controller arrivals are tracked from events through HandleEvent, while Sample polls SDL for the
 * rest and rebuilds the state from nothing. SDL updates the polled keyboard and mouse state as
 * events are pumped, so the event loop should run before Sample in a frame.
 */
#include "engine/window/SdlInput.h"

#include <SDL2/SDL.h>

#include <utility>

namespace engine {

namespace {
// Scancodes name physical positions, not printed letters, so W, A, S and D keep their shape on
// other layouts: on a French AZERTY keyboard KeyCode::W answers to the key marked Z. A key missing
// from this table is never reported as held.
constexpr std::pair<KeyCode, SDL_Scancode> kKeys[] = {
    {KeyCode::Backspace, SDL_SCANCODE_BACKSPACE}, {KeyCode::Tab, SDL_SCANCODE_TAB},
    {KeyCode::Return, SDL_SCANCODE_RETURN}, {KeyCode::Escape, SDL_SCANCODE_ESCAPE},
    {KeyCode::Space, SDL_SCANCODE_SPACE}, {KeyCode::Minus, SDL_SCANCODE_MINUS},
    {KeyCode::Equals, SDL_SCANCODE_EQUALS}, {KeyCode::LeftBracket, SDL_SCANCODE_LEFTBRACKET},
    {KeyCode::RightBracket, SDL_SCANCODE_RIGHTBRACKET}, {KeyCode::Semicolon, SDL_SCANCODE_SEMICOLON},
    {KeyCode::Quote, SDL_SCANCODE_APOSTROPHE}, {KeyCode::Comma, SDL_SCANCODE_COMMA},
    {KeyCode::Period, SDL_SCANCODE_PERIOD}, {KeyCode::Slash, SDL_SCANCODE_SLASH},
    {KeyCode::Backslash, SDL_SCANCODE_BACKSLASH}, {KeyCode::BackQuote, SDL_SCANCODE_GRAVE},
    {KeyCode::Alpha0, SDL_SCANCODE_0}, {KeyCode::Alpha1, SDL_SCANCODE_1}, {KeyCode::Alpha2, SDL_SCANCODE_2},
    {KeyCode::Alpha3, SDL_SCANCODE_3}, {KeyCode::Alpha4, SDL_SCANCODE_4}, {KeyCode::Alpha5, SDL_SCANCODE_5},
    {KeyCode::Alpha6, SDL_SCANCODE_6}, {KeyCode::Alpha7, SDL_SCANCODE_7}, {KeyCode::Alpha8, SDL_SCANCODE_8},
    {KeyCode::Alpha9, SDL_SCANCODE_9},
    {KeyCode::A, SDL_SCANCODE_A}, {KeyCode::B, SDL_SCANCODE_B}, {KeyCode::C, SDL_SCANCODE_C},
    {KeyCode::D, SDL_SCANCODE_D}, {KeyCode::E, SDL_SCANCODE_E}, {KeyCode::F, SDL_SCANCODE_F},
    {KeyCode::G, SDL_SCANCODE_G}, {KeyCode::H, SDL_SCANCODE_H}, {KeyCode::I, SDL_SCANCODE_I},
    {KeyCode::J, SDL_SCANCODE_J}, {KeyCode::K, SDL_SCANCODE_K}, {KeyCode::L, SDL_SCANCODE_L},
    {KeyCode::M, SDL_SCANCODE_M}, {KeyCode::N, SDL_SCANCODE_N}, {KeyCode::O, SDL_SCANCODE_O},
    {KeyCode::P, SDL_SCANCODE_P}, {KeyCode::Q, SDL_SCANCODE_Q}, {KeyCode::R, SDL_SCANCODE_R},
    {KeyCode::S, SDL_SCANCODE_S}, {KeyCode::T, SDL_SCANCODE_T}, {KeyCode::U, SDL_SCANCODE_U},
    {KeyCode::V, SDL_SCANCODE_V}, {KeyCode::W, SDL_SCANCODE_W}, {KeyCode::X, SDL_SCANCODE_X},
    {KeyCode::Y, SDL_SCANCODE_Y}, {KeyCode::Z, SDL_SCANCODE_Z},
    {KeyCode::Keypad0, SDL_SCANCODE_KP_0}, {KeyCode::Keypad1, SDL_SCANCODE_KP_1},
    {KeyCode::Keypad2, SDL_SCANCODE_KP_2}, {KeyCode::Keypad3, SDL_SCANCODE_KP_3},
    {KeyCode::Keypad4, SDL_SCANCODE_KP_4}, {KeyCode::Keypad5, SDL_SCANCODE_KP_5},
    {KeyCode::Keypad6, SDL_SCANCODE_KP_6}, {KeyCode::Keypad7, SDL_SCANCODE_KP_7},
    {KeyCode::Keypad8, SDL_SCANCODE_KP_8}, {KeyCode::Keypad9, SDL_SCANCODE_KP_9},
    {KeyCode::KeypadEnter, SDL_SCANCODE_KP_ENTER}, {KeyCode::KeypadPlus, SDL_SCANCODE_KP_PLUS},
    {KeyCode::KeypadMinus, SDL_SCANCODE_KP_MINUS},
    {KeyCode::UpArrow, SDL_SCANCODE_UP}, {KeyCode::DownArrow, SDL_SCANCODE_DOWN},
    {KeyCode::LeftArrow, SDL_SCANCODE_LEFT}, {KeyCode::RightArrow, SDL_SCANCODE_RIGHT},
    {KeyCode::F1, SDL_SCANCODE_F1}, {KeyCode::F2, SDL_SCANCODE_F2}, {KeyCode::F3, SDL_SCANCODE_F3},
    {KeyCode::F4, SDL_SCANCODE_F4}, {KeyCode::F5, SDL_SCANCODE_F5}, {KeyCode::F6, SDL_SCANCODE_F6},
    {KeyCode::F7, SDL_SCANCODE_F7}, {KeyCode::F8, SDL_SCANCODE_F8}, {KeyCode::F9, SDL_SCANCODE_F9},
    {KeyCode::F10, SDL_SCANCODE_F10}, {KeyCode::F11, SDL_SCANCODE_F11}, {KeyCode::F12, SDL_SCANCODE_F12},
    {KeyCode::LeftShift, SDL_SCANCODE_LSHIFT}, {KeyCode::RightShift, SDL_SCANCODE_RSHIFT},
    {KeyCode::LeftControl, SDL_SCANCODE_LCTRL}, {KeyCode::RightControl, SDL_SCANCODE_RCTRL},
    {KeyCode::LeftAlt, SDL_SCANCODE_LALT}, {KeyCode::RightAlt, SDL_SCANCODE_RALT},
    {KeyCode::Delete, SDL_SCANCODE_DELETE}, {KeyCode::Insert, SDL_SCANCODE_INSERT},
    {KeyCode::Home, SDL_SCANCODE_HOME}, {KeyCode::End, SDL_SCANCODE_END},
    {KeyCode::PageUp, SDL_SCANCODE_PAGEUP}, {KeyCode::PageDown, SDL_SCANCODE_PAGEDOWN},
};

// "Joy0".."Joy5": left teal, right teal, top-left, top-right, bottom-left, bottom-right.
constexpr SDL_GameControllerButton kJoyButtons[] = {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_B,
                                                    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER};
} // namespace

// Takes the first controller that opens and passes over joysticks without a controller mapping.
// SDL_NumJoysticks is negative on failure, in which case the loop does not run and the pointer is
// left as it was.
SdlInput::SdlInput() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            m_controller = SDL_GameControllerOpen(i);
            if (m_controller) break;
        }
    }
}

// Must run before SDL shuts down its controller subsystem, since the handle belongs to it.
SdlInput::~SdlInput() {
    if (m_controller) SDL_GameControllerClose(m_controller);
}

// Fingers are keyed by SDL's finger id, so a lift removes the same finger that went down, whatever
// the order of the lifts.
void SdlInput::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN: m_fingers.insert(static_cast<long long>(event.tfinger.fingerId)); break;
    case SDL_FINGERUP: m_fingers.erase(static_cast<long long>(event.tfinger.fingerId)); break;
    // For this event `which` is a device index, the form SDL_GameControllerOpen expects, not an
    // instance id. SDL also sends it for controllers already plugged in at start, and the check
    // keeps the one opened by the constructor.
    case SDL_CONTROLLERDEVICEADDED:
        if (!m_controller) m_controller = SDL_GameControllerOpen(event.cdevice.which);
        break;
    default: break;
    }
}

void SdlInput::Sample(InputState& state) {
    // Starting from a fresh state means a key released since the last call needs no clearing of
    // its own.
    state = InputState{};
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    for (const auto& [code, scancode] : kKeys) {
        // The KeyCode's numeric value is the bit index, so each value in the table must fit within
        // Keys.
        if (keys[scancode]) state.Keys.set(static_cast<size_t>(code));
    }
    auto held = [&](KeyCode k) { return state.Keys.test(static_cast<size_t>(k)); };
    // Opposite directions cancel to 0, and holding both keys for one direction, such as D and the
    // right arrow, still gives 1.
    float horizontal = (held(KeyCode::RightArrow) || held(KeyCode::D) ? 1.0f : 0.0f) -
                       (held(KeyCode::LeftArrow) || held(KeyCode::A) ? 1.0f : 0.0f);
    float vertical = (held(KeyCode::UpArrow) || held(KeyCode::W) ? 1.0f : 0.0f) -
                     (held(KeyCode::DownArrow) || held(KeyCode::S) ? 1.0f : 0.0f);
    if (m_controller) {
        float lx = SDL_GameControllerGetAxis(m_controller, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
        // SDL's stick Y grows downwards, so it is negated to make up positive, like the W key.
        float ly = -SDL_GameControllerGetAxis(m_controller, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
        // Squaring tests both directions at once: 0.04 is a dead zone of 0.2 either way. A raw
        // 8000 gives about 0.24, squared 0.06, and replaces the keyboard value; a raw 5000 gives
        // about 0.15, squared 0.02, and leaves it. Each axis is decided alone, so a stick can
        // steer across while keys steer up.
        if (lx * lx > 0.04f) horizontal = lx;
        if (ly * ly > 0.04f) vertical = ly;
        // The bound must match the length of kJoyButtons; index i becomes the name "Joy0" to
        // "Joy3".
        for (int i = 0; i < 4; ++i) {
            state.Buttons["Joy" + std::to_string(i)] = SDL_GameControllerGetButton(m_controller, kJoyButtons[i]) != 0;
        }
        // Triggers are axes running from 0 to 32767, so they count as pressed from just under
        // halfway.
        state.Buttons["Joy4"] = SDL_GameControllerGetAxis(m_controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 16000;
        state.Buttons["Joy5"] = SDL_GameControllerGetAxis(m_controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 16000;
    }
    state.Axes["Horizontal"] = horizontal;
    state.Axes["Vertical"] = vertical;
    state.Buttons["Submit"] = held(KeyCode::Return) || held(KeyCode::KeypadEnter) || held(KeyCode::Space);

    // SDL counts y down from the top of the window, and the position below is flipped with
    // m_height - 1 - y: in a window 600 high, y 0 becomes 599 and y 599 becomes 0. m_height
    // therefore has to match the window's current height.
    int x = 0, y = 0;
    Uint32 buttons = SDL_GetMouseState(&x, &y);
    state.MouseButtons[0] = (buttons & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0;
    state.MouseButtons[1] = (buttons & SDL_BUTTON(SDL_BUTTON_RIGHT)) != 0;
    state.MouseButtons[2] = (buttons & SDL_BUTTON(SDL_BUTTON_MIDDLE)) != 0;
    // Pixels from the bottom left.
    state.MousePosition = Vector2(static_cast<float>(x), static_cast<float>(m_height - 1 - y));
    state.TouchCount = static_cast<int>(m_fingers.size());
    state.ScreenWidth = m_width;
    state.ScreenHeight = m_height;
}

} // namespace engine

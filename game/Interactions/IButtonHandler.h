#pragma once
// Something a player can press: by key or joystick through the button listener, or by a click
// ray hitting its object.
namespace Kestrane::Interactions {

class IButtonHandler {
public:
    virtual ~IButtonHandler() = default;
    virtual void HandleButtonPress() = 0;
};

} // namespace Kestrane::Interactions

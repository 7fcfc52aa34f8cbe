#pragma once
// What a character wants this physics step: horizontal and vertical wish in -1..1 (positive is
// rightward and upward in the character's plane) and whether it wants to jump.
namespace Kestrane::ActorMovers {

class IActorMover {
public:
    static constexpr float MAX = 1.0f;
    static constexpr float NONE = 0.0f;
    static constexpr float MIN = -1.0f;

    virtual ~IActorMover() = default;
    [[nodiscard]] virtual float GetHorizontal01() = 0;
    [[nodiscard]] virtual float GetVertical01() = 0;
    [[nodiscard]] virtual bool IsJumping() = 0;
};

} // namespace Kestrane::ActorMovers

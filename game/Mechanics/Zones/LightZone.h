#pragma once
// A lamp of the light-the-way goal: dark from its first frame until a character lights it. The
// static counts follow every live, started light zone (first frame to destruction).
#include "engine/core/Object.h"
#include "game/Mechanics/Zones/_ActorTriggerZone.h"

namespace engine {
class GameObject;
}

namespace Kestrane::Mechanics::Zones {

class LightZone : public _ActorTriggerZone {
public:
    // Shown while lit / while dark; both optional.
    engine::Handle<engine::GameObject> lightObject;
    engine::Handle<engine::GameObject> darkObject;
    bool isCurrentlyDark = true;

    LightZone() = default;
    // A copy is counted from its own first frame, whatever the original's state.
    LightZone(const LightZone& other)
        : _ActorTriggerZone(other), lightObject(other.lightObject), darkObject(other.darkObject),
          isCurrentlyDark(other.isCurrentlyDark) {}

    [[nodiscard]] static int DarkCount();
    static void SetDarkCount(int count);
    [[nodiscard]] static int LitCount();
    static void SetLitCount(int count);
    [[nodiscard]] static int TotalCount() { return DarkCount() + LitCount(); }
    // 0..1; 0 without zones.
    [[nodiscard]] static float Progress01();
    [[nodiscard]] static bool AllAreLit() { return DarkCount() == 0 && LitCount() > 0; }
    static void ResetCounts();

    void OnFirstFrame() override;
    void OnDestroyed() override;

    // Moves one count when the state changes; shows the matching object on every call.
    void SetToDark(bool dark);
    void ActivateLight() { SetToDark(false); }
    void DeactivateLight() { SetToDark(true); }
    void ApplyTriggerToActor(IActorController& /*actor*/, engine::Collider* /*collider*/) override { SetToDark(false); }

private:
    // Only a zone that added itself on its first frame takes itself off again.
    bool m_counted = false;
};

} // namespace Kestrane::Mechanics::Zones

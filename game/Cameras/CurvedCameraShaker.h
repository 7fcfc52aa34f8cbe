#pragma once
// A continuous sway of the local position: a sine per axis, weighted by a looping curve on the
// absolute game clock. Captures its rest position in OnSwitchedOn, writes the sway in OnFrame
// and puts the object back in OnSwitchedOff.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace Kestrane::Cameras {

class CurvedCameraShaker : public engine::Behaviour {
public:
    // Weight of the sway over one curve period: 0 at whole periods, 1 half-way.
    engine::AnimationCurve ShakeCurve = DefaultShakeCurve();
    float CurveTweenSeconds = 1.0f;                              // seconds per unit of curve time
    engine::Vector3 TargetPosition = engine::Vector3(1, 1, 1);   // sway amplitude per axis, local units
    float TimeFactor = 6.283185f;                                // sine frequency, radians per second
    float TimePhase01 = 0.0f;                                    // added to the time before TimeFactor
    bool RandomizePhase = false;                                 // draw TimePhase01 anew at each switch-on
    bool UseEnableTime = false;                                  // the sine's time counts from the last switch-on

    void OnSwitchedOn() override;
    void OnFrame() override;
    void OnSwitchedOff() override;

    // Seconds of game time, from the last switch-on when UseEnableTime is set.
    [[nodiscard]] float GetTime() const;

    [[nodiscard]] static engine::AnimationCurve DefaultShakeCurve();

private:
    engine::Vector3 _initialPosition = engine::Vector3::Zero();
    float _enableTime = 0.0f;  // game time of the last switch-on, seconds
};

} // namespace Kestrane::Cameras

#pragma once
// The title's start input as a player gives it: a tap of the screen on the phone, Return
// elsewhere. Pressed for one frame, then let go; the release is seen at the next step.
#include "engine/input/KeyCode.h"
#include "engine/testing/Harness.h"

namespace TestSupport {

inline void PressTitleStart(engine::testing::Harness& h) {
#if defined(KESTRANE_PLATFORM_ANDROID)
    h.Input().SetMouseButton(0, true);
    h.Input().SetTouchCount(1);
    h.Step();
    h.Input().SetMouseButton(0, false);
    h.Input().SetTouchCount(0);
#else
    h.Input().SetKey(engine::KeyCode::Return, true);
    h.Step();
    h.Input().SetKey(engine::KeyCode::Return, false);
#endif
}

} // namespace TestSupport

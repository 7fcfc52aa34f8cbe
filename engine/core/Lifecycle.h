#pragma once
// The lifecycle of a component, carried out in one place: ComponentComponentLifecycle::Apply is the only caller of
// the steps from OnCreated to OnDestroyed.
//
//   Attached  --OnCreated-->     Created
//   Created   --OnSwitchedOn-->  SwitchedOn   (first frame pending)
//   SwitchedOn --OnFirstFrame--> Running      (physics steps, frames and late frames run here)
//   SwitchedOn --OnSwitchedOff-> Created      (the first frame waits for the next switch-on)
//   Running   --OnSwitchedOff--> SwitchedOff
//   SwitchedOff --OnSwitchedOn-> Running
//   any       --Destroy-->       Destroyed    (OnSwitchedOff first if on, then OnDestroyed if created)
//
// So OnSwitchedOff only ever follows an OnSwitchedOn that ran and always comes before OnDestroyed,
// and OnFirstFrame runs once, before the component's first physics step and first frame.
// When a step runs (objects, activation, destruction at the end of the frame) is the world's part.
#include <cstdint>

namespace engine {

class Component;

enum class LifecycleStage : uint8_t { Attached, Created, SwitchedOn, Running, SwitchedOff, Destroyed };

enum class LifecycleStep : uint8_t { Create, SwitchOn, FirstFrame, SwitchOff, Destroy };

class ComponentLifecycle {
public:
    // Moves the component on by one step when the step applies to its stage, running the step
    // (what it throws is logged, never propagated); answers whether the stage changed.
    static bool Apply(Component& component, LifecycleStep step);
};

} // namespace engine

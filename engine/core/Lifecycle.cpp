/*
 * Moves a component through its stages by checking the requested step against m_stage. A pair that
 * fits sets the new stage and calls the matching hook through World::Guard; one that does not
 * returns false and changes nothing. Destroy reuses SwitchOff, so both share the same rules.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

bool ComponentLifecycle::Apply(Component& c, LifecycleStep step) {
    using Stage = LifecycleStage;
    // The stage moves before the step runs, so a step that reaches back into the world sees it.
    auto run = [&c](Stage next, const char* name, void (Component::*call)()) {
        c.m_stage = next;
        World::Guard(name, [&] { (c.*call)(); });
        return true;
    };
    switch (step) {
    case LifecycleStep::Create:
        if (c.m_stage != Stage::Attached) return false;
        return run(Stage::Created, "OnCreated", &Component::OnCreated);
    case LifecycleStep::SwitchOn:
        if (c.m_stage == Stage::Created) return run(Stage::SwitchedOn, "OnSwitchedOn", &Component::OnSwitchedOn);
        // Straight to Running, so a later switch-on does not bring OnFirstFrame back.
        if (c.m_stage == Stage::SwitchedOff) return run(Stage::Running, "OnSwitchedOn", &Component::OnSwitchedOn);
        return false;
    case LifecycleStep::FirstFrame:
        if (c.m_stage != Stage::SwitchedOn) return false;
        return run(Stage::Running, "OnFirstFrame", &Component::OnFirstFrame);
    case LifecycleStep::SwitchOff:
        if (c.m_stage == Stage::SwitchedOn) return run(Stage::Created, "OnSwitchedOff", &Component::OnSwitchedOff);
        if (c.m_stage == Stage::Running) return run(Stage::SwitchedOff, "OnSwitchedOff", &Component::OnSwitchedOff);
        return false;
    case LifecycleStep::Destroy:
        if (c.m_stage == Stage::Destroyed) return false;
        // The result is ignored because a component that is off simply stays as it is; Running
        // becomes SwitchedOff here, then Destroyed below.
        Apply(c, LifecycleStep::SwitchOff);
        if (c.m_stage == Stage::Attached) {
            c.m_stage = Stage::Destroyed;
            return true;
        }
        return run(Stage::Destroyed, "OnDestroyed", &Component::OnDestroyed);
    }
    // Reached only by a step value outside the enumerators.
    return false;
}

} // namespace engine

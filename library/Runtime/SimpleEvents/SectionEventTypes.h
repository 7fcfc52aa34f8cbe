/*
 * Declares the section event values and registers a printable name for each. The two lists must
 * grow together, since telemetry sends these events by name.
 */
#pragma once
// Events of section routing and section scene loading.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace Quintaro::SimpleEvents {

enum class SectionEventTypes : int32_t {
    InvalidIgnore = 0,
    SceneLoaded = 9,
    SceneUnloaded = 10,
    Exited = 20,
    AllCompleted = 25,
    MustRestart = 30,
};

} // namespace Quintaro::SimpleEvents

// Of these names, telemetry sends Exited and AllCompleted; LogSectionEvent filters the other four
// out, so a newly added value is sent unless it is listed there too.
ENGINE_ENUM_NAMES(Quintaro::SimpleEvents::SectionEventTypes, "SectionEventTypes",
                  {Quintaro::SimpleEvents::SectionEventTypes::InvalidIgnore, "InvalidIgnore"},
                  {Quintaro::SimpleEvents::SectionEventTypes::SceneLoaded, "SceneLoaded"},
                  {Quintaro::SimpleEvents::SectionEventTypes::SceneUnloaded, "SceneUnloaded"},
                  {Quintaro::SimpleEvents::SectionEventTypes::Exited, "Exited"},
                  {Quintaro::SimpleEvents::SectionEventTypes::AllCompleted, "AllCompleted"},
                  {Quintaro::SimpleEvents::SectionEventTypes::MustRestart, "MustRestart"})

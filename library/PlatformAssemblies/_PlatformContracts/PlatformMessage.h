#pragma once
// One queued platform diagnostic; PlatformManager writes it to the log at its level.
#include "engine/core/EnumNames.h"

#include <cstdint>
#include <string>

namespace Quintaro::PlatformAware {

struct PlatformMessage {
    enum class Levels : int32_t { Info = 0, Warn = 1, ERROR = 2 };

    PlatformMessage(std::string text, Levels level) : Text(std::move(text)), Level(level) {}

    // "{level}: {text}", e.g. "Info: Platform is Android".
    [[nodiscard]] std::string ToString() const;

    std::string Text;
    Levels Level;
};

} // namespace Quintaro::PlatformAware

ENGINE_ENUM_NAMES(Quintaro::PlatformAware::PlatformMessage::Levels, "Levels",
                  {Quintaro::PlatformAware::PlatformMessage::Levels::Info, "Info"},
                  {Quintaro::PlatformAware::PlatformMessage::Levels::Warn, "Warn"},
                  {Quintaro::PlatformAware::PlatformMessage::Levels::ERROR, "ERROR"})

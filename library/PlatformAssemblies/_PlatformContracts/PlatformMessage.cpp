/*
 * Builds the printable form of a message from the level's registered name and its text.
 */
#include "library/PlatformAssemblies/_PlatformContracts/PlatformMessage.h"

#include "engine/core/Format.h"

namespace Quintaro::PlatformAware {

std::string PlatformMessage::ToString() const { return engine::Format("{0}: {1}", engine::EnumName(Level), Text); }

} // namespace Quintaro::PlatformAware

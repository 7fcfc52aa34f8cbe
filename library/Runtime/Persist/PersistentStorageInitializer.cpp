/*
 * Hands its creation step on to PersistentStorage::Init and keeps no state.
 */
#include "library/Runtime/Persist/PersistentStorageInitializer.h"

#include "library/Runtime/Persist/PersistentStorage.h"

namespace Quintaro::Persist {

void PersistentStorageInitializer::OnCreated() { PersistentStorage::Init(); }

} // namespace Quintaro::Persist

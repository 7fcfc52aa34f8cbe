#pragma once
// Makes sure the storage is ready when its scene starts (OnCreated).
#include "engine/core/Component.h"

namespace Quintaro::Persist {

class PersistentStorageInitializer : public engine::Behaviour {
public:
    void OnCreated() override;
};

} // namespace Quintaro::Persist

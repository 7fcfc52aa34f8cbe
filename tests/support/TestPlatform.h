#pragma once
// A platform for tests whose keyboard answer the test chooses. Registered once per test (the
// harness empties the platform manager between tests); later calls only change the answer.
#include "library/PlatformAssemblies/_PlatformContracts/PlatformBase.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformManager.h"

#include <memory>

class TestPlatform : public Quintaro::PlatformAware::PlatformBase {
public:
    bool Keyboard = true;

    [[nodiscard]] bool HasPhysicalKeyboard() const override { return Keyboard; }

    static void Install(bool keyboard) {
        using Quintaro::PlatformAware::PlatformManager;
        if (!PlatformManager::HasPlatform()) PlatformManager::Register(std::make_shared<TestPlatform>());
        auto* platform = dynamic_cast<TestPlatform*>(&PlatformManager::Platform());
        if (platform != nullptr) platform->Keyboard = keyboard;
    }
};

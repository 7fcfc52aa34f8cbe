#pragma once
// A platform that counts the requests the display components make of it. Registered once per
// test (the harness empties the platform manager between tests).
#include "library/PlatformAssemblies/_PlatformContracts/PlatformBase.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformManager.h"

#include <memory>

class RecordingPlatform : public Quintaro::PlatformAware::PlatformBase {
public:
    int Buzzes = 0;
    int CursorSetups = 0;
    int ScreenSetups = 0;
    int RendererIndex = ConfigIndex_UseDecals_DBuffer;

    void HapticBuzz() override { ++Buzzes; }
    void InitCursor() override { ++CursorSetups; }
    void InitScreen() override { ++ScreenSetups; }
    [[nodiscard]] int RendererDataIndex() const override { return RendererIndex; }

    static RecordingPlatform& Install() {
        auto platform = std::make_shared<RecordingPlatform>();
        Quintaro::PlatformAware::PlatformManager::Register(platform);
        return *platform;
    }
};

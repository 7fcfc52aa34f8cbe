#pragma once
// The phone target: a tap starts the game, no mouse cursor or physical keyboard, screen-space
// decals, and a vibration for the haptic buzz. Built only into the Android variant.
#include "library/PlatformAssemblies/_PlatformContracts/PlatformBase.h"

#if KESTRANE_PLATFORM_ANDROID
namespace Quintaro::PlatformAware {

class PlatformImplementation : public PlatformBase {
public:
    PlatformImplementation() : PlatformBase(PlatformTypes::Android) {}

    // The start-up hook: makes one platform and registers it with PlatformManager.
    static void AutoRegister();

    [[nodiscard]] PlatformTypes TargetPlatform() const override { return PlatformTypes::Android; }
    void InitScreen() override {}
    void InitCursor() override {}
    void HapticBuzz() override;
    [[nodiscard]] std::string TitleScreenPrompt() const override { return "Tap Screen to Begin"; }
    // The primary pointer button went down in this frame (a tap counts).
    [[nodiscard]] bool IsTitleScreenStartTriggered() const override;
    [[nodiscard]] bool HasMouseCursor() const override { return false; }
    [[nodiscard]] bool HasPhysicalKeyboard() const override { return false; }
    [[nodiscard]] int RendererDataIndex() const override { return ConfigIndex_UseDecals_ScreenSpace; }
};

} // namespace Quintaro::PlatformAware
#endif

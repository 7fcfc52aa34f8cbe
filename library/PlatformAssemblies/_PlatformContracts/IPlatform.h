#pragma once
// What each build target answers: its code, start-up and shutdown, per-frame work, a queue of
// diagnostics, screen and cursor set-up, the haptic buzz, the title prompt and start trigger,
// the input devices present and the camera's renderer configuration. Reached through
// PlatformManager::Platform().
#include "library/PlatformAssemblies/_PlatformContracts/PlatformMessage.h"
#include "library/PlatformAssemblies/_PlatformContracts/PlatformTypes.h"

#include <string>

namespace Quintaro::PlatformAware {

class IPlatform {
public:
    // Renderer configurations that RendererDataIndex chooses between.
    static constexpr int ConfigIndex_UseDecals_DBuffer = 0;
    static constexpr int ConfigIndex_UseDecals_ScreenSpace = 1;

    virtual ~IPlatform() = default;

    [[nodiscard]] virtual PlatformTypes TargetPlatform() const = 0;
    // True between Startup and Shutdown.
    [[nodiscard]] virtual bool PlatformIsInitialized() const = 0;
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
    virtual void PeriodicUpdate() = 0;
    virtual void LogInfo(const std::string& text) = 0;
    virtual void LogWarning(const std::string& text) = 0;
    virtual void LogError(const std::string& text) = 0;
    virtual void EnqueueLogMessage(const std::string& text, PlatformMessage::Levels level) = 0;
    // Throws InvalidOperationException when the queue is empty; test HasLogMessages first.
    virtual PlatformMessage DequeueOldestMessage() = 0;
    [[nodiscard]] virtual bool HasLogMessages() const = 0;
    virtual void InitScreen() = 0;
    virtual void InitCursor() = 0;
    virtual void HapticBuzz() = 0;
    [[nodiscard]] virtual std::string TitleScreenPrompt() const = 0;
    // Whether the start input happened in this frame.
    [[nodiscard]] virtual bool IsTitleScreenStartTriggered() const = 0;
    [[nodiscard]] virtual bool HasMouseCursor() const = 0;
    [[nodiscard]] virtual bool HasPhysicalKeyboard() const = 0;
    [[nodiscard]] virtual int RendererDataIndex() const = 0;
};

} // namespace Quintaro::PlatformAware

#pragma once
// The default answers every target starts from, and the message queue. A concrete platform
// passes its own code to the constructor so that the first queued line names it.
#include "library/PlatformAssemblies/_PlatformContracts/IPlatform.h"

#include <deque>

namespace Quintaro::PlatformAware {

class PlatformBase : public IPlatform {
public:
    // Queues "Platform is {name of targetForMessage}" at Info.
    explicit PlatformBase(PlatformTypes targetForMessage = PlatformTypes::InvalidValue);

    [[nodiscard]] PlatformTypes TargetPlatform() const override { return PlatformTypes::InvalidValue; }
    [[nodiscard]] bool PlatformIsInitialized() const override { return m_platformInitialized; }
    void Startup() override { m_platformInitialized = true; }
    void Shutdown() override { m_platformInitialized = false; }
    void PeriodicUpdate() override {}

    // The queue operations are the same on every target.
    void LogInfo(const std::string& text) final;
    void LogWarning(const std::string& text) final;
    void LogError(const std::string& text) final;
    void EnqueueLogMessage(const std::string& text, PlatformMessage::Levels level) final;
    PlatformMessage DequeueOldestMessage() final;
    [[nodiscard]] bool HasLogMessages() const final { return !m_messageQueue.empty(); }

    void InitScreen() override {}
    void InitCursor() override {}
    void HapticBuzz() override {}
    [[nodiscard]] std::string TitleScreenPrompt() const override { return "Press the Start Button"; }
    // Return or keypad Enter went down in this frame.
    [[nodiscard]] bool IsTitleScreenStartTriggered() const override;
    [[nodiscard]] bool HasMouseCursor() const override { return true; }
    [[nodiscard]] bool HasPhysicalKeyboard() const override { return true; }
    [[nodiscard]] int RendererDataIndex() const override { return ConfigIndex_UseDecals_DBuffer; }

protected:
    bool m_platformInitialized = false;

private:
    std::deque<PlatformMessage> m_messageQueue;
};

} // namespace Quintaro::PlatformAware

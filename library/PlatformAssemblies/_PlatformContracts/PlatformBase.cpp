/*
 * Gives the platforms a first-in, first-out queue of log messages and a keyboard start trigger.
 * The Log methods only choose a level; all text enters at the back through EnqueueLogMessage and
 * leaves at the front.
 */
#include "library/PlatformAssemblies/_PlatformContracts/PlatformBase.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"

namespace Quintaro::PlatformAware {

// The code arrives as a parameter because a virtual call to TargetPlatform() from here would reach
// the base version and name InvalidValue.
PlatformBase::PlatformBase(PlatformTypes targetForMessage) {
    EnqueueLogMessage(engine::Format("Platform is {0}", engine::EnumName(targetForMessage)), PlatformMessage::Levels::Info);
}

void PlatformBase::LogInfo(const std::string& text) { EnqueueLogMessage(text, PlatformMessage::Levels::Info); }
void PlatformBase::LogWarning(const std::string& text) { EnqueueLogMessage(text, PlatformMessage::Levels::Warn); }
void PlatformBase::LogError(const std::string& text) { EnqueueLogMessage(text, PlatformMessage::Levels::ERROR); }

void PlatformBase::EnqueueLogMessage(const std::string& text, PlatformMessage::Levels level) {
    m_messageQueue.emplace_back(text, level);
}

PlatformMessage PlatformBase::DequeueOldestMessage() {
    if (m_messageQueue.empty()) throw engine::InvalidOperationException("Queue empty.");
    // Moved into a local before pop_front destroys the element; a reference to the front would
    // dangle.
    PlatformMessage oldest = std::move(m_messageQueue.front());
    m_messageQueue.pop_front();
    return oldest;
}

bool PlatformBase::IsTitleScreenStartTriggered() const {
    return engine::Input::GetKeyDown(engine::KeyCode::Return) || engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter);
}

} // namespace Quintaro::PlatformAware

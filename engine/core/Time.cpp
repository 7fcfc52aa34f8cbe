/*
 * Answers time queries from the state of whichever world is current, looked up anew on every call,
 * so results change with the current world and a call throws InvalidOperationException when there
 * is none.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

namespace {
TimeState& T() { return World::Current().GetTime(); }
} // namespace

float Time::GetTime() { return static_cast<float>(T().Time); }
double Time::GetTimeAsDouble() { return T().Time; }
float Time::GetDeltaTime() { return T().InPhysicsStep ? T().FixedDeltaTime : T().DeltaTime; }
float Time::GetUnscaledTime() { return static_cast<float>(T().UnscaledTime); }
float Time::GetUnscaledDeltaTime() { return T().UnscaledDeltaTime; }
float Time::GetFixedDeltaTime() { return T().FixedDeltaTime; }
float Time::GetTimeScale() { return T().TimeScale; }
// A negative scale is stored as 0, so -1 pauses.
void Time::SetTimeScale(float scale) { T().TimeScale = scale < 0.0f ? 0.0f : scale; }
uint64_t Time::GetFrameCount() { return T().FrameCount; }
bool Time::InPhysicsStep() { return T().InPhysicsStep; }

} // namespace engine

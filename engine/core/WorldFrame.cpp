// The frame of a world: its phases in order (World.h lists them) and the systems' hooks between
// them.
#include "engine/core/World.h"

#include "engine/core/Log.h"

namespace engine {

void World::Frame(float deltaSeconds) {
    World* previous = CurrentOrNull();
    SetCurrent(this);
    BeginFrame(deltaSeconds);
    RunFirstFrames();
    RunPhysics();
    RunFrameStep();
    m_scenes.RunOperations();
    m_routines.ResumeReady();
    RunLateFrame();
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].second->OnRender();  // a step may add a system
    if (m_render) Guard("Render", m_render);
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].second->OnEndFrame();  // a step may add a system
    FlushDestroyed();
    CollectGarbage();
    Log::Flush(); // the frame's console lines in one write
    if (previous != nullptr) SetCurrent(previous);
}

void World::BeginFrame(float deltaSeconds) {
    if (deltaSeconds < 0.0f) deltaSeconds = 0.0f;
    ++m_time.FrameCount;
    m_time.UnscaledDeltaTime = deltaSeconds;
    m_time.UnscaledTime += deltaSeconds;
    m_time.DeltaTime = deltaSeconds * m_time.TimeScale;
    m_time.Time += m_time.DeltaTime;
    m_scenes.ApplyReplacingLoad();
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].second->OnBeginFrame();  // a step may add a system
}

void World::RunFirstFrames() {
    while (!m_firstFrameQueue.empty()) {
        std::vector<Handle<Component>> queue;
        queue.swap(m_firstFrameQueue);
        for (auto& handle : queue) {
            Component* c = handle.Get();
            if (c == nullptr) continue;
            c->m_firstFrameQueued = false;
            ComponentLifecycle::Apply(*c, LifecycleStep::FirstFrame);
        }
    }
}

// Components created during the step join the list at its end and are left for the next step
// (they are not running yet); destroyed ones stay in memory, no longer running, until the end of
// the frame.
void World::RunStep(const std::vector<Component*>& list, const char* name, void (Component::*step)()) {
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c->m_stage == LifecycleStage::Running) Guard(name, [c, step] { (c->*step)(); });
    }
}

void World::RunPhysics() {
    TimeState& t = m_time;
    if (t.FixedDeltaTime <= 0.0f) return;
    if (t.Time - t.FixedTime > t.MaximumDeltaTime) t.FixedTime = t.Time - t.MaximumDeltaTime;
    while (t.FixedTime + t.FixedDeltaTime <= t.Time + 1e-7) {
        t.FixedTime += t.FixedDeltaTime;
        t.InPhysicsStep = true;
        RunStep(m_physicsSteppers, "OnPhysicsStep", &Component::OnPhysicsStep);
        for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].second->OnSimulate(t.FixedDeltaTime);  // a step may add a system
        t.InPhysicsStep = false;
    }
}

void World::RunFrameStep() {
    RunStep(m_framers, "OnFrame", &Component::OnFrame);
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].second->OnAfterFrame();  // a step may add a system
}

void World::RunLateFrame() {
    RunStep(m_lateFramers, "OnLateFrame", &Component::OnLateFrame);
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i].second->OnAfterLateFrame();  // a step may add a system
}

} // namespace engine

#pragma once
// A section scene loaded as the route loads it: additively, onto a placeholder turned to a plane,
// with the hero's motion gate held open, then settled for a few frames.
#include "content/sections/SectionScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/ActorMovers/DeviceInputs/MobileInputGate.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Sections/SceneIndexes.h"

#include <functional>

struct LoadedSection {
    engine::testing::Harness h;
    Kestrane::Physics2D3D::SceneRoot* Root = nullptr;

    // beforeLoad runs on the fresh harness (whose start resets the game's stores).
    LoadedSection(Kestrane::Sections::SceneIndexes index, const engine::Quaternion& plane, int settleFrames,
                  const std::function<void()>& beforeLoad = {}) {
        if (beforeLoad) beforeLoad();
        Kestrane::ActorMovers::DeviceInputs::MobileInputGate::ForceGateOn = true;
        engine::SceneManager::ClearRegistry();
        Kestrane::Content::RegisterSectionScenes();
        engine::GameObject& placeholder = engine::CreateObject("Placeholder");
        placeholder.GetTransform().SetPositionAndRotation({20.0f, 50.0f, -30.0f}, plane);
        const auto load = engine::SceneManager::LoadSceneAsync(static_cast<int>(index));
        h.StepUntil([&] { return load->IsDone(); }, 10);
        Root = load->GetScene().GetRootGameObjects().front()->GetComponent<Kestrane::Physics2D3D::SceneRoot>();
        Root->SetRootTransform(placeholder.GetTransform());
        h.Step(settleFrames);
    }
    ~LoadedSection() { engine::SceneManager::ClearRegistry(); }
};

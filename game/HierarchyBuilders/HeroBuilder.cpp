/*
 * Assembles a hero entirely in code and lists the shape such a hero must have. The root carries
 * the physics and the CrawlyHero; light, geometry and camera are its children, so they move with
 * it. The tree is renamed and put under the builder last, so a caller that looks at the builder's
 * children finds it finished.
 */
#include "game/HierarchyBuilders/HeroBuilder.h"

#include "engine/core/Format.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/Actors/Heroes/CrawlyHero.h"
#include "game/Cameras/FallbackCamera.h"
#include "game/HierarchyBuilders/BuilderNodes.h"
#include "library/Runtime/Animators/BounceLightValues.h"
#include "library/Runtime/Animators/ScaleAfterDelay.h"

namespace Kestrane::HierarchyBuilders {

using Quintaro::HierarchyBuilders::AddObjectNode;

void HeroBuilder::BuildHierarchy() {
    engine::GameObject& root = engine::CreateObject("Correctly Built Hero");

    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.SetIsTrigger(true);
    capsule.SetDirection(2);
    capsule.SetRadius(COLLIDER_RADIUS);
    capsule.SetCenter({0.0f, 0.0f, -0.25f});
    capsule.SetIsTrigger(false);

    // Shares its radius with the capsule but stays a trigger: it detects overlaps, while the
    // capsule ends up solid.
    auto& sphere = root.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(COLLIDER_RADIUS);
    sphere.SetIsTrigger(true);

    auto& body = root.AddComponent<engine::Rigidbody>();
    // Without gravity and with all axes frozen, forces and collisions neither move nor turn the
    // body; movement has to come from code.
    body.SetUseGravity(false);
    body.SetConstraints(engine::RigidbodyConstraints::FreezeAll);

    root.AddComponent<Actors::Heroes::CrawlyHero>();

    engine::GameObject& lightObject = engine::CreateObject("Realtime Light");
    lightObject.GetTransform().SetParent(&root.GetTransform(), false);
    auto& light = lightObject.AddComponent<engine::Light>();
    light.Type = engine::LightType::Point;
    light.BounceIntensity = 0.0f;
    light.Intensity = 4.0f;
    light.Range = 5.0f;
    light.LightColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    light.ShadowResolution = engine::LightShadowResolution::Low;
    auto& bounce = lightObject.AddComponent<Quintaro::Animators::BounceLightValues>();
    bounce.UseMetronome = true;
    bounce.TimeFactor = 4.0f;
    bounce.RadiusAmount = 4.0f;
    bounce.IntensityAmount = 5.0f;

    engine::GameObject& geometry = engine::CreateObject("Hero Geometry");
    geometry.GetTransform().SetParent(&root.GetTransform(), false);
    auto& scaler = geometry.AddComponent<Quintaro::Animators::ScaleAfterDelay>();
    scaler.PlayOnEnable = true;
    scaler.InitialDelay = 1.5f;
    scaler.TweenDuration = 1.0f;

    engine::GameObject& cameraObject = engine::CreateObject("Fallback Testing Camera");
    cameraObject.GetTransform().SetParent(&root.GetTransform(), false);
    cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    // The camera component starts disabled, so it renders nothing until something enables it.
    cameraObject.AddComponent<engine::Camera>().SetEnabled(false);
    cameraObject.AddComponent<Cameras::FallbackCamera>();

    // The name takes the number before the increment: at 4 this tree is "#4" and the next one
    // "#5".
    root.SetName(engine::Format("Freshly Built Hero #{0}", _buildNumber++));
    root.GetTransform().SetParent(&GetTransform(), false);
}

Quintaro::HierarchyAnalyzer::SceneObjectList HeroBuilder::GetBenchmarkHierarchy() {
    Quintaro::HierarchyAnalyzer::SceneObjectList list;
    // The stars leave room for the rest of the name, such as the build number; "*Hero" stands for
    // the hero component, here CrawlyHero. The names below repeat literals from BuildHierarchy, so
    // a rename there has to be made here too.
    AddObjectNode(list, "*Hero*", 0)
        .AddComponentNode("CapsuleCollider", false)
        .AddComponentNode("Rigidbody", false)
        .AddComponentNode("SphereCollider", false)
        .AddComponentNode("*Hero", true);
    AddObjectNode(list, "Realtime Light", 1).AddComponentNode("BounceLightValues", true).AddComponentNode("Light", false);
    AddObjectNode(list, "Hero Geometry", 1).AddComponentNode("ScaleAfterDelay", true);
    AddObjectNode(list, "Fallback Testing Camera", 1)
        .AddComponentNode("Camera", false)
        .AddComponentNode("FallbackCamera", true);
    return list;
}

} // namespace Kestrane::HierarchyBuilders

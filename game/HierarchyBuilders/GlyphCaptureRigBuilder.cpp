/*
 * Creates the capture rig as a small object tree and describes the same tree as a benchmark list.
 * The camera and the converter are given the same spriteRT, so the converter's input is the
 * texture the camera renders into. The textures, the material and the optional template are read
 * during the build, so they must be set before it. The tree becomes a child of the builder only at
 * the end, once it is complete.
 */
#include "game/HierarchyBuilders/GlyphCaptureRigBuilder.h"

#include "engine/core/Format.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/Carvings/AlphaToNormalConverter.h"
#include "game/Carvings/GlyphCaptureRigRoot.h"
#include "game/HierarchyBuilders/BuilderNodes.h"

namespace Quintaro::HierarchyBuilders {

using namespace Kestrane::Carvings;

void GlyphCaptureRigBuilder::BuildHierarchy() {
    engine::GameObject& root = engine::CreateObject("GlyphRender Capture Rig");
    auto& rigRoot = root.AddComponent<GlyphCaptureRigRoot>();
    root.GetTransform().SetLocalPosition({0.0f, 0.0f, 1000.0f});

    engine::GameObject& converterObject = engine::CreateObject("Alpha to Normal Converter");
    auto& converter = converterObject.AddComponent<AlphaToNormalConverter>();
    converterObject.GetTransform().SetParent(&root.GetTransform(), false);

    engine::GameObject& cameraObject = engine::CreateObject("RenderTexture Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.Orthographic = true;
    camera.TargetTexture = spriteRT;
    camera.ClearFlags = engine::CameraClearFlags::SolidColor;
    // Alpha is zero as well as the colour, so pixels that no glyph covers keep alpha 0 after the
    // clear.
    camera.BackgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // A single bit, 1 << 15 = 32768. The copied template must already be on this layer, since
    // nothing here assigns it.
    camera.CullingMask = 1 << GLYPH_RENDERING_LAYER;
    cameraObject.GetTransform().SetParent(&root.GetTransform(), false);
    cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -5.0f});

    converter.spriteCamera = camera;
    converter.spriteRT = spriteRT;
    converter.normalRT = normalRT;
    converter.alphaToNormalMat = alphaToNormalMat;

    engine::GameObject& captureTarget = engine::CreateObject("Capture Target");
    captureTarget.GetTransform().SetParent(&root.GetTransform(), false);
    // Without a live template the capture target stays empty. The copy's pose is reset after
    // parenting, so the template's own offset, rotation and scale do not reach the capture.
    if (engine::GameObject* initial = InitialCaptureTarget.Get()) {
        engine::GameObject& copy = engine::Instantiate(*initial);
        engine::Transform& t = copy.GetTransform();
        t.SetParent(&captureTarget.GetTransform(), false);
        t.SetLocalPosition(engine::Vector3::Zero());
        t.SetLocalRotation(engine::Quaternion::Identity());
        t.SetLocalScale(engine::Vector3::One());
    }
    rigRoot.ClonedCollidersRoot = captureTarget;

    root.SetName(engine::Format("GlyphRender Capture Rig #{0}", _buildNumber++));
    root.GetTransform().SetParent(&GetTransform(), false);
}

HierarchyAnalyzer::SceneObjectList GlyphCaptureRigBuilder::GetBenchmarkHierarchy() {
    HierarchyAnalyzer::SceneObjectList list;
    AddObjectNode(list, "GlyphRender Capture Rig", 0).AddComponentNode("GlyphCaptureRigRoot", true);
    AddObjectNode(list, "Alpha to Normal Converter", 1).AddComponentNode("AlphaToNormalConverter", true);
    AddObjectNode(list, "RenderTexture Camera", 1).AddComponentNode("Camera", false);
    AddObjectNode(list, "Capture Target", 1);
    return list;
}

} // namespace Quintaro::HierarchyBuilders

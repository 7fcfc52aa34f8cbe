/*
 * Runs one endless routine that boxes in the collision mesh, then logs an error and triggers a
 * restart when the hero's position is outside. SectionBoundary is filled once before the loop, so
 * later changes to the mesh or transform are not followed. If the box can't be built, the
 * exception ends the routine before its first test.
 */
#include "game/Physics2D3D/SectionHeroBoundsChecker.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "game/Actors/Heroes/HeroFinder.h"
#include "game/Sections/SectionActivator.h"
#include "library/Runtime/SimpleEvents/EventBinder.h"

#include <exception>
#include <string>

namespace Kestrane::Physics2D3D {

using Quintaro::SimpleEvents::EventBinder;
using Quintaro::SimpleEvents::SectionEventTypes;

void SectionHeroBoundsChecker::OnSwitchedOn() {
    // Switching only the component off leaves its routine running; one checker loop is enough.
    StopRoutine(m_check);
    m_check = StartRoutine(CheckHeroBounds());
}

void SectionHeroBoundsChecker::OnEditorDrawSelected() {
    m_lastWireBox = WireBox{SectionBoundary, engine::Color{1.0f, 0.0f, 0.0f, 1.0f}};
}

engine::Routine SectionHeroBoundsChecker::CheckHeroBounds() {
    co_await engine::WaitSeconds(CHECK_DELAY);
    BuildSectionBoundary();
    // With a delay of 1 second the box is built about 1 second after the start and the hero is
    // first tested at about 2.
    co_await engine::WaitSeconds(CHECK_DELAY);
    while (true) {
        if (!SectionBoundary.Contains(Actors::Heroes::HeroFinder::HeroWorldPosition())) {
            engine::Log::Error(std::string(OUT_OF_BOUNDS_ERROR) + Sections::SectionActivator::LastFocusedSectionName());
            // The loop carries on, so a hero who stays outside triggers this again on each pass.
            EventBinder::Trigger(SectionEventTypes::MustRestart);
        }
        co_await engine::WaitSeconds(CHECK_DELAY);
    }
}

void SectionHeroBoundsChecker::BuildSectionBoundary() {
    try {
        const auto* collider = GetGameObject().GetComponent<engine::MeshCollider>();
        if (collider == nullptr) throw engine::MissingComponentException("There is no MeshCollider on " + GetGameObject().GetName());
        const auto& mesh = collider->GetSharedMesh();
        if (!mesh) throw engine::MissingReferenceException("The MeshCollider has no mesh");
        if (mesh->vertices.empty()) throw engine::IndexOutOfRangeException("The collision mesh has no vertices");

        const engine::Transform& t = GetTransform();
        // The non-zero starting size gives the box depth along the normal of a flat mesh; without
        // it, a hero slightly off the plane would count as outside.
        engine::Bounds box(t.TransformPoint(mesh->vertices.front()), engine::Vector3{2.0f, 2.0f, 2.0f});
        for (size_t i = 1; i < mesh->vertices.size(); ++i) box.Encapsulate(t.TransformPoint(mesh->vertices[i]));
        // Assigned last, so a failure above keeps the previous boundary.
        SectionBoundary = box;
    } catch (const std::exception&) {
        std::throw_with_nested(engine::MissingReferenceException(std::string(MESH_ERROR)));
    }
}

} // namespace Kestrane::Physics2D3D

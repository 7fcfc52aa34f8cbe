#pragma once
// Repeated pieces of the section scenes: the single root, coloured boxes, the hero at entrance 0,
// exit and other trigger zones. Every section lays itself out in the root's unrotated (front)
// frame: x to the right, y up, z = 0 the play plane.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "game/Mechanics/Zones/ExitZone.h"
#include "game/Physics2D3D/SceneRoot.h"
#include "game/Sections/ExitDestinations.h"
#include "game/Sections/HeroEntrancer.h"

#include <memory>
#include <utility>
#include <vector>
#include <string>

namespace Kestrane::Content::Sections {

// The section builders, one per file.
void BuildLightTheWay();
void BuildIntroTranslation();
void BuildScarabChase();
void BuildScarabMiniboss();
void BuildVerticalAscending();
void BuildVerticalFalling();
void BuildHorizontalFlight();
void BuildStaircaseServants();
void BuildZodiacWheel();
void BuildHathorMadCow();
void BuildHathorGoddess();

// The unit cube centred on its origin (shared; never modified).
[[nodiscard]] std::shared_ptr<engine::Mesh> CubeMesh();
// A flat material of that colour.
[[nodiscard]] std::shared_ptr<engine::Material> Colour(const engine::Color& c);

// A small sprite of one colour (for components that draw or tint a sprite).
[[nodiscard]] std::shared_ptr<engine::Sprite> SolidSprite(const engine::Color& c);

// A template (copied by spawners, never live itself) kept under the root's "Prefabs" holder, so
// it leaves with the scene.
engine::GameObject& Prefab(engine::Transform& root, const std::string& name);

// Draws the tiles of the tilemap on its own object as coloured cubes that follow each cell's
// transform matrix (the window draws meshes, not tilemaps). Cells are one unit, the tile centred
// in its cell. Uses OnFirstFrame (makes the cubes) and OnFrame.
class TileLooks : public engine::Behaviour {
public:
    engine::Color Colour{0.7f, 0.6f, 0.4f, 1.0f};
    float Fill = 0.9f; // share of the cell a cube covers

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::vector<std::pair<engine::Vector3Int, engine::Handle<engine::Transform>>> m_cubes;
};

// The root object of a section scene, carrying SceneRoot.
engine::GameObject& MakeRoot(const std::string& sectionName);

// Adds a cube mesh of `size` drawn in `colour` to `o` (on a child, so the object's own scale is
// left alone).
void AddLook(engine::GameObject& o, const engine::Vector3& size, const engine::Color& colour);

// A static box at local `at`: drawn, and solid (a plain collider) when `solid`.
engine::GameObject& Block(engine::Transform& parent, const std::string& name, const engine::Vector3& at,
                          const engine::Vector3& size, const engine::Color& colour, bool solid = true);

// A trigger box at local `at`, drawn faintly, carrying zone T.
template <class T>
T& ZoneBox(engine::Transform& parent, const std::string& name, const engine::Vector3& at,
           const engine::Vector3& size, const engine::Color& colour) {
    engine::GameObject& o = engine::CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    AddLook(o, {size.x, size.y, 0.1f}, colour);
    return o.AddComponent<T>();
}

// The section's exit zone.
Mechanics::Zones::ExitZone& Exit(engine::Transform& parent, const engine::Vector3& at, const engine::Vector3& size,
                                 Kestrane::Sections::ExitDestinations id = Kestrane::Sections::ExitDestinations::ZeroDefault);

// A solid body that carries actor T, with a look and a kill zone a little larger than itself (a
// child trigger, so touching the actor kills the hero).
template <class T>
T& Enemy(engine::Transform& parent, const std::string& name, const engine::Vector3& at, float size,
         const engine::Color& colour);

// The section's virtual camera ("Section Camera" under the root): off the play plane on the
// camera side, looking onto it and framing `hero`. It comes and goes with the section scene, so
// each arrival is a camera cut.
void SectionCamera(engine::Transform& root, engine::GameObject& hero);
// The hero's own light, glowing with the beat.
void HeroLight(engine::GameObject& hero);

// The hero object: a body with gravity as asked, a small sphere collider and a visible cube; and
// the section camera that frames it. Returns the hero component, added last.
template <class THero>
THero& Hero(engine::Transform& root, const engine::Vector3& at, const engine::Color& colour = {1.0f, 0.85f, 0.2f, 1.0f},
            float radius = 0.4f) {
    engine::GameObject& o = engine::CreateObject("Hero", &root);
    o.GetTransform().SetLocalPosition(at);
    o.AddComponent<engine::Rigidbody>();
    o.AddComponent<engine::SphereCollider>().SetRadius(radius);
    AddLook(o, {radius * 2.0f, radius * 2.0f, radius * 2.0f}, colour);
    SectionCamera(root, o);
    HeroLight(o);
    return o.AddComponent<THero>();
}

// The entrancer (object "Entrances") with entrance 0 (child "Entrance0") at local `at`, placing
// `hero` there when the scene switches on.
Kestrane::Sections::HeroEntrancer& Entrance(engine::Transform& root, engine::GameObject& hero, const engine::Vector3& at);

// A DeathZone trigger of `size` centred on `parent`, undrawn.
void KillZone(engine::Transform& parent, float size);

// Floor, ceiling and two walls enclosing [minX, maxX] x [minY, maxY].
void Frame(engine::Transform& parent, float minX, float maxX, float minY, float maxY, const engine::Color& colour,
           float thickness = 1.0f);

template <class T>
T& Enemy(engine::Transform& parent, const std::string& name, const engine::Vector3& at, float size,
         const engine::Color& colour) {
    engine::GameObject& o = engine::CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    o.AddComponent<engine::Rigidbody>();
    o.AddComponent<engine::SphereCollider>().SetRadius(size * 0.5f);
    AddLook(o, {size, size, size}, colour);
    KillZone(o.GetTransform(), size * 1.2f);
    return o.AddComponent<T>();
}

} // namespace Kestrane::Content::Sections

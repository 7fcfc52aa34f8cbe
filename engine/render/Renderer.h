#pragma once
// Base of every renderer: whether it draws (the component's enabled flag), a sorting order and
// its material slots. A slot holds a shared material (an asset that other renderers may hold
// too) until GetMaterial() makes the renderer's own copy on first use; later calls return that
// same copy. A renderer copied from a template shares the template's materials and makes its
// own copy on its own first GetMaterial().
//   renderer.SetSharedMaterial(goo);           // shared: writes reach every holder
//   renderer.GetMaterial()->SetColor(...);     // own instance: writes stay on this renderer
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace engine {

// Which geometry a renderer draws (the render list reads it without a cast).
enum class RendererKind : uint8_t { Mesh = 0, Sprite = 1, Tilemap = 2, Particles = 3 };

class Renderer : public Component {
public:
    int SortingOrder = 0;  // higher draws later (on top)

    [[nodiscard]] virtual RendererKind Kind() const noexcept = 0;
    // Joins its world's render scene.
    void OnCreated() override;

    Renderer() = default;
    Renderer(const Renderer& other);
    Renderer& operator=(const Renderer&) = delete;

    // Slot 0, or null when there is none.
    [[nodiscard]] std::shared_ptr<Material> SharedMaterial() const;
    // Sets slot 0 (adding it when there are no slots); the renderer no longer owns slot 0.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& SharedMaterials() const noexcept { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // Slot 0 as this renderer's own instance: the first call replaces a shared material by a copy
    // named "<name> (Instance)" (a new empty material when the slot is empty); later calls return
    // the same instance.
    std::shared_ptr<Material> GetMaterial();
    // Every slot as an own instance, as GetMaterial does for slot 0.
    std::vector<std::shared_ptr<Material>> GetMaterials();
    // Makes `material` slot 0 and this renderer's own: GetMaterial() returns it unchanged.
    void SetMaterial(std::shared_ptr<Material> material);
    [[nodiscard]] bool HasOwnMaterial(size_t slot = 0) const noexcept { return slot < m_owned.size() && m_owned[slot]; }

private:
    std::shared_ptr<Material> OwnSlot(size_t slot);

    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<bool> m_owned;  // parallel to m_materials
};

} // namespace engine

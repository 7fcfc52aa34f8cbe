/*
 * Manages material slots that are either shared or the renderer's own. Two parallel vectors hold
 * the materials and the ownership flags, and every change must keep them the same length. The
 * shared setters clear the flag, while the Get methods go through OwnSlot, which copies a shared
 * material once and sets it.
 */
#include "engine/render/Renderer.h"

namespace engine {

// Copies the pointers but marks every slot as shared, so the new renderer's first GetMaterial()
// cannot write into the source's instance.
Renderer::Renderer(const Renderer& other)
    : Component(other), SortingOrder(other.SortingOrder), m_materials(other.m_materials),
      m_owned(other.m_materials.size(), false) {}

std::shared_ptr<Material> Renderer::SharedMaterial() const { return m_materials.empty() ? nullptr : m_materials[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_materials.empty()) {
        m_materials.push_back(std::move(material));
        m_owned.push_back(false);
        return;
    }
    m_materials[0] = std::move(material);
    m_owned[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_materials = std::move(materials);
    m_owned.assign(m_materials.size(), false);
}

// The slot must exist. An owned slot returns its instance; a shared "Goo" is replaced by a copy
// named "Goo (Instance)", leaving other holders with the original.
std::shared_ptr<Material> Renderer::OwnSlot(size_t slot) {
    if (m_owned[slot] && m_materials[slot]) return m_materials[slot];
    std::shared_ptr<Material> instance;
    if (m_materials[slot]) {
        instance = std::make_shared<Material>(*m_materials[slot]);
        instance->name = m_materials[slot]->name + " (Instance)";
    } else {
        instance = std::make_shared<Material>();
        instance->name = "Default-Material (Instance)";
    }
    m_materials[slot] = instance;
    m_owned[slot] = true;
    return instance;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (m_materials.empty()) {
        // Adds an empty slot for OwnSlot to fill; GetMaterials() adds none and returns an empty
        // vector instead.
        m_materials.emplace_back();
        m_owned.push_back(false);
    }
    return OwnSlot(0);
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    std::vector<std::shared_ptr<Material>> result;
    result.reserve(m_materials.size());
    for (size_t i = 0; i < m_materials.size(); ++i) result.push_back(OwnSlot(i));
    return result;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // A null material leaves the slot not owned, so the next GetMaterial() makes a new one.
    m_owned[0] = m_materials[0] != nullptr;
}

} // namespace engine

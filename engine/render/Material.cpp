/*
 * Stores material properties by name, each holding one value of one kind, and counts the writes.
 * Setters replace whatever the name held, its kind included; getters return a neutral default when
 * the name is unknown or holds another kind. After SetFloat and then SetColor on one name,
 * GetFloat gives 0.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::SetFloat(const std::string& property, float value) {
    m_properties[property] = value;
    // Counts calls, not changes: writing the same value again still raises it.
    ++m_writes;
}

void Material::SetColor(const std::string& property, const Color& value) {
    m_properties[property] = value;
    ++m_writes;
}

void Material::SetVector(const std::string& property, const Vector4& value) {
    m_properties[property] = value;
    ++m_writes;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> value) {
    m_properties[property] = std::move(value);
    ++m_writes;
}

const Material::Value* Material::Find(std::string_view property) const {
    auto it = m_properties.find(property);
    // The pointer refers to the stored value, so a later write to that property shows through it.
    return it == m_properties.end() ? nullptr : &it->second;
}

bool Material::Is(std::string_view property, MaterialPropertyType type) const {
    const Value* v = Find(property);
    // Compares the variant's index with the enum's number, so MaterialPropertyType must keep the
    // order of the variant's alternatives.
    return v != nullptr && v->index() == static_cast<size_t>(type);
}

float Material::GetFloat(std::string_view property) const {
    const Value* v = Find(property);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : 0.0f;
}

Color Material::GetColor(std::string_view property) const {
    const Value* v = Find(property);
    const Color* c = v ? std::get_if<Color>(v) : nullptr;
    return c ? *c : Color::Clear();
}

Vector4 Material::GetVector(std::string_view property) const {
    const Value* v = Find(property);
    const Vector4* c = v ? std::get_if<Vector4>(v) : nullptr;
    return c ? *c : Vector4();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const Value* v = Find(property);
    const auto* t = v ? std::get_if<std::shared_ptr<Texture>>(v) : nullptr;
    // A texture set to null also gives null here, yet HasProperty still reports the name as
    // present.
    return t ? *t : nullptr;
}

bool Material::HasProperty(std::string_view property) const { return Find(property) != nullptr; }

std::vector<std::string> Material::PropertyNames() const {
    std::vector<std::string> names;
    names.reserve(m_properties.size());
    for (const auto& [key, value] : m_properties) names.push_back(key);
    return names;
}

} // namespace engine

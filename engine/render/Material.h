#pragma once
// A material: a shader name and a bag of named properties (float, colour, vector, texture) that
// the shader reads. Materials are assets shared through std::shared_ptr; a renderer's own
// instance is a copy (see Renderer::GetMaterial).
//   auto mat = std::make_shared<engine::Material>("Goo/Lit");
//   mat->SetColor("_BaseColor", engine::Color::Red());
//   mat->GetColor("_BaseColor");  mat->HasProperty("_BaseColor");
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class MaterialPropertyType : uint8_t { Float = 0, Color = 1, Vector = 2, Texture = 3 };

class Material {
public:
    inline static const char* MAIN_TEXTURE = "_MainTex";
    inline static const char* MAIN_COLOR = "_Color";

    std::string name;
    std::string ShaderName;

    Material() = default;
    explicit Material(std::string shaderName) : name(shaderName), ShaderName(std::move(shaderName)) {}
    // A copy has the same shader and property values (textures shared, not copied).
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    // Setting a property gives it that kind, replacing a value of another kind.
    void SetFloat(const std::string& property, float value);
    void SetColor(const std::string& property, const Color& value);
    void SetVector(const std::string& property, const Vector4& value);
    void SetTexture(const std::string& property, std::shared_ptr<Texture> value);

    // A property never set, or set as another kind, reads as 0 / clear / zero / null.
    [[nodiscard]] float GetFloat(std::string_view property) const;
    [[nodiscard]] Color GetColor(std::string_view property) const;
    [[nodiscard]] Vector4 GetVector(std::string_view property) const;
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(std::string_view property) const;

    [[nodiscard]] bool HasProperty(std::string_view property) const;
    [[nodiscard]] bool HasFloat(std::string_view property) const { return Is(property, MaterialPropertyType::Float); }
    [[nodiscard]] bool HasColor(std::string_view property) const { return Is(property, MaterialPropertyType::Color); }
    [[nodiscard]] bool HasVector(std::string_view property) const { return Is(property, MaterialPropertyType::Vector); }
    [[nodiscard]] bool HasTexture(std::string_view property) const { return Is(property, MaterialPropertyType::Texture); }
    // Names of every property, sorted.
    [[nodiscard]] std::vector<std::string> PropertyNames() const;

    // "_MainTex" and "_Color".
    void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture(MAIN_TEXTURE, std::move(value)); }
    [[nodiscard]] std::shared_ptr<Texture> MainTexture() const { return GetTexture(MAIN_TEXTURE); }

    // Number of property writes so far (tests see that a driver wrote, even the same value).
    [[nodiscard]] uint64_t WriteCount() const noexcept { return m_writes; }

private:
    using Value = std::variant<float, Color, Vector4, std::shared_ptr<Texture>>;
    [[nodiscard]] bool Is(std::string_view property, MaterialPropertyType type) const;
    [[nodiscard]] const Value* Find(std::string_view property) const;

    std::map<std::string, Value, std::less<>> m_properties;
    uint64_t m_writes = 0;
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::MaterialPropertyType, "MaterialPropertyType", {engine::MaterialPropertyType::Float, "Float"},
                  {engine::MaterialPropertyType::Color, "Color"}, {engine::MaterialPropertyType::Vector, "Vector"},
                  {engine::MaterialPropertyType::Texture, "Texture"})

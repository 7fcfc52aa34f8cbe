#pragma once
// Draws a sprite tinted by a colour, optionally mirrored.
//   auto& r = obj.AddComponent<engine::SpriteRenderer>();
//   r.SetSprite(sprite);  r.SetColor(engine::Color::Red());  r.FlipX = true;
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    bool FlipX = false;  // mirror left-right
    bool FlipY = false;  // mirror top-bottom

    [[nodiscard]] RendererKind Kind() const noexcept override { return RendererKind::Sprite; }

    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const noexcept { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) noexcept { m_sprite = std::move(sprite); }
    [[nodiscard]] const Color& GetColor() const noexcept { return m_color; }
    void SetColor(const Color& color) noexcept { m_color = color; }

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::White();
};

} // namespace engine

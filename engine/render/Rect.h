#pragma once
// An axis-aligned rectangle by its bottom-left corner and size (pixels for textures and
// sprites, any unit elsewhere).
//   engine::Rect r(0, 0, 64, 64);  r.XMax() == 64
namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() noexcept = default;
    constexpr Rect(float x_, float y_, float w_, float h_) noexcept : x(x_), y(y_), width(w_), height(h_) {}

    [[nodiscard]] constexpr float XMax() const noexcept { return x + width; }
    [[nodiscard]] constexpr float YMax() const noexcept { return y + height; }
    [[nodiscard]] constexpr bool operator==(const Rect&) const noexcept = default;
};

} // namespace engine

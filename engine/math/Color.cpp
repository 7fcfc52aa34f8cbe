/*
 * Converts colours between RGB and hue, saturation and value. Both directions work on a hue circle
 * cut into six sectors, scaled to or from 0..1 at the ends. Input alpha is ignored and output
 * alpha is 1.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) noexcept {
    const float max = Mathf::Max(Mathf::Max(rgb.r, rgb.g), rgb.b);
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue, and leaving here keeps delta from dividing by zero below.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths;  // hue in sixths of the circle
    if (max == rgb.r) sixths = (rgb.g - rgb.b) / delta;
    else if (max == rgb.g) sixths = 2.0f + (rgb.b - rgb.r) / delta;
    else sixths = 4.0f + (rgb.r - rgb.g) / delta;
    h = sixths / 6.0f;
    // Magenta gives (0 - 1) / 1 = -1 sixth, which wraps to 5/6.
    if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) noexcept {
    if (s <= 0.0f) {
        const float c = hdr ? v : Mathf::Clamp01(v);
        return {c, c, c, 1.0f};
    }
    float hh = h - std::floor(h);  // wrap hue into [0, 1)
    hh *= 6.0f;
    // A tiny negative hue can round up to 1 above and give 6, which must fold back to sector 0.
    const int sector = static_cast<int>(std::floor(hh)) % 6;
    const float f = hh - std::floor(hh);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    Color c;
    switch (sector) {
        case 0: c = {v, t, p, 1.0f}; break;
        case 1: c = {q, v, p, 1.0f}; break;
        case 2: c = {p, v, t, 1.0f}; break;
        case 3: c = {p, q, v, 1.0f}; break;
        case 4: c = {t, p, v, 1.0f}; break;
        default: c = {v, p, q, 1.0f}; break;
    }
    if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1.0f};
    return c;
}

}  // namespace engine

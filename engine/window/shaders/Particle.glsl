// A camera-facing particle quad: texture (a soft dot by default) times the particle's colour
// over life and the material's colour.
#include "include/Standard.glsl"
#include "include/TintedTexture.glsl"

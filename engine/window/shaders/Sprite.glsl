// A sprite's texture rectangle tinted by the renderer's colour and the material's.
#include "include/Standard.glsl"
#include "include/TintedTexture.glsl"

// A tile's sprite tinted by the tile's and the tilemap's colour.
#include "include/Standard.glsl"
#include "include/TintedTexture.glsl"

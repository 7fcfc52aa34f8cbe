// Colour and main texture, lit by the directional light, the point lights and the ambient light.
#include "include/Standard.glsl"
#ifdef FRAGMENT
out vec4 o_Color;
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
#include "include/Lighting.glsl"
void main() {
    vec4 albedo = texture(_MainTex, v_UV) * _Color * v_Color;
    o_Color = vec4(albedo.rgb * Lighting(normalize(v_Normal), u_SunDirection), albedo.a);
}
#endif

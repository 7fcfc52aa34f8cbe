// Lit by the sun's direction as the game writes it ("_MainLightDirection", the way the light
// travels), falling back on the scene's directional light until it is written.
#include "include/Standard.glsl"
#ifdef FRAGMENT
out vec4 o_Color;
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform vec4 _MainLightDirection = vec4(0.0);
#include "include/Lighting.glsl"
void main() {
    vec4 albedo = texture(_MainTex, v_UV) * _Color * v_Color;
    vec3 direction = dot(_MainLightDirection.xyz, _MainLightDirection.xyz) > 0.0 ? _MainLightDirection.xyz : u_SunDirection;
    o_Color = vec4(albedo.rgb * Lighting(normalize(v_Normal), direction), albedo.a);
}
#endif

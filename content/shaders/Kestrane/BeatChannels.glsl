// Three beat channels on a lit surface: "_A" swells its brightness, "_B" runs bands of light
// up it, "_C" lays a golden glow over it.
#include "include/Standard.glsl"
#ifdef FRAGMENT
out vec4 o_Color;
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform float _A = 0.0;
uniform float _B = 0.0;
uniform float _C = 0.0;
#include "include/Lighting.glsl"
void main() {
    vec4 albedo = texture(_MainTex, v_UV) * _Color * v_Color;
    float diffuse = max(dot(normalize(v_Normal), -normalize(u_SunDirection)), 0.0);
    vec3 lit = albedo.rgb * (u_Ambient + u_SunColor * diffuse);
    float bands = 0.5 + 0.5 * sin(v_World.y * 2.5 - _B * 6.2831853);
    vec3 colour = lit * (0.75 + 0.5 * clamp(_A, 0.0, 1.0)) + vec3(0.95, 0.72, 0.25) * (0.35 * bands * _B + 0.4 * _C);
    o_Color = vec4(colour, albedo.a);
}
#endif

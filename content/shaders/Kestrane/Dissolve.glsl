// A death dissolve: "_DestroyAmount" from 0 to 1 eats the surface away through a noise
// pattern with a glowing rim, while "_FadeAlpha" from 1 to 0 fades what is left.
#include "include/Standard.glsl"
#ifdef FRAGMENT
out vec4 o_Color;
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform float _FadeAlpha = 1.0;
uniform float _DestroyAmount = 0.0;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x), u.y);
}
void main() {
    vec4 c = texture(_MainTex, v_UV) * _Color * v_Color;
    float n = 0.65 * Noise(v_UV * 9.0) + 0.35 * Noise(v_UV * 23.0);
    float destroy = clamp(_DestroyAmount, 0.0, 1.0);
    if (destroy > 0.0 && n < destroy) discard;
    float rim = destroy > 0.0 ? 1.0 - smoothstep(destroy, destroy + 0.1, n) : 0.0;
    vec3 colour = mix(c.rgb, vec3(1.0, 0.62, 0.18), rim);
    float alpha = c.a * clamp(_FadeAlpha, 0.0, 1.0);
    if (alpha < 0.004) discard;
    o_Color = vec4(colour, alpha);
}
#endif

// A sprite that turns into its alternate texture on the beat: "_BlendAmount" 0 shows the main
// texture, 1 the alternate ("_AltTex", on the same rectangle).
#include "include/Standard.glsl"
#ifdef FRAGMENT
out vec4 o_Color;
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform sampler2D _AltTex;
uniform float _BlendAmount = 0.0;
void main() {
    vec4 c = mix(texture(_MainTex, v_UV), texture(_AltTex, v_UV), clamp(_BlendAmount, 0.0, 1.0)) * _Color * v_Color;
    if (c.a < 0.004) discard;
    o_Color = c;
}
#endif

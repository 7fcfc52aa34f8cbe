// Glyphs rasterised in white: the texture gives the coverage, the text its colour.
#include "include/Standard.glsl"
#ifdef FRAGMENT
out vec4 o_Color;
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
void main() {
    float coverage = texture(_MainTex, v_UV).a;
    if (coverage < 0.004) discard;
    o_Color = vec4(v_Color.rgb * _Color.rgb, coverage * v_Color.a * _Color.a);
}
#endif

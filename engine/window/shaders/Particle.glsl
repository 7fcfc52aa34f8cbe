// A camera-facing particle quad: texture (a soft dot by default) times the particle's colour
// over life and the material's colour.
#include "include/Standard.glsl"
#ifdef FRAGMENT
out vec4 o_Color;
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
void main() {
    vec4 c = texture(_MainTex, v_UV) * _Color * v_Color;
    if (c.a < 0.004) discard;
    o_Color = c;
}
#endif

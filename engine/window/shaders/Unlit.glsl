// Colour and main texture as they are, no light.
#include "include/Standard.glsl"
#ifdef FRAGMENT
out vec4 o_Color;
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
void main() {
    o_Color = texture(_MainTex, v_UV) * _Color * v_Color;
}
#endif

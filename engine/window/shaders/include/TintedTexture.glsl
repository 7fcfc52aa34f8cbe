// A fragment stage that draws the main texture times the vertex colour and the material's colour,
// dropping what is all but transparent. Include it after "include/Standard.glsl".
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

// Colour and main texture, lit by the directional light, the point lights and the ambient light.
#ifdef VERTEX
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_UV;
in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_ViewProj;
uniform mat3 u_NormalMatrix;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
out vec3 v_World;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Normal = u_NormalMatrix * a_Normal;
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = u_ViewProj * world;
}
#endif
#ifdef FRAGMENT
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
in vec3 v_World;
out vec4 o_Color;
uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform vec3 u_SunDirection;
uniform vec3 u_SunColor;
uniform vec3 u_Ambient;
uniform int u_PointCount;
uniform vec3 u_PointPosition[4];
uniform vec3 u_PointColor[4];
uniform float u_PointRange[4];
// Point lights fade with the square of the share of their range left.
vec3 PointLights(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < u_PointCount; ++i) {
        vec3 toLight = u_PointPosition[i] - v_World;
        float distance = length(toLight);
        float fade = clamp(1.0 - distance / u_PointRange[i], 0.0, 1.0);
        float facing = distance > 0.0 ? max(dot(normal, toLight / distance), 0.0) : 1.0;
        sum += u_PointColor[i] * (fade * fade * facing);
    }
    return sum;
}
void main() {
    vec4 albedo = texture(_MainTex, v_UV) * _Color * v_Color;
    float diffuse = max(dot(normalize(v_Normal), -normalize(u_SunDirection)), 0.0);
    o_Color = vec4(albedo.rgb * (u_Ambient + u_SunColor * diffuse + PointLights(normalize(v_Normal))), albedo.a);
}
#endif

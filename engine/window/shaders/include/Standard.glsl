// The vertex stage every standard shader shares: world position, normal, UV and vertex colour
// handed on to the fragment stage, which finds them declared here.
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
#endif

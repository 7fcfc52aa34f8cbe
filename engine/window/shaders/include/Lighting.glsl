// The scene's lights for a fragment stage: the directional light, the ambient light and up to
// four point lights. Include it after "include/Standard.glsl" (it reads v_World).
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
// All the light reaching a surface with this normal, the directional light travelling `direction`.
vec3 Lighting(vec3 normal, vec3 direction) {
    float diffuse = max(dot(normal, -normalize(direction)), 0.0);
    return u_Ambient + u_SunColor * diffuse + PointLights(normal);
}

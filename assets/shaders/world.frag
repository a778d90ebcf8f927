in vec3 shadowPoint;
#ifdef LIGHT_PER_PIXEL
in vec4 albedo;
in vec3 worldNormal;
#else
in vec4 shaded;
in vec4 sunlit;
#endif

out vec4 fragment;

void main() {
    float sunshine = Sunshine(shadowPoint);
#ifdef LIGHT_PER_PIXEL
    fragment = vec4(Shade(LightOn(albedo.rgb, normalize(worldNormal)), sunshine), albedo.a);
#else
    fragment = vec4(Shade(Light(shaded.rgb, sunlit.rgb, sunlit.a), sunshine), shaded.a);
#endif
}

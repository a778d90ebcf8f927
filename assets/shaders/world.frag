// The light is worked out on sRGB values and tuned so that a sunlit floor shows exactly the colour it was given.

const vec3 kSkyLight = vec3(0.745, 0.735, 0.82);
const vec3 kGroundLight = vec3(0.68, 0.60, 0.66);
const vec3 kSunLight = vec3(0.205, 0.215, 0.12);
const float kEyeLight = 0.09;  // Gives shape to what the sun does not reach.

uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowTexel;
uniform vec3 toSun;
uniform vec3 toEye;
uniform vec3 halfway;
uniform vec2 surface;  // Gloss, and 1 for unlit.

in vec4 albedo;
in vec3 worldNormal;
in vec3 shadowPoint;

out vec4 fragment;

float Tap(float x, float y) {
    return texture(shadowMap, shadowPoint + vec3(vec2(x, y) * shadowTexel, 0.0));
}

float Sunshine() {
    float open = (Tap(-1.0, -0.4) + Tap(0.4, -1.0) + Tap(1.0, 0.4) + Tap(-0.4, 1.0)) * 0.25;
    vec3 offCenter = abs(shadowPoint - 0.5);
    return max(open, step(0.5, max(offCenter.x, max(offCenter.y, offCenter.z))));
}

void main() {
    vec3 normal = normalize(worldNormal);
    float sun = max(dot(normal, toSun), 0.0);
    sun = sun * (1.8 - 0.8 * sun) * Sunshine();

    vec3 light = mix(kGroundLight, kSkyLight, normal.y * 0.5 + 0.5) + kSunLight * sun + kEyeLight * dot(normal, toEye);

    // A rational stand-in for pow(facing, shininess), at a fraction of its cost on a software renderer.
    float gloss = surface.x;
    float falloff = 1.0 / (1.0 + (1.0 - dot(normal, halfway)) * mix(14.0, 40.0, gloss));
    float highlight = falloff * falloff * falloff * gloss * 0.75 * sun;

    vec3 lit = mix(albedo.rgb * light, vec3(1.0), highlight);
    fragment = vec4(mix(lit, albedo.rgb, surface.y), albedo.a);
}

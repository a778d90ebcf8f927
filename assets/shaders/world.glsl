// The light is worked out on sRGB values and tuned so that a sunlit floor shows exactly the colour it was given.

const vec3 kSkyLight = vec3(0.745, 0.735, 0.82);
const vec3 kGroundLight = vec3(0.68, 0.60, 0.66);
const vec3 kSunLight = vec3(0.205, 0.215, 0.12);
const float kEyeLight = 0.09;  // Gives shape to what the sun does not reach.

uniform vec3 toSun;
uniform vec3 toEye;
uniform vec3 halfway;
uniform vec2 surface;  // Gloss, and 1 for unlit.
uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowTexel;

// What the sky and the eye give a surface, what the sun adds where it reaches, and how much its highlight whitens it
// there.
struct Light {
    vec3 shaded;
    vec3 sunlit;
    float highlight;
};

Light LightOn(vec3 albedo, vec3 normal) {
    float sun = max(dot(normal, toSun), 0.0);
    sun = sun * (1.8 - 0.8 * sun);
    vec3 sky = mix(kGroundLight, kSkyLight, normal.y * 0.5 + 0.5) + kEyeLight * dot(normal, toEye);

    // A rational stand-in for pow(facing, shininess), at a fraction of its cost on a software renderer.
    float gloss = surface.x;
    float falloff = 1.0 / (1.0 + (1.0 - dot(normal, halfway)) * mix(14.0, 40.0, gloss));
    float lit = 1.0 - surface.y;
    return Light(mix(albedo, albedo * sky, lit), albedo * kSunLight * sun * lit,
                 falloff * falloff * falloff * gloss * 0.75 * sun * lit);
}

// `sunshine` is how much of the sun a pixel gets, from 0 in shadow to 1.
vec3 Shade(Light light, float sunshine) {
    return mix(light.shaded + light.sunlit * sunshine, vec3(1.0), light.highlight * sunshine);
}

float Tap(vec3 shadowPoint, float x, float y) {
    return texture(shadowMap, shadowPoint + vec3(vec2(x, y) * shadowTexel, 0.0));
}

// `shadowPoint` is a point in the sun's view, from 0 to 1; what lies outside it is sunlit. Each tap weighs four texels;
// two taps a texel apart give shadows a soft edge. Each further tap costs about 3% of the frame on a software renderer
// and changes the edge only a little.
float Sunshine(vec3 shadowPoint) {
    float open = (Tap(shadowPoint, -0.6, -0.6) + Tap(shadowPoint, 0.6, 0.6)) * 0.5;
    vec3 offCenter = abs(shadowPoint - 0.5);
    return max(open, step(0.5, max(offCenter.x, max(offCenter.y, offCenter.z))));
}

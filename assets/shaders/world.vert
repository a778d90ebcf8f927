// Without LIGHT_PER_PIXEL the light is worked out at each corner, and only the shadow at each pixel.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 tint;
layout(location = 4) in mat4x3 model;

uniform mat4 viewProjection;
uniform mat4 sunViewProjection;
uniform float shadowLift;

out vec3 shadowPoint;
#ifdef LIGHT_PER_PIXEL
out vec4 albedo;
out vec3 worldNormal;
#else
out vec4 shaded;  // With the surface's alpha.
out vec4 sunlit;  // With the highlight.
#endif

void main() {
    vec3 world = model * vec4(position, 1.0);
    // Dividing by the squared scale keeps normals upright on squashed things.
    vec3 squaredScale = vec3(dot(model[0], model[0]), dot(model[1], model[1]), dot(model[2], model[2]));
    vec3 turned = normalize(mat3(model) * (normal / squaredScale));
    vec4 colour = color * tint;
    shadowPoint = (sunViewProjection * vec4(world + turned * shadowLift, 1.0)).xyz * 0.5 + 0.5;
    gl_Position = viewProjection * vec4(world, 1.0);
#ifdef LIGHT_PER_PIXEL
    albedo = colour;
    worldNormal = turned;
#else
    Light light = LightOn(colour.rgb, turned);
    shaded = vec4(light.shaded, colour.a);
    sunlit = vec4(light.sunlit, light.highlight);
#endif
}

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 tint;
layout(location = 4) in mat4x3 model;

uniform mat4 viewProjection;
uniform mat4 sunViewProjection;
uniform float shadowLift;

out vec4 albedo;
out vec3 worldNormal;
out vec3 shadowPoint;

void main() {
    vec3 world = model * vec4(position, 1.0);
    // Dividing by the squared scale keeps normals upright on squashed things.
    vec3 squaredScale = vec3(dot(model[0], model[0]), dot(model[1], model[1]), dot(model[2], model[2]));
    worldNormal = normalize(mat3(model) * (normal / squaredScale));
    albedo = color * tint;
    shadowPoint = (sunViewProjection * vec4(world + worldNormal * shadowLift, 1.0)).xyz * 0.5 + 0.5;
    gl_Position = viewProjection * vec4(world, 1.0);
}

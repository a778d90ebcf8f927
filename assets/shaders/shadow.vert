layout(location = 0) in vec3 position;
layout(location = 4) in mat4x3 model;

uniform mat4 sunViewProjection;

void main() {
    gl_Position = sunViewProjection * vec4(model * vec4(position, 1.0), 1.0);
}

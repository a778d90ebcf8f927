// Shapes and letters both come down to a distance from an edge, which is smoothed over one pixel.
in vec2 vPoint;
in vec2 vCut;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vStyle;

uniform sampler2D uAtlas;
uniform float uTexel;

out vec4 fragment;

const float kShape = 0.0;
const float kPicture = 2.0;

float DistanceToShape() {
    float radius = vShape.z;
    float rim = vShape.w;
    vec2 beyond = abs(vPoint) - vShape.xy + radius;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    return rim > 0.0 ? max(outside, -outside - rim) : outside;
}

float CutCoverage() {
    vec2 kept = clamp(vCut / max(fwidth(vCut), 1e-5) + 0.5, 0.0, 1.0);
    return vStyle.z > 0.0 ? max(kept.x, kept.y) : min(kept.x, kept.y);
}

void main() {
    float paint = vStyle.x;
    vec4 texel = textureLod(uAtlas, vPoint * uTexel, 0.0);

    float outside = paint == kShape ? DistanceToShape() : (0.5 - texel.a) * vShape.x - vShape.y;
    float pixel = length(vec4(dFdx(vPoint), dFdy(vPoint))) * 0.7071;
    float coverage = smoothstep(0.0, 1.0, 0.5 - outside / max(1.3 * pixel, vStyle.y));

    vec4 color = (paint == kPicture ? texel : vec4(coverage)) * vec4(vColor.rgb, 1.0) * (vColor.a * CutCoverage());
    vec3 grey = dot(color.rgb, vec3(0.3, 0.59, 0.11)) * vec3(0.72, 0.72, 0.76) + 0.22 * color.a;
    fragment = vec4(mix(color.rgb, grey, vStyle.w), color.a);
}

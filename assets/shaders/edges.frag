// Finds which way an edge runs from the brightness at a pixel's four corners, and blurs along it.

const float kLeastContrast = 0.03;
const float kLongestReach = 2.0;

uniform sampler2D picture;
uniform vec2 pixel;

out vec4 fragment;

vec3 At(vec2 offset) {
    return texture(picture, (gl_FragCoord.xy + offset) * pixel).rgb;
}

float Brightness(float x, float y) {
    return dot(At(vec2(x, y)), vec3(0.3, 0.55, 0.15));
}

void main() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    // Without an edge, both taps land on the pixel itself: that costs less than a branch on a software renderer.
    bool edge = max(abs(rising), abs(falling)) >= kLeastContrast;
    vec2 along = normalize(vec2(falling - rising, falling + rising) + vec2(0.0001));
    along *= min(0.42 / (min(abs(along.x), abs(along.y)) + 0.001), kLongestReach) * (edge ? 0.6 : 0.0);
    fragment = vec4((At(along) + At(-along)) * 0.5, 1.0);
}

// Finds which way an edge runs from the brightness of a pixel's four neighbours, and blurs along it.

const float kLeastContrast = 0.06;  // Across two pixels.
const float kLongestReach = 2.0;

uniform sampler2D picture;
uniform vec2 pixel;

out vec4 fragment;

vec3 At(vec2 offset) {
    return texture(picture, (gl_FragCoord.xy + offset) * pixel).rgb;
}

// The neighbours are read whole, without filtering: that is a quarter of the work on a software renderer.
float Brightness(int x, int y) {
    return dot(texelFetch(picture, ivec2(gl_FragCoord.xy) + ivec2(x, y), 0).rgb, vec3(0.3, 0.55, 0.15));
}

void main() {
    float across = Brightness(1, 0) - Brightness(-1, 0);
    float up = Brightness(0, 1) - Brightness(0, -1);
    // Without an edge, both taps land on the pixel itself: that costs less than a branch on a software renderer.
    bool edge = max(abs(across), abs(up)) >= kLeastContrast;
    vec2 along = normalize(vec2(-up, across) + vec2(0.0001));
    along *= min(0.42 / (min(abs(along.x), abs(along.y)) + 0.001), kLongestReach) * (edge ? 0.6 : 0.0);
    fragment = vec4((At(along) + At(-along)) * 0.5, 1.0);
}

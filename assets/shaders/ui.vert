// The attributes are the fields of UiVertex.
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aPointAndCut;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aStyle;
layout(location = 4) in vec4 aColor;

out vec2 vPoint;
out vec2 vCut;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vStyle;

void main() {
    gl_Position = aPosition;
    vPoint = aPointAndCut.xy;
    vCut = aPointAndCut.zw;
    vColor = aColor;
    vShape = aShape;
    vStyle = aStyle;
}

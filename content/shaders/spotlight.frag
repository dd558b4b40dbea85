#version 300 es
// A dark veil over the view with a round hole at _SpotlightPos (0 to 1 across the view, from the
// lower left). _AspectRatio is the view's width over its height, so that the hole stays round;
// _SpotlightPos.z is the radius and .w the soft edge, as fractions of the view's height; the
// position alone (z and w left at 0) makes a hole of 0.12 with an edge of 0.04.
precision mediump float;
in vec4 vColor;
in vec2 vScreen;
uniform vec4 _SpotlightPos;
uniform float _AspectRatio;
out vec4 fragColor;
void main() {
    float aspect = _AspectRatio > 0.0 ? _AspectRatio : 1.0;
    vec2 offset = vec2((vScreen.x - _SpotlightPos.x) * aspect, vScreen.y - _SpotlightPos.y);
    float radius = _SpotlightPos.z > 0.0 ? _SpotlightPos.z : 0.12;
    float soft = _SpotlightPos.w > 0.0 ? _SpotlightPos.w : 0.04;
    float veil = smoothstep(radius, radius + soft, length(offset));
    float alpha = vColor.a * veil;
    fragColor = vec4(vColor.rgb * alpha, alpha);
}

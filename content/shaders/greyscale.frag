#version 300 es
// The picture in shades of grey, for buttons that cannot be pressed. _Amount blends from colour (0)
// to grey (1).
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform float _Amount;
out vec4 fragColor;
void main() {
    vec4 texel = texture(_MainTex, vUv);
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    vec3 rgb = mix(texel.rgb, vec3(grey), _Amount);
    fragColor = vec4(rgb * vColor.rgb, texel.a) * vColor.a;
}

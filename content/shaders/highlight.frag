#version 300 es
// A band of light that sweeps once across the picture, from left to right, starting at _StartTime
// and lasting _SweepDuration seconds, while _HighlightEnabled is 1. _PauseDuration holds the band
// at the start before it moves.
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vScreen;
uniform sampler2D _MainTex;
uniform float _Time;
uniform float _HighlightEnabled;
uniform float _PauseDuration;
uniform float _StartTime;
uniform float _SweepDuration;
uniform float _Width;
uniform vec4 _HighlightColor;
out vec4 fragColor;
void main() {
    vec4 texel = texture(_MainTex, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
    float duration = _SweepDuration > 0.0 ? _SweepDuration : 1.0;
    float width = _Width > 0.0 ? _Width : 0.15;
    float progress = clamp((_Time - _StartTime - _PauseDuration) / duration, 0.0, 1.0);
    float centre = mix(-width, 1.0 + width, progress);
    // The band leans, as light off a polished face does.
    float along = vUv.x + (vUv.y - 0.5) * 0.3;
    float band = 1.0 - smoothstep(0.0, width, abs(along - centre));
    vec3 light = _HighlightColor.a > 0.0 ? _HighlightColor.rgb : vec3(1.0);
    float strength = _HighlightEnabled * band * 0.6 * step(0.001, progress) * step(progress, 0.999);
    fragColor = vec4(texel.rgb + light * strength * texel.a, texel.a);
}

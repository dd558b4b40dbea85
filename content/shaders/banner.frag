#version 300 es
// A house banner put together from its parts: the cloth is the shape's mask filled with a two-tone
// pattern, the symbol sits on the cloth, and the shape's frame (outline, trim and rod) goes on top.
// The quad draws the mask sprite, so its place on the page tells where on the banner a fragment is.
// Each part is a sprite of an atlas: "<name>_Rect" says where on its page it lies (u0, v0, u1, v1).
// Pattern tiles are white where _BackgroundTint1 goes and black where _BackgroundTint2 goes;
// _BackgroundScale is the tile's size against its drawn size (2 draws tiles twice as large).
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _Symbol;
uniform sampler2D _ShapeMask;
uniform sampler2D _ShapeFrame;
uniform sampler2D _Background;
uniform vec4 _Symbol_Rect;
uniform vec4 _ShapeMask_Rect;
uniform vec4 _ShapeFrame_Rect;
uniform vec4 _Background_Rect;
uniform float _BackgroundScale;
uniform vec4 _BackgroundTint1;
uniform vec4 _BackgroundTint2;
out vec4 fragColor;

// The banner's canvas: 256 x 384, its cloth between 40 and 216 across; the symbol's box is 150 wide.
const vec2 kBanner = vec2(256.0, 384.0);
const vec2 kSymbolCentre = vec2(128.0, 178.0);
const float kSymbolSize = 150.0;
const float kTile = 128.0;

vec2 OnPage(vec4 rect, vec2 local) { return rect.xy + local * (rect.zw - rect.xy); }

// Premultiplied colour b over premultiplied colour a.
vec4 Over(vec4 a, vec4 b) { return b + a * (1.0 - b.a); }

void main() {
    vec4 maskRect = _ShapeMask_Rect.zw != vec2(0.0) ? _ShapeMask_Rect : vec4(0.0, 0.0, 1.0, 1.0);
    vec2 local = (vUv - maskRect.xy) / (maskRect.zw - maskRect.xy);
    // Canvas pixels from the top left, as the parts are drawn.
    vec2 pixel = vec2(local.x, 1.0 - local.y) * kBanner;

    float cloth = texture(_ShapeMask, vUv).a;
    float scale = _BackgroundScale > 0.0 ? _BackgroundScale : 1.0;
    vec2 tile = fract(pixel / (kTile * scale));
    float tone = texture(_Background, OnPage(_Background_Rect, vec2(tile.x, 1.0 - tile.y))).r;
    vec3 pattern = mix(_BackgroundTint2.rgb, _BackgroundTint1.rgb, tone);
    vec4 colour = vec4(pattern * cloth, cloth);

    vec2 symbol = (pixel - kSymbolCentre) / kSymbolSize + 0.5;
    if (all(greaterThanEqual(symbol, vec2(0.0))) && all(lessThanEqual(symbol, vec2(1.0)))) {
        vec4 mark = texture(_Symbol, OnPage(_Symbol_Rect, vec2(symbol.x, 1.0 - symbol.y)));
        colour = Over(colour, mark * cloth);
    }
    colour = Over(colour, texture(_ShapeFrame, OnPage(_ShapeFrame_Rect, local)));
    fragColor = colour * vColor.a * vec4(vColor.rgb, 1.0);
}

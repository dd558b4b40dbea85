# Icons built over glyphs of the icon package: the glyph with its gradient, ink stroke and ink copy,
# alone or on a glossy disc.
import json, os, sys
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
GLY = json.load(open(os.path.join(ROOT, 'node_modules', '@iconify-json', 'game-icons', 'icons.json')))['icons']
ART = os.path.join(ROOT, 'content', 'art') + '/'
INK = "#1E1433"
PAL = {
 "gold": ("#FFE38F", "#FFC145", "#D9801F"), "jade": ("#7BE8B8", "#2FBF8F", "#17806E"),
 "sky": ("#8FD6FF", "#3FA9F5", "#2667C2"), "verm": ("#FF8C6E", "#F0513C", "#AE2A36"),
 "util": ("#7C69C0", "#5A4896", "#352863"), "epic": ("#D9A2FF", "#A85CF0", "#6A31B5"),
 "leg": ("#FFD873", "#FF9F2E", "#C4571B"), "common": ("#DDE2F0", "#9CA5C2", "#5F6688"),
 "paper": ("#FFFFFF", "#FFF3DC", "#E0C9A6"), "steel": ("#F2F0F7", "#C9C3DA", "#7D7596"),
 "rose": ("#FFB3C7", "#F06A8C", "#B0345A"), "wood": ("#E0A36E", "#B8713F", "#7A4526"),
}
USED = {}
def mix(a, b, t):
    a = [int(a[i:i+2], 16) for i in (1, 3, 5)]; b = [int(b[i:i+2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(a, b))
def gpath(name):
    b = GLY[name]['body']
    d = b.split(' d="')[1].split('"')[0]
    return d
def glyph(name, cx, cy, s, top, bottom, gid, dy_frac=0.05, stroke_frac=0.11):
    d = gpath(name)
    k = s / 512.0
    sw = s * stroke_frac / k
    off = s * dy_frac / k
    t = f'translate({cx - s/2:.2f} {cy - s/2:.2f}) scale({k:.5f})'
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="40" x2="0" y2="480">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
            f'<g transform="{t}" stroke-linejoin="round">'
            f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="{sw:.1f}" transform="translate(0 {off:.1f})"/>'
            f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="{sw:.1f}"/>'
            f'<path d="{d}" fill="url(#{gid})"/></g>')
def disc_icon(path, gname, col, size=256, glyph_scale=0.6, glyph_top="#FFFFFF", glyph_bottom=None, canvas=128):
    hi, base, sh = PAL[col]
    c = size / 2; r = size * 0.44
    gb = glyph_bottom or mix(hi, "#FFFFFF", 0.45)
    rays = "".join(
        f'<path d="M{c},{c}L{c + 2*r*__import__("math").cos(a):.1f},{c + 2*r*__import__("math").sin(a):.1f}L{c + 2*r*__import__("math").cos(a+0.2618):.1f},{c + 2*r*__import__("math").sin(a+0.2618):.1f}Z"/>'
        for a in [i * 0.5236 for i in range(12)])
    k = canvas / size
    o = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{canvas}" height="{canvas}" viewBox="0 0 {canvas} {canvas}" data-pivot="0.5 0.5" data-scale="{size // canvas}">',
         f'<g transform="scale({k})">',
         f'<clipPath id="d"><circle cx="{c}" cy="{c}" r="{r}"/></clipPath>',
         f'<radialGradient id="f" cx="0.62" cy="0.34" r="0.75"><stop offset="0" stop-color="{hi}"/><stop offset="0.55" stop-color="{base}"/><stop offset="1" stop-color="{sh}"/></radialGradient>',
         # shadow, outline, face
         f'<circle cx="{c}" cy="{c + 8}" r="{r + 5}" fill="{INK}" opacity="0.35"/>',
         f'<circle cx="{c}" cy="{c}" r="{r + 5}" fill="{INK}"/>',
         f'<g clip-path="url(#d)"><rect width="{size}" height="{size}" fill="{sh}"/>',
         f'<circle cx="{c}" cy="{c - 11}" r="{r}" fill="url(#f)"/>',
         f'<g fill="{hi}" opacity="0.16">{rays}</g>',
         f'<path d="M{c - r},{c - 11}a{r},{r} 0 0 1 {2*r},0" fill="none" stroke="{hi}" stroke-width="5" transform="translate(0 2)" opacity="0.9" clip-path="url(#d)"/>',
         f'<ellipse cx="{c}" cy="{c - r*0.62}" rx="{r*0.78}" ry="{r*0.36}" fill="#FFFFFF" opacity="0.16"/>',
         '</g>',
         f'<ellipse cx="{c - r*0.55}" cy="{c - r*0.58}" rx="{r*0.13}" ry="{r*0.07}" transform="rotate(-40 {c - r*0.55} {c - r*0.58})" fill="#FFFFFF" opacity="0.9"/>',
         glyph(gname, c, c - 4, size * glyph_scale, glyph_top, gb, "g"),
         '</g></svg>']
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "w").write("\n".join(o) + "\n")
    USED[path] = gname
def plain_icon(path, gname, col, size=128, glyph_scale=0.84, dy=0):
    hi, base, sh = PAL[col]
    c = size / 2
    o = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}" data-pivot="0.5 0.5">',
         glyph(gname, c, c - size*0.03 + dy, size * glyph_scale, hi, sh, "g"), '</svg>']
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "w").write("\n".join(o) + "\n")
    USED[path] = gname

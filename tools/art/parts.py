# Parts in the house style for the hand-drawn sprites: ink stroked under the fill, a shade crescent
# at the lower left and a highlight rim at the upper right, both clipped to the part.
import os
ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'art') + '/'
INK = "#1E1433"
SHADE = {"warm": "#A8264E", "cool": "#2B2384", "green": "#04626E"}
class Doc:
    def __init__(s, vb, w=None, h=None):
        s.ink = INK; s.vb = vb; s.items = []; s.defs = []; s.n = 0
        x, y, W, H = vb
        s.w = w or W; s.h = h or H
    def uid(s, p="p"):
        s.n += 1; return f"{p}{s.n}"
    def raw(s, t): s.items.append(t)
    def part(s, d, fill, hi=None, shade="warm", sw=7, sh=(3, -3.5), hs=(-1.5, 2), inner="", extra_attr="", tr="", ink=None):
        ink = ink or s.ink
        i = s.uid()
        g = f' transform="{tr}"' if tr else ""
        o = [f'<g{g}>' if tr else ""]
        o.append(f'<clipPath id="{i}c"><path id="{i}" d="{d}"/></clipPath>')
        if sw: o.append(f'<use href="#{i}" fill="{ink}" stroke="{ink}" stroke-width="{sw}"/>')
        o.append(f'<use href="#{i}" fill="{fill}"{extra_attr}/>')
        o.append(f'<g clip-path="url(#{i}c)">{inner}')
        big = "M-4000,-4000h8000v8000h-8000Z"
        if shade:
            col = SHADE.get(shade, shade)
            o.append(f'<path d="{big}{d}" fill-rule="evenodd" fill="{col}" opacity="0.3" transform="translate({sh[0]} {sh[1]})"/>')
        if hi:
            o.append(f'<path d="{big}{d}" fill-rule="evenodd" fill="{hi}" opacity=".7" transform="translate({hs[0]} {hs[1]})"/>')
        o.append('</g>')
        if tr: o.append('</g>')
        s.items.append("".join(o))
    def line(s, d, col=None, w=3, op=1):
        col = col or s.ink
        s.items.append(f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{w}" opacity="{op}"/>')
    zoom = 1
    attrs = ""
    def svg(s):
        x, y, W, H = [v * s.zoom for v in s.vb]
        a = f" {s.attrs}" if s.attrs else ""
        head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{W:g}" height="{H:g}" viewBox="{x:g} {y:g} {W:g} {H:g}"{a} stroke-linejoin="round" stroke-linecap="round">'
        d = f"<defs>{''.join(s.defs)}</defs>" if s.defs else ""
        body = "\n".join(s.items)
        if s.zoom != 1:
            body = f'<g transform="scale({s.zoom})">\n{body}\n</g>'
        return head + "\n" + d + body + "\n</svg>\n"
    def save(s, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        open(path, "w").write(s.svg())
def circ(cx, cy, r):
    return f"M{cx-r},{cy}a{r},{r} 0 1 1 {2*r},0a{r},{r} 0 1 1 {-2*r},0Z"
def rrect(x, y, w, h, r):
    return f"M{x+r},{y}h{w-2*r}q{r},0 {r},{r}v{h-2*r}q0,{r} -{r},{r}h-{w-2*r}q-{r},0 -{r},-{r}v-{h-2*r}q0,-{r} {r},-{r}Z"

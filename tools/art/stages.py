# Backdrops of the combat stages, the lobby and creation, drawn in six layers on the 1920x1080
# canvas: sky with its sun, hazy peaks, outlined architecture, a floor in perspective, lit props and
# dark foreground leaves. Each layer is cropped to what it covers; the stage templates that place
# them are written alongside, so a crop never moves a layer.
#
# Every backdrop is seen through windows from 4:3 to 21:9 at the canvas's height, so each is drawn in
# the same way: what the eye rests on (the fighters' ground, the buildings and lit props) stays within
# the 4:3 middle, SAFE, and the layers run on to either side, over WIDE, past the 21:9 width by the
# reach of the camera's shakes; the sky also reaches above the canvas and the floor and foreground
# below it, by PAD.
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from parts import ART

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content') + '/'
LINE = "#2A1B47"  # architecture outline
INK = "#1E1433"
W, H = 1920, 1080
SIDE = 360
PAD = 60
WIDE = (-SIDE, W + SIDE)
SAFE = (240, W - 240)
# The whole of what any window may show, shaking: the box of a sky or a foreground.
FULL = (-SIDE, -PAD, W + 2 * SIDE, H + 2 * PAD)


class Layer:
    """One cropped layer of a backdrop, in canvas pixels."""

    def __init__(s, name, box=(0, 0, W, H), scale=1, order=0):
        s.name, s.box, s.scale, s.order = name, box, scale, order
        s.defs, s.items = [], []
        s.n = 0

    def uid(s):
        s.n += 1
        return f"{s.name[0]}{s.n}"

    def add(s, text):
        s.items.append(text)

    def gradient(s, stops, x1=0, y1=0, x2=0, y2=1, radial=False, cx=0.5, cy=0.5, r=0.5, user=False):
        i = s.uid()
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        st = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in
                     [(t[0], t[1], t[2] if len(t) > 2 else 1) for t in stops])
        if radial:
            s.defs.append(f'<radialGradient id="{i}" cx="{cx}" cy="{cy}" r="{r}"{units}>{st}</radialGradient>')
        else:
            s.defs.append(f'<linearGradient id="{i}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>{st}</linearGradient>')
        return f"url(#{i})"

    def blur(s, amount):
        i = s.uid()
        s.defs.append(f'<filter id="{i}" x="-20%" y="-20%" width="140%" height="140%">'
                      f'<feGaussianBlur stdDeviation="{amount}"/></filter>')
        return f"url(#{i})"

    def save(s, folder):
        x, y, w, h = s.box
        attrs = f' data-pivot="0.5 0.5"' + (f' data-scale="{s.scale}"' if s.scale != 1 else '')
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}"{attrs}'
                f' stroke-linejoin="round" stroke-linecap="round">\n')
        if s.defs:
            text += "<defs>" + "".join(s.defs) + "</defs>\n"
        text += "\n".join(s.items) + "\n</svg>\n"
        path = ART + f"stages/{folder}/{s.name}.svg"
        os.makedirs(os.path.dirname(path), exist_ok=True)
        open(path, "w").write(text)

    def position(s):
        x, y, w, h = s.box
        return ((x + w / 2) - W / 2) / 100, (H / 2 - (y + h / 2)) / 100


def P(points):
    return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z"


def outlined(d, fill, width=5, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{LINE}" stroke-width="{width}"{extra}/>'


# ---- shared pieces -------------------------------------------------------------------------

def sky(L, top, mid, low, horizon, sun, sun_at=(960, 560), sun_r=300, clouds=(), stars=40, seed=1, span=WIDE):
    rnd = random.Random(seed)
    left, right = span
    # The colours keep to the canvas's rows however far above or below it the layer reaches.
    top_y, height = L.box[1], L.box[3]
    L.add(f'<rect x="{left}" y="{top_y}" width="{right - left}" height="{height}" '
          f'fill="{L.gradient([(0, top), (0.45, mid), (0.8, low), (1, horizon)], y2=H, user=True)}"/>')
    for _ in range(stars):
        x, y, r = rnd.uniform(left, right), rnd.uniform(0, 330), rnd.uniform(1.5, 3.5)
        L.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#FFF3DC" opacity="{rnd.uniform(0.3, 0.8):.2f}"/>')
    for x, y, size in [(rnd.uniform(left + 80, right - 80), rnd.uniform(40, 260), rnd.uniform(10, 16)) for _ in range(6)]:
        L.add(f'<path d="M{x},{y - size}Q{x},{y} {x + size},{y}Q{x},{y} {x},{y + size}Q{x},{y} {x - size},{y}Q{x},{y} {x},{y - size}Z" fill="#FFF3DC" opacity="0.85"/>')
    cx, cy = sun_at
    L.add(f'<circle cx="{cx}" cy="{cy}" r="{sun_r * 2.2}" fill="{L.gradient([(0, sun, 0.55), (0.45, sun, 0.18), (1, sun, 0)], radial=True)}"/>')
    L.add(f'<circle cx="{cx}" cy="{cy}" r="{sun_r}" fill="{L.gradient([(0, "#FFFBEA"), (0.7, sun), (1, sun)], radial=True)}"/>')
    for (x, y, w, col, lit) in clouds:
        h = 26
        L.add(f'<g opacity="0.9"><path d="M{x},{y}h{w}a{h / 2},{h / 2} 0 0 0 0,-{h}h-{w * 0.2}a{h},{h} 0 0 0 -{w * 0.3},-{h * 0.8}'
              f'a{h * 1.2},{h * 1.2} 0 0 0 -{w * 0.35},{h * 0.5}h-{w * 0.15}a{h / 2},{h / 2} 0 0 0 0,{h * 1.3}Z" fill="{col}"/>'
              f'<path d="M{x + 10},{y - 4}h{w - 20}" stroke="{lit}" stroke-width="8" opacity="0.9"/></g>')


def ridge(rnd, base, left, right, low, high, step=(40, 110), jag=0.5):
    pts = [(left, base)]
    x = left
    while x < right:
        x += rnd.uniform(*step)
        pts.append((min(x, right), base - rnd.uniform(low, high) * (1 - jag * rnd.random())))
    pts.append((right, base))
    return P(pts)


def crag(cx, base, width, height, lean=0):
    """A tall pointed karst peak with a shoulder."""
    return (f"M{cx - width / 2},{base} C{cx - width * 0.42},{base - height * 0.5} {cx - width * 0.2 + lean},{base - height * 0.8} "
            f"{cx + lean},{base - height} C{cx + width * 0.12 + lean},{base - height * 0.78} {cx + width * 0.18},{base - height * 0.62} "
            f"{cx + width * 0.3},{base - height * 0.55} C{cx + width * 0.42},{base - height * 0.4} {cx + width * 0.46},{base - height * 0.2} "
            f"{cx + width / 2},{base}Z")


def floor_boards(L, top, bottom, vanish, light, wood, seam, glow_at=(960, 900), boards=22, rows=7, ring=True):
    left, right = WIDE
    L.add(f'<rect x="{left}" y="{top}" width="{right - left}" height="{bottom + PAD - top}" '
          f'fill="{L.gradient([(0, wood[0]), (1, wood[1])], y1=top, y2=bottom, user=True)}"/>')
    vx, vy = vanish
    # Boards run toward the vanishing point; their seams spread as they come forward.
    for i in range(-boards, boards + 1):
        xb = 960 + i * 150
        t = (top - vy) / (bottom - vy)
        xt = vx + (xb - vx) * t
        xe = vx + (xb - vx) * (bottom + PAD - vy) / (bottom - vy)
        L.add(f'<path d="M{xt:.1f},{top} L{xe:.1f},{bottom + PAD}" stroke="{seam}" stroke-width="4" opacity="0.75"/>')
    for k in range(1, rows):
        f = (k / rows) ** 1.6
        y = top + (bottom - top) * f
        rnd = random.Random(k)
        for i in range(-boards, boards):
            if rnd.random() < 0.45:
                x0 = 960 + i * 150
                t = (y - vy) / (bottom - vy)
                xa = vx + (x0 - vx) * t
                xb = vx + (x0 + 150 - vx) * t
                L.add(f'<path d="M{xa:.1f},{y:.1f}L{xb:.1f},{y:.1f}" stroke="{seam}" stroke-width="3" opacity="0.6"/>')
    gx, gy = glow_at
    L.add(f'<ellipse cx="{gx}" cy="{gy}" rx="980" ry="210" fill="{L.gradient([(0, light, 0.55), (0.6, light, 0.18), (1, light, 0)], radial=True)}"/>')
    if ring:
        L.add(f'<ellipse cx="{gx}" cy="{gy}" rx="640" ry="88" fill="none" stroke="#FFF3DC" stroke-width="6" opacity="0.35"/>')
        L.add(f'<ellipse cx="{gx}" cy="{gy}" rx="610" ry="78" fill="none" stroke="#FFF3DC" stroke-width="2" opacity="0.25"/>')
    # Near the horizon the floor meets a band of shadow under the back wall.
    L.add(f'<rect x="{left}" y="{top}" width="{right - left}" height="30" fill="{L.gradient([(0, INK, 0.45), (1, INK, 0)])}"/>')


def front_beam(L, y, colour, studs="#FFC145"):
    left, right = WIDE
    L.add(outlined(f"M{left - 10},{y}H{right + 10}V{H + PAD + 10}H{left - 10}Z", colour, 6))
    L.add(f'<path d="M{left},{y + 10}H{right}" stroke="#FFFFFF" stroke-width="4" opacity="0.12"/>')
    for x in range(120 - 240 * 2, right, 240):
        L.add(f'<rect x="{x - 30}" y="{y + 18}" width="60" height="{H + PAD - y}" rx="8" fill="{INK}" opacity="0.25"/>')
        L.add(f'<circle cx="{x}" cy="{y + 34}" r="9" fill="{studs}" stroke="{LINE}" stroke-width="4"/>')


def stone_lantern(L, x, base, s=1.0, stone=("#8C7AB0", "#5E4E86"), lit="#FFD873", glow=True):
    def r(px, py, w, h, rx=6):
        return f"M{x + (px - w / 2) * s},{base - py * s}h{w * s}v{-h * s}h{-w * s}Z"
    if glow:
        L.add(f'<circle cx="{x}" cy="{base - 150 * s}" r="{150 * s}" fill="{L.gradient([(0, lit, 0.45), (1, lit, 0)], radial=True)}"/>')
    L.add(f'<ellipse cx="{x}" cy="{base}" rx="{80 * s}" ry="{14 * s}" fill="{INK}" opacity="0.4"/>')
    L.add(outlined(r(0, 0, 120, 22), stone[1]))
    L.add(outlined(r(0, 22, 40, 80), stone[0]))
    L.add(outlined(r(0, 102, 100, 18), stone[1]))
    L.add(outlined(r(0, 120, 80, 70), stone[0]))
    L.add(f'<path d="{r(0, 132, 44, 46)}" fill="{lit}" stroke="{LINE}" stroke-width="4"/>')
    L.add(f'<path d="{r(-8, 150, 14, 20)}" fill="#FFFBEA" opacity="0.8"/>')
    roof = [(x - 90 * s, base - 190 * s), (x + 90 * s, base - 190 * s), (x + 40 * s, base - 236 * s), (x - 40 * s, base - 236 * s)]
    L.add(outlined(P(roof), stone[1]))
    L.add(outlined(f"M{x},{base - 236 * s}m-12,0a12,12 0 1 1 24,0Z", stone[0]))
    L.add(f'<path d="M{x - 84 * s},{base - 193 * s}H{x + 84 * s}" stroke="#FFFFFF" stroke-width="3" opacity="0.2"/>')


def bush(L, x, base, s=1.0, col=("#2FBF8F", "#17806E", "#7BE8B8")):
    blobs = [(-70, -40, 60), (0, -70, 72), (70, -40, 58), (-30, -20, 50), (40, -18, 52)]
    L.add(f'<ellipse cx="{x}" cy="{base}" rx="{130 * s}" ry="{16 * s}" fill="{INK}" opacity="0.45"/>')
    d = "".join(f"M{x + (bx - r) * s},{base + by * s}a{r * s},{r * s} 0 1 1 {2 * r * s},0a{r * s},{r * s} 0 1 1 {-2 * r * s},0Z" for bx, by, r in blobs)
    L.add(f'<path d="{d}" fill="{col[1]}" stroke="{LINE}" stroke-width="5"/>')
    for bx, by, r in blobs:
        L.add(f'<circle cx="{x + (bx - 8) * s}" cy="{base + (by - 10) * s}" r="{r * 0.72 * s}" fill="{col[0]}"/>')
        L.add(f'<path d="M{x + (bx - r * 0.4) * s},{base + (by - r * 0.55) * s}q{r * 0.3 * s},{-r * 0.2 * s} {r * 0.6 * s},0" stroke="{col[2]}" stroke-width="6" fill="none" opacity="0.8"/>')


def leaf(x, y, length, angle, width=0.28):
    a = math.radians(angle)
    dx, dy = math.cos(a) * length, math.sin(a) * length
    nx, ny = -dy * width, dx * width
    return (f"M{x:.1f},{y:.1f} Q{x + dx * 0.5 + nx:.1f},{y + dy * 0.5 + ny:.1f} {x + dx:.1f},{y + dy:.1f} "
            f"Q{x + dx * 0.5 - nx:.1f},{y + dy * 0.5 - ny:.1f} {x:.1f},{y:.1f}Z")


def leaf_fan(x, y, count, length, start, end, width=0.22):
    return "".join(leaf(x, y, length * (0.8 + 0.2 * math.sin(i * 1.7)), start + (end - start) * i / max(1, count - 1), width)
                   for i in range(count))


def bamboo_stalk(L, x, top, bottom, width, col, node, lit=None, lean=0):
    L.add(f'<path d="M{x - width / 2},{bottom} L{x - width / 2 + lean},{top} H{x + width / 2 + lean} L{x + width / 2},{bottom}Z" fill="{col}"/>')
    if lit:
        L.add(f'<path d="M{x + width * 0.2},{bottom} L{x + width * 0.2 + lean},{top}" stroke="{lit}" stroke-width="{width * 0.18:.1f}" opacity="0.6"/>')
    y = bottom
    while y > top + 20:
        y -= 150
        t = (bottom - y) / max(1, bottom - top)
        xo = x + lean * t
        L.add(f'<path d="M{xo - width / 2 - 3},{y} H{xo + width / 2 + 3}" stroke="{node}" stroke-width="7"/>')


def bamboo_groves(sides, stalk, node, lit, leaf_fill):
    """The two frame layers of a stage: a grove of stalks at each edge, each side a list of stalks
    (x, width, lean) and of leaf fans (x, y, count, start, end, length)."""
    frames = [Layer("frame_left", (-SIDE, -PAD, SIDE + 560, H + 2 * PAD), order=ORDERS["frame"]),
              Layer("frame_right", (W - 560, -PAD, SIDE + 560, H + 2 * PAD), order=ORDERS["frame"])]
    for L, (stalks, fans) in zip(frames, sides):
        for x, w, lean in stalks:
            bamboo_stalk(L, x, -PAD - 20, H + PAD + 20, w, stalk, node, lit=lit, lean=lean)
        for x, y, n, a0, a1, L0 in fans:
            L.add(f'<path d="{leaf_fan(x, y, n, L0, a0, a1)}" fill="{leaf_fill}" stroke="{node}" stroke-width="3"/>')
    return frames


def edge_shade(L, strength=0.7, span=WIDE):
    """Darkens the lower corners, where the controls sit, and the bottom edge."""
    L.add(f'<rect x="{span[0]}" y="0" width="{span[1] - span[0]}" height="{H + PAD}" '
          f'fill="{L.gradient([(0, INK, 0), (0.72, INK, 0), (1, INK, strength * 0.55)], y2=H, user=True)}"/>')
    for cx in (0, W):
        L.add(f'<ellipse cx="{cx}" cy="{H}" rx="560" ry="360" fill="{L.gradient([(0, INK, strength), (1, INK, 0)], radial=True)}"/>')


def write_template(name, folder, layers, extra, comment, veils=True):
    # A combat stage's own controller rolls its weather and fades its veils.
    controller = ' CombatEnvironmentController.enabled="true"' if veils else ''
    lines = [f"<!-- {comment} -->", '<Template parameters="name=Stage">', f'  <Object name="${{name}}"{controller}>']
    for L in layers:
        x, y = L.position()
        lines.append(f'    <SpriteRenderer name="{"".join(part.capitalize() for part in L.name.split("_"))}" sprite="stages/{folder}/{L.name}" position="{x:g} {y:g}"'
                     f' sortingOrder="{L.order}"/>')
    lines += ["    " + e for e in extra]
    # The veils that darken the back and the middle of the stage while a spirit is summoned: clear
    # until the stage fades them in, one over the sky to the architecture and one over the floor.
    for veil, order in [("BGDarkness", -47), ("MGDarkness", -35)] if veils else []:
        lines.append(f'    <SpriteRenderer name="{veil}" sprite="effects/darkness" color="#FFFFFF00" scale="31 18"'
                     f' sortingOrder="{order}"/>')
    lines += ["  </Object>", "</Template>", ""]
    path = ROOT + f"templates/{name}.xml"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "w").write("\n".join(lines))


ORDERS = {"sky": -60, "peaks": -55, "architecture": -50, "floor": -45, "props": -40, "frame": 39, "foreground": 40}

# Fighter creation: a quiet training hall in indigo with the menus' wave pattern, a window of warm
# light behind the new fighter, hanging scrolls, a mat in perspective and a lit pedestal.
import math

from stages import *

F = "creation"


def waves(L, colour, opacity, size=96):
    """The menus' pattern: rows of nested half-rings, each row offset by half a wave."""
    rows = []
    for row, y in enumerate(range(-PAD, H + PAD + size, size // 2)):
        for x in range(-SIDE - size, W + SIDE + size, size):
            cx = x + (size // 2 if row % 2 else 0)
            for r in (size * 0.5, size * 0.36, size * 0.22):
                rows.append(f"M{cx - r:.0f},{y}a{r:.0f},{r:.0f} 0 0 1 {2 * r:.0f},0")
    L.add(f'<path d="{"".join(rows)}" fill="none" stroke="{colour}" stroke-width="5" opacity="{opacity}"/>')


sky_ = Layer("sky", FULL, scale=0.5, order=ORDERS["sky"])
left, right = WIDE
sky_.add(f'<rect x="{left}" y="{-PAD}" width="{right - left}" height="{H + 2 * PAD}" '
         f'fill="{sky_.gradient([(0, "#2A1F4E"), (1, "#3B2D6B")], y2=H, user=True)}"/>')
waves(sky_, "#4A3A86", 0.55)
sky_.add(f'<circle cx="960" cy="460" r="700" fill="{sky_.gradient([(0, "#8F6FD8", 0.45), (1, "#8F6FD8", 0)], radial=True)}"/>')

peaks = Layer("peaks", (560, 120, 800, 640), scale=0.5, order=ORDERS["peaks"])
# Through the window: the sunset peaks of the temple's valley, soft and far.
peaks.add(f'<rect x="560" y="120" width="800" height="640" fill="{peaks.gradient([(0, "#5B3A8C"), (0.6, "#D0668E"), (1, "#FFC090")])}"/>')
peaks.add(f'<circle cx="960" cy="520" r="170" fill="#FFE6A8"/>')
for cx, h, w in [(640, 300, 260), (800, 200, 220), (1140, 220, 220), (1290, 320, 260)]:
    peaks.add(f'<path d="{crag(cx, 760, w, h)}" fill="#9A5A9E" opacity="0.85"/>')

arch = Layer("architecture", (-SIDE, 60, W + 2 * SIDE, 760), order=ORDERS["architecture"])
left, right = WIDE
# The window frame with its lattice, posts of the hall and hanging scrolls: a small pair on the frame
# beside the window, seen on every screen, and a larger pair on the walls beyond the posts.
arch.add(f'<defs><mask id="win"><rect x="{left}" width="{right - left}" height="{H}" fill="#FFFFFF"/>'
         f'<path d="M600,760V300 Q600,160 960,160 Q1320,160 1320,300V760Z" fill="#000000"/></mask></defs>')
arch.add(outlined(f"M440,60H1480V800H440Z", "#4A3A86", 6, ' mask="url(#win)"'))
arch.add(f'<path d="M600,760V300 Q600,160 960,160 Q1320,160 1320,300V760" fill="none" stroke="{LINE}" stroke-width="10"/>')
arch.add(f'<path d="M600,760V300 Q600,160 960,160 Q1320,160 1320,300V760" fill="none" stroke="#7C69C0" stroke-width="6" transform="translate(0 6)" opacity="0.6"/>')
arch.add(f'<path d="M960,164V760M600,420H1320" stroke="{LINE}" stroke-width="6" opacity="0.8"/>')
for x in (-200, 380, 1540, 2120):
    arch.add(outlined(f"M{x - 30},60h60V800h-60Z", "#5A4896"))
    arch.add(f'<path d="M{x + 12},70V790" stroke="#7C69C0" stroke-width="8" opacity="0.8"/>')


def scroll(x, tint, k=1.0, top=80):
    """A hanging scroll: its cord, rods, a seal and lines of writing, k times the size of the large pair."""
    def at(dx, dy):
        return f"{x + dx * k:.1f},{top + dy * k:.1f}"
    arch.add(f'<path d="M{at(0, 0)}V{top + 60 * k:.1f}" stroke="{LINE}" stroke-width="4"/>')
    arch.add(outlined(f"M{at(-90, 60)}h{180 * k:.1f}v{24 * k:.1f}h{-180 * k:.1f}Z", "#B8713F"))
    arch.add(outlined(f"M{at(-76, 84)}h{152 * k:.1f}V{top + 420 * k:.1f}h{-152 * k:.1f}Z", "#FFF3DC"))
    arch.add(outlined(f"M{at(-50, 130)}h{100 * k:.1f}v{100 * k:.1f}h{-100 * k:.1f}Z", tint, 4))
    arch.add(f'<path d="M{at(0, 150)} a{30 * k:.1f},{30 * k:.1f} 0 1 1 -0.1,0" fill="none" stroke="#FFF3DC" stroke-width="{8 * k:.1f}"/>')
    arch.add(f'<path d="' + "".join(f"M{at(-40, y)}h{w * k:.1f}" for y, w in [(270, 80), (300, 60), (330, 70), (360, 50)]) +
             f'" stroke="#7A5238" stroke-width="{6 * k:.1f}"/>')
    arch.add(outlined(f"M{at(-90, 420)}h{180 * k:.1f}v{24 * k:.1f}h{-180 * k:.1f}Z", "#B8713F"))


for x, tint in [(170, "#F0513C"), (1750, "#2FBF8F")]:
    scroll(x, tint)
for x, tint in [(512, "#FFC145"), (1408, "#8F6FD8")]:
    scroll(x, tint, 0.62, 150)
arch.add(outlined(f"M{left - 10},760H{right + 10}V800H{left - 10}Z", "#352863"))

floor = Layer("floor", (-SIDE, 790, W + 2 * SIDE, H + PAD - 790), order=ORDERS["floor"])
top = 800
floor.add(f'<rect x="{left}" y="{top}" width="{right - left}" height="{H + PAD - top}" '
          f'fill="{floor.gradient([(0, "#4A3A78"), (1, "#2A1F4E")], y1=top, y2=H, user=True)}"/>')
for i in range(-12, 13):
    xb = 960 + i * 260
    xt = 960 + i * 260 * 0.45
    xe = xt + (xb - xt) * (H + PAD - top) / (H - top)
    floor.add(f'<path d="M{xt:.0f},{top} L{xe:.0f},{H + PAD}" stroke="#2A1F4E" stroke-width="6" opacity="0.8"/>')
for y in (850, 930, 1040):
    floor.add(f'<path d="M{left},{y}H{right}" stroke="#2A1F4E" stroke-width="5" opacity="0.7"/>')
floor.add(f'<ellipse cx="960" cy="920" rx="760" ry="170" fill="{floor.gradient([(0, "#FFD8A8", 0.45), (1, "#FFD8A8", 0)], radial=True)}"/>')
floor.add(f'<ellipse cx="960" cy="936" rx="320" ry="64" fill="{INK}" opacity="0.4"/>')
floor.add(outlined("M660,890 a300,54 0 0 0 600,0 v28 a300,54 0 0 1 -600,0Z", "#352863", 6))
floor.add(outlined("M660,890 a300,54 0 1 1 600,0 a300,54 0 1 1 -600,0Z", "#7C69C0", 6))
floor.add('<ellipse cx="960" cy="890" rx="250" ry="42" fill="none" stroke="#FFC145" stroke-width="5" opacity="0.8"/>')
floor.add('<ellipse cx="960" cy="882" rx="170" ry="24" fill="#FFF3DC" opacity="0.3"/>')

props = Layer("props", (-SIDE, 0, W + 2 * SIDE, 1080), order=ORDERS["props"])
# A shaft of light from the window falls on the pedestal.
props.add(f'<path d="M700,200 L1220,200 L1300,900 L620,900Z" fill="{props.gradient([(0, "#FFE6A8", 0.0), (0.6, "#FFE6A8", 0.12), (1, "#FFE6A8", 0.0)])}"/>')
# Potted plants by the pedestal, whole on the squarest screen, and more along the walls beyond.
for x, flip in [(310, 1), (1610, -1), (-80, 1), (2000, -1)]:
    props.add(outlined(f"M{x - 50},{900}h100l-14,-110h-72Z", "#AE2A36"))
    props.add(f'<path d="M{x - 40},{880}h80" stroke="#FFC145" stroke-width="6"/>')
    props.add(f'<path d="{leaf_fan(x, 790, 7, 150, -160, -20, 0.22)}" fill="#2FBF8F" stroke="{LINE}" stroke-width="4"/>')

fore = Layer("foreground", (-SIDE, 700, W + 2 * SIDE, H + PAD - 700), order=ORDERS["foreground"])
edge_shade(fore, 0.65)

layers = [sky_, peaks, arch, floor, props, fore]
for L in layers:
    L.save(F)
write_template("BackdropCreation", F, layers, [
    '<SpriteRenderer name="Shadow" sprite="effects/contact_shadow" position="0 -3.6" sortingOrder="-30"/>',
    '<ParticleSystem name="Motes" effect="weather/motes" position="0 -1" sortingOrder="-20"/>',
], "The creation backdrop, drawn by tools/art/backdrop_creation.py: a training hall with the "
   "menus' wave pattern and a lit pedestal for the new fighter.", veils=False)

# Particle sprites for hits, criticals, blocks, breaks, dust, summons, skills, confetti, fireworks
# and weather. Most are white or pale so that an emitter's colours tint them; the few drawn in
# colour (stars, shards, petals) keep their own and are tinted white.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from parts import ART

INK = "#1E1433"


def save(name, size, body, defs=""):
    w, h = size if isinstance(size, tuple) else (size, size)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{-w / 2:g} {-h / 2:g} {w} {h}"'
            f' stroke-linejoin="round" stroke-linecap="round">\n')
    if defs:
        text += f"<defs>{defs}</defs>\n"
    text += body + "\n</svg>\n"
    path = ART + f"effects/{name}.svg"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "w").write(text)


def glow(id, colour="#FFFFFF", inner=1.0):
    return (f'<radialGradient id="{id}"><stop offset="0" stop-color="{colour}" stop-opacity="{inner}"/>'
            f'<stop offset="0.35" stop-color="{colour}" stop-opacity="{inner * 0.55}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')


def star(points, outer, inner, rotate=0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotate + i * 180 / points - 90)
        pts.append(f"{math.cos(a) * r:.1f},{math.sin(a) * r:.1f}")
    return "M" + " L".join(pts) + "Z"


def jagged(points, radii, rotate=0):
    pts = []
    for i in range(points * 2):
        r = radii[i % len(radii)]
        a = math.radians(rotate + i * 180 / points - 90)
        pts.append(f"{math.cos(a) * r:.1f},{math.sin(a) * r:.1f}")
    return "M" + " L".join(pts) + "Z"


# A soft round glow: motes, firework embers, the light of an aura.
save("glow", 64, '<circle r="32" fill="url(#g)"/>', glow("g"))
# A spark: a thin bright diamond with a glow, drawn along +x so it can lean with its flight.
save("spark", (96, 32), '<ellipse rx="46" ry="14" fill="url(#g)"/><path d="M-44,0 L0,-6 L44,0 L0,6Z" fill="#FFFFFF"/>',
     glow("g", "#FFF3DC", 0.8))
# The impact star of a hit: white core, gold rays, an ink outline as the interface draws.
save("impact", 256,
     f'<path d="{jagged(9, [118, 50, 96, 46])}" fill="{INK}" stroke="{INK}" stroke-width="14"/>'
     f'<path d="{jagged(9, [118, 50, 96, 46])}" fill="#FFC145"/>'
     f'<path d="{jagged(9, [84, 36, 70, 34], 10)}" fill="#FFE38F"/>'
     f'<path d="{star(8, 52, 24, 20)}" fill="#FFFFFF"/><circle r="22" fill="#FFFFFF"/>')
# The burst of a critical: a larger vermilion star behind a gold one.
save("critical", 320,
     f'<path d="{jagged(12, [150, 92, 132, 88])}" fill="{INK}" stroke="{INK}" stroke-width="16"/>'
     f'<path d="{jagged(12, [150, 92, 132, 88])}" fill="#F0513C"/>'
     f'<path d="{jagged(12, [118, 76, 104, 72], 15)}" fill="#FF8C6E" opacity="0.6"/>'
     f'<path d="{jagged(10, [96, 44, 82, 40], 8)}" fill="#FFC145" stroke="{INK}" stroke-width="8"/>'
     f'<path d="{star(8, 50, 22)}" fill="#FFFFFF"/>')
# A slash arc: a crescent that thins at both ends, sky-white as in the blows of the fights.
save("slash", 320,
     '<path d="M-130,90 C-120,-40 -20,-128 120,-120 C10,-96 -78,-20 -96,100 Z" fill="url(#s)"/>'
     '<path d="M-122,84 C-108,-30 -18,-112 110,-116 C0,-88 -70,-20 -104,90 Z" fill="#FFFFFF" opacity="0.85"/>',
     '<linearGradient id="s" x1="0" y1="1" x2="1" y2="0"><stop offset="0" stop-color="#3FA9F5" stop-opacity="0"/>'
     '<stop offset="0.55" stop-color="#8FD6FF"/><stop offset="1" stop-color="#FFFFFF"/></linearGradient>')
# The shield flash of a block: a round guard with a sky rim.
save("guard", 192,
     f'<path d="M0,-80 C40,-64 62,-66 74,-62 C76,10 48,56 0,84 C-48,56 -76,10 -74,-62 C-62,-66 -40,-64 0,-80Z" fill="{INK}" stroke="{INK}" stroke-width="12"/>'
     '<path d="M0,-80 C40,-64 62,-66 74,-62 C76,10 48,56 0,84 C-48,56 -76,10 -74,-62 C-62,-66 -40,-64 0,-80Z" fill="#3FA9F5"/>'
     '<path d="M0,-60 C30,-48 46,-50 54,-46 C54,6 34,40 0,62 C-34,40 -54,6 -54,-46 C-46,-50 -30,-48 0,-60Z" fill="#8FD6FF"/>'
     '<path d="M-30,-36 C-20,-40 -6,-42 4,-46" stroke="#FFFFFF" stroke-width="10" fill="none"/>')
# A shard of a broken guard or weapon: a pale crystal splinter.
save("shard", 64,
     f'<path d="M-8,-28 L14,-10 L6,28 L-12,8Z" fill="#BFE7FF" stroke="{INK}" stroke-width="5"/>'
     '<path d="M-8,-28 L14,-10 L2,-2Z" fill="#FFFFFF"/>')
# A dust puff: three overlapping clouds in paper with a shaded base.
save("puff", 128,
     f'<path d="M-44,24 a26,26 0 0 1 6,-46 a32,32 0 0 1 56,-8 a24,24 0 0 1 28,38 a18,18 0 0 1 -8,16Z" fill="#E8D8C8" stroke="{INK}" stroke-width="6" stroke-opacity="0.35"/>'
     '<path d="M-34,14 a20,20 0 0 1 8,-30 a26,26 0 0 1 42,-6" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.8"/>')
# The summon ring: a circle of runes lying on the floor, seen in perspective, for an emitter to grow.
runes = "".join(
    f'<path d="M{math.cos(a) * 98:.1f},{math.sin(a) * 98:.1f} l{math.cos(a + 1.2) * 14:.1f},{math.sin(a + 1.2) * 14:.1f}" stroke="#FFFFFF" stroke-width="6"/>'
    for a in [i * math.pi / 8 for i in range(16)])
save("summon_ring", (256, 100),
     '<g transform="scale(1 0.38)"><circle r="116" fill="none" stroke="url(#r)" stroke-width="14"/>'
     '<circle r="80" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.8"/>'
     f'{runes}<path d="{star(6, 76, 40)}" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.6"/></g>',
     '<radialGradient id="r"><stop offset="0.8" stop-color="#FFFFFF" stop-opacity="0.4"/><stop offset="0.9" stop-color="#FFFFFF"/>'
     '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0.3"/></radialGradient>')
# A tongue of an aura: a soft rising flame, white for tinting.
save("aura", (96, 160),
     '<path d="M0,76 C-44,60 -46,10 -20,-20 C-8,-36 -6,-56 0,-78 C10,-50 30,-30 36,0 C46,40 30,66 0,76Z" fill="url(#a)"/>',
     '<linearGradient id="a" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.9"/>'
     '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>')
# Confetti: a paper strip and a curl, white for the emitters' colours.
save("confetti", (36, 20), '<rect x="-16" y="-8" width="32" height="16" rx="3" fill="#FFFFFF"/><rect x="-16" y="-8" width="32" height="5" rx="2" fill="#FFFFFF" opacity="0.6"/>')
save("confetti_curl", 40, '<path d="M-14,10 C-14,-12 0,-12 0,0 C0,12 14,12 14,-10" fill="none" stroke="#FFFFFF" stroke-width="8"/>')
# A firework's burst flash and its streaking embers.
save("firework", 256,
     ''.join(f'<path d="M0,0 L{math.cos(a) * 120:.1f},{math.sin(a) * 120:.1f}" stroke="#FFFFFF" stroke-width="5" opacity="0.8"/>'
             f'<circle cx="{math.cos(a) * 120:.1f}" cy="{math.sin(a) * 120:.1f}" r="8" fill="#FFFFFF"/>'
             for a in [i * math.pi / 8 for i in range(16)]) + '<circle r="44" fill="url(#g)"/>', glow("g"))
save("ember", (64, 16), '<path d="M-30,0 L22,-4 A4,4 0 0 1 22,4Z" fill="url(#t)"/><circle cx="24" r="6" fill="#FFFFFF"/>',
     '<linearGradient id="t"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/><stop offset="1" stop-color="#FFFFFF"/></linearGradient>')
# Weather: a rain streak drawn along its fall, its splash, a cherry petal and a bamboo leaf.
save("rain", (96, 12), '<path d="M-44,0 L44,0" stroke="url(#r)" stroke-width="4"/>',
     '<linearGradient id="r" x1="-44" y1="0" x2="44" y2="0" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/>'
     '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0.9"/></linearGradient>')
save("splash", (64, 32), '<ellipse rx="26" ry="8" fill="none" stroke="#FFFFFF" stroke-width="4"/>'
     '<path d="M-10,-4 l-6,-10 M0,-6 l0,-12 M10,-4 l6,-10" stroke="#FFFFFF" stroke-width="4"/>')
save("petal", 40, f'<path d="M0,-16 C12,-14 16,0 8,10 L0,16 L-8,10 C-16,0 -12,-14 0,-16Z" fill="#FFC4D6" stroke="{INK}" stroke-width="2.5" stroke-opacity="0.5"/>'
     '<path d="M0,-10 V8" stroke="#F08CB0" stroke-width="3"/>')
save("leaf", (64, 24), '<path d="M-30,0 Q0,-14 30,0 Q0,14 -30,0Z" fill="#5FB36A" stroke="#17513E" stroke-width="3"/><path d="M-26,0 H24" stroke="#17513E" stroke-width="2.5"/>')
# Contact shadows under the fighters' feet.
save("contact_shadow", (360, 72), '<ellipse rx="176" ry="34" fill="url(#c)"/>',
     f'<radialGradient id="c"><stop offset="0" stop-color="{INK}" stop-opacity="0.7"/><stop offset="0.7" stop-color="{INK}" stop-opacity="0.45"/>'
     f'<stop offset="1" stop-color="{INK}" stop-opacity="0"/></radialGradient>')
# The darkening of a backdrop while a spirit is summoned: a plain ink wash, scaled to the view.
save("darkness", 64, f'<rect x="-32" y="-32" width="64" height="64" fill="{INK}"/>')

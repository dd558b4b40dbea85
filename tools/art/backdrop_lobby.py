# The lobby: the house's gate at sunset, a round window glowing behind the fighter, halls with lit
# paper screens on both sides, hanging lanterns, a blossom tree and a stone court with the
# pedestal the fighter stands on.
import math
import random

from stages import *

F = "lobby"
rnd = random.Random(5)
sky_ = Layer("sky", (-SIDE, 0, W + 2 * SIDE, H), scale=0.5, order=ORDERS["sky"])
sky(sky_, "#2A1F4E", "#4E3484", "#B0508C", "#F08A74", "#FFD6A0", sun_at=(960, 470), sun_r=200,
    clouds=[(120, 260, 260, "#C4608E", "#FFB0A0"), (1500, 220, 300, "#C4608E", "#FFB0A0")], stars=30, seed=9, span=WIDE)

peaks = Layer("peaks", (-SIDE, 160, W + 2 * SIDE, 460), scale=0.5, order=ORDERS["peaks"])
for cx, h, w in [(-180, 260, 300), (200, 300, 320), (420, 220, 260), (1540, 240, 280), (1760, 330, 300), (2080, 250, 320)]:
    peaks.add(f'<path d="{crag(cx, 620, w, h, rnd.uniform(-20, 20))}" fill="#9A5A9E" opacity="0.8"/>')
# The pagoda and a blossom tree stand far off, in the haze.
px = 1520
for k, w in enumerate([160, 130, 100, 74]):
    y = 560 - k * 70
    peaks.add(f'<path d="M{px - w * 0.6},{y} Q{px},{y - 26} {px + w * 0.6},{y} L{px + w * 0.3},{y - 30} H{px - w * 0.3}Z" fill="#6E4090"/>')
    peaks.add(f'<rect x="{px - w * 0.28}" y="{y}" width="{w * 0.56}" height="44" fill="#7A4A9A"/>')
peaks.add(f'<path d="M{px - 4},{560 - 290}v-50h8v50Z" fill="#6E4090"/>')
for x, y, r in [(1700, 320, 80), (1790, 290, 70), (1640, 270, 60), (1750, 230, 60), (1860, 330, 60)]:
    peaks.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#C266A8"/>')
    peaks.add(f'<circle cx="{x - 14}" cy="{y - 16}" r="{r * 0.6}" fill="#E08AC0"/>')
peaks.add(f'<rect x="{-SIDE}" y="460" width="{W + 2 * SIDE}" height="160" fill="{peaks.gradient([(0, "#F08A74", 0), (1, "#F08A74", 0.6)])}"/>')

arch = Layer("architecture", (-SIDE, 100, W + 2 * SIDE, 700), order=ORDERS["architecture"])
# The halls to both sides: a tiled roof over paper screens lit from inside.
for x0, x1 in [(-SIDE - 10, 620), (1300, W + SIDE + 10)]:
    arch.add(outlined(f"M{x0},{430}H{x1}V{460}H{x0}Z", "#34306A"))
    for x in range(x0 + 10, x1, 26):
        arch.add(f'<path d="M{x},{432}v26" stroke="#23204A" stroke-width="6"/>')
    arch.add(outlined(f"M{x0},{460}H{x1}V{720}H{x0}Z", "#6A3A5E"))
    for x in range(x0 + 30, x1 - 100, 150):
        arch.add(f'<rect x="{x}" y="{500}" width="120" height="170" fill="#FFCF8A" stroke="{LINE}" stroke-width="6"/>')
        arch.add(f'<path d="M{x + 60},{500}v170M{x},{585}h120M{x + 30},{500}v170M{x + 90},{500}v170" stroke="#C98A5A" stroke-width="3"/>')
    arch.add(outlined(f"M{x0},{720}H{x1}V{760}H{x0}Z", "#4A2A52"))
# The gate: red pillars, a beam with gold studs and a sweeping blue roof.
arch.add(f'<circle cx="960" cy="520" r="300" fill="{arch.gradient([(0, "#FFF0C8"), (0.5, "#FFB07A"), (1, "#D0587A")], radial=True)}"/>')
arch.add(f'<defs><mask id="ring"><rect width="{W}" height="{H}" fill="#FFFFFF"/><circle cx="960" cy="520" r="300" fill="#000000"/></mask></defs>')
arch.add(outlined(f"M640,{260}H1280V{760}H640Z", "#54407E", 6, ' mask="url(#ring)"'))
for k in range(12):
    a = k * 30
    arch.add(f'<path d="M960,520 l{300 * math.cos(math.radians(a)):.0f},{300 * math.sin(math.radians(a)):.0f}" stroke="#6A4E96" stroke-width="6" opacity="0.55"/>')
arch.add(f'<circle cx="960" cy="520" r="300" fill="none" stroke="{LINE}" stroke-width="8"/>')
arch.add(f'<circle cx="960" cy="520" r="326" fill="none" stroke="#6A5496" stroke-width="30"/>')
arch.add(f'<circle cx="960" cy="520" r="342" fill="none" stroke="{LINE}" stroke-width="5"/>')
for x in (610, 1310):
    arch.add(outlined(f"M{x - 26},240h52V770h-52Z", "#D8423A"))
    arch.add(f'<path d="M{x + 10},250V760" stroke="#FF8C6E" stroke-width="8" opacity="0.7"/>')
    arch.add(outlined(f"M{x - 36},740h72v34h-72Z", "#FFC145"))
arch.add(outlined("M560,230H1360V262H560Z", "#C0343E"))
for x in range(600, 1340, 60):
    arch.add(f'<rect x="{x - 12}" y="238" width="24" height="14" rx="4" fill="#FFC145" stroke="{LINE}" stroke-width="3"/>')
arch.add(outlined("M470,222 Q540,200 580,150 H1340 Q1380,200 1450,222 Q960,196 470,222Z", "#3A4A9A"))
for x in range(600, 1330, 40):
    arch.add(f'<path d="M{x},158 V{206 + 6 * math.sin(x)}" stroke="#28357A" stroke-width="8"/>')
arch.add(outlined("M560,150 Q960,120 1360,150 L1320,118 H600Z", "#2E3C86"))
arch.add('<path d="M600,150 H1320" stroke="#7C8CE0" stroke-width="5"/>')
# Lanterns hang from the beam.
for x in (530, 1390):
    arch.add(f'<path d="M{x},262V300" stroke="{LINE}" stroke-width="5"/>')
    arch.add(f'<circle cx="{x}" cy="350" r="110" fill="{arch.gradient([(0, "#FFB86A", 0.5), (1, "#FFB86A", 0)], radial=True)}"/>')
    arch.add(outlined(f"M{x - 44},350 a44,50 0 1 1 88,0 a44,50 0 1 1 -88,0Z", "#F0513C"))
    arch.add(f'<ellipse cx="{x}" cy="350" rx="22" ry="42" fill="#FFE38F" opacity="0.75"/>')
    arch.add(outlined(f"M{x - 24},296h48v10h-48ZM{x - 24},394h48v10h-48Z", "#FFC145", 4))
    arch.add(f'<path d="M{x},404v40" stroke="#FFC145" stroke-width="6"/>')

floor = Layer("floor", (-SIDE, 750, W + 2 * SIDE, 330), order=ORDERS["floor"])
top = 760
floor.add(f'<rect x="{-SIDE}" y="{top}" width="{W + 2 * SIDE}" height="{H - top}" fill="{floor.gradient([(0, "#6C4A7C"), (1, "#4A3064")])}"/>')
for k in range(1, 8):
    y = top + (H - top) * (k / 8) ** 1.5
    floor.add(f'<path d="M{-SIDE},{y:.0f}H{W + SIDE}" stroke="#3A2452" stroke-width="4" opacity="0.7"/>')
    for i in range(-16, 17):
        x = 960 + i * (130 + k * 30) + (k % 2) * 60
        floor.add(f'<path d="M{x:.0f},{y:.0f}v{-(H - top) * 0.08 * (1 + k * 0.3):.0f}" stroke="#3A2452" stroke-width="4" opacity="0.6"/>')
floor.add(f'<ellipse cx="960" cy="900" rx="900" ry="200" fill="{floor.gradient([(0, "#FFD0A8", 0.5), (1, "#FFD0A8", 0)], radial=True)}"/>')
# The pedestal: a round stone stage in two steps.
floor.add(f'<ellipse cx="960" cy="906" rx="300" ry="62" fill="{INK}" opacity="0.4"/>')
floor.add(outlined("M680,860 a280,52 0 0 0 560,0 v26 a280,52 0 0 1 -560,0Z", "#5A3E78", 6))
floor.add(outlined("M680,860 a280,52 0 1 1 560,0 a280,52 0 1 1 -560,0Z", "#B89AC8", 6))
floor.add('<ellipse cx="960" cy="860" rx="230" ry="40" fill="none" stroke="#E8D4F0" stroke-width="5" opacity="0.7"/>')
floor.add('<ellipse cx="960" cy="850" rx="160" ry="24" fill="#FFF3DC" opacity="0.35"/>')

props = Layer("props", (100, 540, 1720, 400), order=ORDERS["props"])
stone_lantern(props, 400, 840, 1.05)
bush(props, 560, 790, 0.9)
bush(props, 1360, 790, 0.9)

# The shade and the leaves lie in the lowest third; the layer is cut there, so that the blank above
# is neither kept on the page nor blended over the whole screen every frame.
fore = Layer("foreground", (-SIDE, 720, W + 2 * SIDE, H - 720), order=ORDERS["foreground"])
edge_shade(fore, 0.7, span=WIDE)
for x, y, n, a0, a1, L0 in [(-20, 1110, 7, -80, -10, 260), (1940, 1110, 7, -170, -100, 260), (200, 1120, 5, -110, -60, 190)]:
    fore.add(f'<path d="{leaf_fan(x, y, n, L0, a0, a1, 0.2)}" fill="#1A1234" stroke="#0B0718" stroke-width="3"/>')

layers = [sky_, peaks, arch, floor, props, fore]
for L in layers:
    L.save(F)
write_template("BackdropLobby", F, layers, [
    '<SpriteRenderer name="Shadow" sprite="effects/contact_shadow" position="0 -3.3" sortingOrder="-30"/>',
    '<ParticleSystem name="Petals" effect="weather/petals" position="0 6" sortingOrder="30"/>',
], "The lobby's backdrop, drawn by tools/art/backdrop_lobby.py: the gate at sunset and the "
   "pedestal the fighter stands on, with blossom petals drifting.", veils=False)

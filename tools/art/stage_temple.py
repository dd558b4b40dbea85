# The mountain temple courtyard at dusk: a low sun between crags, a pagoda and a red railing, a
# plank floor, stone lanterns and bushes, bamboo leaves in the foreground; petals and motes drift.
import random

from stages import *

F = "temple"
rnd = random.Random(7)

sky_ = Layer("sky", FULL, scale=0.5, order=ORDERS["sky"])
sky(sky_, "#2A1F4E", "#5B3A8C", "#C2568E", "#F7A072", "#FFE6A8", sun_at=(960, 560), sun_r=280,
    clouds=[(380, 330, 330, "#E27A9A", "#FFB7A8"), (1290, 270, 280, "#D96A98", "#FFB7A8"),
            (180, 180, 220, "#7E4A9E", "#B07ACB"), (1560, 430, 250, "#E27A9A", "#FFC4A8"),
            (-300, 300, 240, "#D96A98", "#FFB7A8"), (1990, 200, 230, "#7E4A9E", "#B07ACB")])

peaks = Layer("peaks", (-SIDE, 180, W + 2 * SIDE, 560), scale=0.5, order=ORDERS["peaks"])
fog = peaks.blur(3)
# Far crags first, lighter and pinker; nearer ones darker. No outlines: they sit in the haze.
for cx, h, w, col in [(-250, 340, 280, "#A8619F"), (-60, 400, 280, "#A8619F"), (120, 420, 300, "#A8619F"),
                      (330, 330, 260, "#A8619F"), (560, 300, 260, "#B86BA2"), (740, 200, 220, "#C27AA8"),
                      (1200, 210, 220, "#C27AA8"), (1380, 320, 260, "#B86BA2"), (1580, 380, 280, "#A8619F"),
                      (1820, 300, 240, "#A8619F"), (2010, 420, 280, "#A8619F"), (2190, 330, 260, "#A8619F")]:
    peaks.add(f'<path d="{crag(cx, 740, w, h, rnd.uniform(-30, 30))}" fill="{col}" opacity="0.85" filter="{fog}"/>')
for cx, h, w, col in [(-310, 300, 240, "#7A4290"), (-140, 420, 260, "#86488F"), (40, 360, 280, "#7A4290"),
                      (250, 260, 240, "#7A4290"), (450, 380, 250, "#86488F"), (1460, 400, 260, "#86488F"),
                      (1680, 290, 260, "#7A4290"), (1890, 400, 260, "#7A4290"), (2080, 300, 240, "#86488F"),
                      (2240, 400, 260, "#7A4290")]:
    peaks.add(f'<path d="{crag(cx, 740, w, h, rnd.uniform(-20, 20))}" fill="{col}"/>')
    peaks.add(f'<path d="{crag(cx + 14, 740, w * 0.5, h * 0.9, 0)}" fill="#FFB7A8" opacity="0.18"/>')
peaks.add(f'<rect x="{-SIDE}" y="560" width="{W + 2 * SIDE}" height="180" fill="{peaks.gradient([(0, "#F7A072", 0), (1, "#F7A072", 0.5)])}"/>')
for x, y in [(700, 300), (735, 290), (1250, 240), (1280, 252)]:
    peaks.add(f'<path d="M{x - 12},{y} q12,-10 12,0 q0,-10 12,0" fill="none" stroke="{INK}" stroke-width="3" opacity="0.6"/>')

arch = Layer("architecture", (-SIDE, 220, W + 2 * SIDE, 580), order=ORDERS["architecture"])
# The pagoda on the right, between the crags, whole on the squarest screen too.
px, base = 1540, 700
arch.add(outlined(f"M{px - 6},{base - 420}V{base - 470}h12V{base - 420}Z", "#6A4A8E", 4))
for k, (w, y) in enumerate([(190, base - 80), (160, base - 170), (130, base - 255), (100, base - 335)]):
    arch.add(outlined(f"M{px - w * 0.34},{y}V{y + 80 - k * 4}H{px + w * 0.34}V{y}Z", "#6A4A8E", 4))
    arch.add(f'<path d="M{px - w * 0.2},{y + 18}h{w * 0.4}v24h-{w * 0.4}Z" fill="#FFD873" opacity="0.85"/>')
    arch.add(outlined(f"M{px - w * 0.62},{y + 6} Q{px - w * 0.45},{y - 6} {px - w * 0.3},{y - 26} H{px + w * 0.3} "
                      f"Q{px + w * 0.45},{y - 6} {px + w * 0.62},{y + 6} Q{px},{y - 4} {px - w * 0.62},{y + 6}Z", "#4E3878", 4))
arch.add(outlined(f"M{px - 26},{base - 360}L{px},{base - 420}L{px + 26},{base - 360}Z", "#4E3878", 4))
# A temple hall on the left, half hidden by the peaks, and a smaller one further off beyond each end of
# the court, which only the widest screens reach.
for hx, hy, k in [(480, 600, 1), (-190, 620, 0.7), (2110, 620, 0.7)]:
    arch.add(outlined(f"M{hx - 170 * k},{hy}V{hy + 120}H{hx + 170 * k}V{hy}Z", "#5E447F"))
    for i in range(4):
        arch.add(f'<rect x="{hx + (-150 + i * 78) * k}" y="{hy + 22}" width="{56 * k}" height="70" fill="#FFD873" opacity="0.8" stroke="{LINE}" stroke-width="4"/>')
    arch.add(outlined(f"M{hx - 250 * k},{hy + 8} Q{hx - 190 * k},{hy - 10} {hx - 150 * k},{hy - 60 * k} H{hx + 150 * k} "
                      f"Q{hx + 190 * k},{hy - 10} {hx + 250 * k},{hy + 8} Z", "#43316B"))
    arch.add(f'<path d="M{hx - 150 * k},{hy - 50 * k}H{hx + 150 * k}" stroke="#8C78C0" stroke-width="4" opacity="0.6"/>')
# The railing across the back of the courtyard.
ry = 690
left, right = WIDE
arch.add(outlined(f"M{left - 10},{ry}H{right + 10}V{ry + 22}H{left - 10}Z", "#C8344A"))
arch.add(outlined(f"M{left - 10},{ry + 62}H{right + 10}V{ry + 78}H{left - 10}Z", "#A82A40"))
for x in range(-320, right + 1, 64):
    arch.add(f'<path d="M{x},{ry + 22}V{ry + 62}" stroke="{LINE}" stroke-width="6"/>')
for x in range(90 - 290 * 2, right, 290):
    arch.add(outlined(f"M{x - 18},{ry - 40}h36V{ry + 110}h-36Z", "#E0443C"))
    arch.add(f'<path d="M{x + 6},{ry - 34}V{ry + 104}" stroke="#FF8C6E" stroke-width="6" opacity="0.7"/>')
    arch.add(outlined(f"M{x - 22},{ry - 40}h44l-10,-18h-24Z", "#FFC145", 4))
    arch.add(outlined(f"M{x},{ry - 58}m-11,0a11,13 0 1 1 22,0Z", "#FFC145", 4))
arch.add(f'<path d="M{left},{ry + 3}H{right}" stroke="#FF8C6E" stroke-width="4" opacity="0.6"/>')

floor = Layer("floor", (-SIDE, 770, W + 2 * SIDE, H + PAD - 770), order=ORDERS["floor"])
floor_boards(floor, 780, 1080, (960, 420), "#FFC9A0", ("#946078", "#6A4270"), "#3C2652", glow_at=(960, 900))
front_beam(floor, 1010, "#4A3068")

props = Layer("props", (-SIDE, 520, W + 2 * SIDE, 420), order=ORDERS["props"])
# A lantern by each fighter, whole on the squarest screen, with a bush beyond it; further lanterns and
# bushes stand out of sight until the screen is wide.
for x, flip in [(330, 1), (1590, -1), (-200, 1), (2120, -1)]:
    stone_lantern(props, x, 830, 1.05)
    bush(props, x - 160 * flip, 860, 1.25)

# Bamboo at both edges frames the court; its leaves reach in from the top and the bottom corners. A
# grove of it stands at each side, so that every screen, from the squarest to the widest, has stalks
# at its edge.
frames = bamboo_groves([
    ([(-300, 30, 8), (-226, 40, -6), (22, 34, -6), (92, 26, 10), (236, 24, 8)],
     [(-230, 340, 6, 150, 230, 190), (-210, 140, 5, 0, 80, 160), (90, 300, 6, 150, 230, 190), (100, 480, 5, -40, 40, 170),
      (60, 120, 5, 0, 80, 160), (240, 200, 4, -30, 40, 150)]),
    ([(1684, 24, -8), (1830, 28, -8), (1898, 36, 6), (2150, 40, 6), (2222, 30, -8)],
     [(1830, 260, 6, -50, 30, 190), (1830, 470, 5, 140, 220, 170), (1860, 110, 5, 100, 180, 160), (1680, 180, 4, 140, 210, 150),
      (2150, 320, 6, -50, 30, 190), (2140, 130, 5, 100, 180, 160)]),
], "#1C3B4E", "#0F2234", "#3E6E7E", "#1F4256")
# The shade and the dark leaves lie in the lowest third, so that layer is cut there.
fore = Layer("foreground", (-SIDE, 700, W + 2 * SIDE, H + PAD - 700), order=ORDERS["foreground"])
edge_shade(fore)
for x, y, n, a0, a1, L0 in [(-20, 1110, 7, -80, -10, 260), (1940, 1110, 7, -170, -100, 260), (220, 1120, 5, -110, -60, 200),
                            (1700, 1120, 5, -120, -70, 200), (-300, 1120, 6, -90, -20, 240), (2220, 1120, 6, -160, -90, 240)]:
    fore.add(f'<path d="{leaf_fan(x, y, n, L0, a0, a1, 0.2)}" fill="#150E2A" stroke="#0B0718" stroke-width="3"/>')

layers = [sky_, peaks, arch, floor, props] + frames + [fore]
for L in layers:
    L.save(F)
write_template("StageTemple", F, layers, [
    '<SpriteRenderer name="ShadowLeft" sprite="effects/contact_shadow" position="-3.6 -3.8" sortingOrder="-30"/>',
    '<SpriteRenderer name="ShadowRight" sprite="effects/contact_shadow" position="3.6 -3.8" sortingOrder="-30"/>',
    '<ParticleSystem name="WeatherA" effect="weather/petals" position="0 6" sortingOrder="30"/>',
    '<ParticleSystem name="WeatherB" effect="weather/motes" position="0 -3.2" sortingOrder="-20"/>',
], "The mountain temple courtyard at dusk, drawn by tools/art/stage_temple.py: its six layers, the "
   "fighters' contact shadows, and drifting petals with dust motes for weather.")

# The bamboo garden in rain: a pale moon through storm clouds, misty hills and groves, a moon gate
# and a tea pavilion, wet stepping stones with puddles, lanterns and ferns; rain, splashes and
# falling leaves for weather.
import random

from stages import *

F = "bamboo"
rnd = random.Random(11)

sky_ = Layer("sky", FULL, scale=0.5, order=ORDERS["sky"])
sky(sky_, "#161C3A", "#233E66", "#3F7486", "#8CC2B8", "#E8F4E0", sun_at=(960, 520), sun_r=230,
    clouds=[(300, 250, 380, "#2E4670", "#4F6E94"), (1250, 210, 420, "#2E4670", "#4F6E94"),
            (760, 140, 300, "#26385E", "#3E5A82"), (1560, 380, 260, "#3A5C80", "#6A8EAA"),
            (-320, 330, 260, "#3A5C80", "#6A8EAA"), (1960, 280, 280, "#2E4670", "#4F6E94")], stars=12, seed=4)
# Storm cloud banks at the top, where the rain comes from.
for x in range(-100 - 180 * 3, W + SIDE + 180, 180):
    y = 30 + rnd.uniform(-20, 30)
    sky_.add(f'<ellipse cx="{x}" cy="{y}" rx="{rnd.uniform(140, 200):.0f}" ry="{rnd.uniform(60, 90):.0f}" fill="#141A34" opacity="0.85"/>')

peaks = Layer("peaks", (-SIDE, 260, W + 2 * SIDE, 500), scale=0.5, order=ORDERS["peaks"])
fog = peaks.blur(4)
for base, col, lo, hi, op in [(720, "#5E8C9A", 120, 260, 0.7), (740, "#4C7888", 70, 180, 0.85)]:
    d = ridge(rnd, base, -SIDE - 20, W + SIDE + 20, lo, hi, (120, 260), 0.3)
    peaks.add(f'<path d="{d}" fill="{col}" opacity="{op}" filter="{fog}"/>')
# Groves in the mist: thin stalks with leaf crowns, unoutlined.
for i in range(64):
    x = rnd.uniform(-SIDE, W + SIDE)
    if 640 < x < 1280 and rnd.random() < 0.7:
        continue
    top = rnd.uniform(300, 480)
    peaks.add(f'<path d="M{x:.0f},{top:.0f}V760" stroke="#3C6676" stroke-width="{rnd.uniform(5, 9):.1f}" opacity="0.8"/>')
    peaks.add(f'<path d="{leaf_fan(x, top + 20, 4, 60, 200, 340, 0.2)}" fill="#3C6676" opacity="0.8"/>')
peaks.add(f'<rect x="{-SIDE}" y="560" width="{W + 2 * SIDE}" height="200" fill="{peaks.gradient([(0, "#8CC2B8", 0), (1, "#9ACCC0", 0.7)])}"/>')

arch = Layer("architecture", (-SIDE, 300, W + 2 * SIDE, 500), order=ORDERS["architecture"])
left, right = WIDE
# A white wall with dark tiles runs across the garden; the moon gate opens behind the fighters.
wy = 560
arch.add(f'<defs><mask id="gate"><rect x="{left - 20}" y="0" width="{right - left + 40}" height="{H}" fill="#FFFFFF"/><circle cx="960" cy="640" r="190" fill="#000000"/></mask></defs>')
arch.add(f'<g mask="url(#gate)">')
arch.add(outlined(f"M{left - 10},{wy}H{right + 10}V{wy + 230}H{left - 10}Z", "#C9D6E0"))
arch.add(f'<rect x="{left - 10}" y="{wy + 150}" width="{right - left + 20}" height="80" fill="#9FB2C4"/>')
for x in range(-480, right, 240):
    arch.add(f'<path d="M{x + 120},{wy + 40}m-40,0h80v60h-80Z" fill="#5E7896" stroke="{LINE}" stroke-width="4"/>')
    arch.add(f'<path d="M{x + 80},{wy + 70}h80M{x + 120},{wy + 40}v60" stroke="{LINE}" stroke-width="4"/>')
arch.add('</g>')
arch.add(f'<circle cx="960" cy="640" r="190" fill="none" stroke="{LINE}" stroke-width="10"/>')
arch.add(f'<circle cx="960" cy="640" r="204" fill="none" stroke="#7F95AE" stroke-width="14"/>')
arch.add(f'<circle cx="960" cy="640" r="212" fill="none" stroke="{LINE}" stroke-width="5"/>')
arch.add(outlined(f"M{left - 20},{wy + 8}L{left + 10},{wy - 30}H{right - 10}L{right + 20},{wy + 8}Z", "#2E3A5C"))
for x in range(left + 10, right - 10, 36):
    arch.add(f'<path d="M{x},{wy - 26}V{wy + 4}" stroke="#1A2240" stroke-width="5"/>')
arch.add(f'<path d="M{left + 10},{wy - 30}H{right - 10}" stroke="#5E7296" stroke-width="5"/>')
# The tea pavilion on the left, its roof sweeping up at the ends, whole on the squarest screen too.
tx, ty = 500, 470
for x in (tx - 150, tx + 150):
    arch.add(outlined(f"M{x - 14},{ty}h28V{wy + 240}h-28Z", "#8A3A3E"))
arch.add(outlined(f"M{tx - 270},{ty + 10} Q{tx - 200},{ty - 6} {tx - 170},{ty - 70} H{tx + 170} Q{tx + 200},{ty - 6} {tx + 270},{ty + 10} Q{tx},{ty - 10} {tx - 270},{ty + 10}Z", "#34405F"))
arch.add(f'<path d="M{tx - 160},{ty - 60}H{tx + 160}" stroke="#6E82A8" stroke-width="5"/>')
arch.add(outlined(f"M{tx - 130},{ty - 70} Q{tx},{ty - 150} {tx + 130},{ty - 70}Z", "#2A3352"))
arch.add(f'<rect x="{tx - 120}" y="{ty + 30}" width="240" height="18" fill="#FFD873" opacity="0.7"/>')

floor = Layer("floor", (-SIDE, 770, W + 2 * SIDE, H + PAD - 770), order=ORDERS["floor"])
top = 780
floor.add(f'<rect x="{left}" y="{top}" width="{right - left}" height="{H + PAD - top}" '
          f'fill="{floor.gradient([(0, "#3E5A6A"), (1, "#263A4C")], y1=top, y2=H, user=True)}"/>')
# Gravel rakes in arcs; stepping stones lead to the gate; puddles hold the moon.
for k in range(1, 9):
    y = top + (H - top) * (k / 9) ** 1.4
    floor.add(f'<path d="M{left},{y + 4 * k:.0f} Q960,{y - 14 * k - 4 * k:.0f} {right},{y + 4 * k:.0f}" stroke="#567888" stroke-width="{2 + k * 0.5:.1f}" fill="none" opacity="0.6"/>')
floor.add(f'<ellipse cx="960" cy="900" rx="1000" ry="200" fill="{floor.gradient([(0, "#DCEFE6", 0.5), (0.6, "#DCEFE6", 0.15), (1, "#DCEFE6", 0)], radial=True)}"/>')
for cx, cy, rx, ry in [(960, 800, 110, 16), (940, 840, 150, 22), (980, 890, 190, 28), (950, 955, 230, 34), (990, 1035, 270, 40),
                       (420, 900, 180, 26), (1520, 900, 180, 26), (160, 1000, 200, 32), (1760, 1000, 200, 32),
                       (-200, 880, 170, 24), (2120, 880, 170, 24), (-120, 1060, 210, 34), (2040, 1060, 210, 34)]:
    floor.add(f'<ellipse cx="{cx}" cy="{cy + 5}" rx="{rx}" ry="{ry}" fill="{INK}" opacity="0.35"/>')
    floor.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#7C92A8" stroke="{LINE}" stroke-width="5"/>')
    floor.add(f'<ellipse cx="{cx - rx * 0.15}" cy="{cy - ry * 0.25}" rx="{rx * 0.6}" ry="{ry * 0.4}" fill="#A8BED0" opacity="0.7"/>')
for cx, cy, rx, ry in [(640, 960, 150, 18), (1310, 980, 170, 20), (260, 850, 110, 12), (1640, 840, 120, 12),
                       (-40, 950, 130, 14), (1980, 960, 130, 14)]:
    floor.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#8FB8C8" opacity="0.55"/>')
    floor.add(f'<path d="M{cx - rx * 0.6},{cy - ry * 0.2}h{rx * 0.9}" stroke="#E8F4E0" stroke-width="4" opacity="0.6"/>')
floor.add(f'<rect x="{left}" y="{top}" width="{right - left}" height="30" fill="{floor.gradient([(0, INK, 0.5), (1, INK, 0)])}"/>')

props = Layer("props", (-SIDE, 300, W + 2 * SIDE, 680), order=ORDERS["props"])
# Near bamboo behind the lanterns, outlined and lit from the gate.
for x, w in [(560, 30), (620, 22), (1300, 26), (1370, 32), (1440, 20)]:
    props.add(f'<path d="M{x - w / 2},{800} V300 h{w} V800Z" fill="#2F7A6E" stroke="{LINE}" stroke-width="5"/>')
    props.add(f'<path d="M{x - w * 0.1},800 V300" stroke="#5FB39A" stroke-width="{w * 0.25:.1f}" opacity="0.7"/>')
    for y in range(660, 300, -130):
        props.add(f'<path d="M{x - w / 2 - 3},{y}h{w + 6}" stroke="{LINE}" stroke-width="5"/>')
    props.add(f'<path d="{leaf_fan(x, 380 + rnd.uniform(-30, 30), 4, 90, 150 if x < 960 else -60, 250 if x < 960 else 30, 0.2)}" fill="#2F7A6E" stroke="{LINE}" stroke-width="3"/>')
# A lantern by each fighter, whole on the squarest screen, and more of them beyond, out of sight
# until the screen is wide.
for x, flip in [(320, 1), (1600, -1), (-180, 1), (2100, -1)]:
    stone_lantern(props, x, 880, 1.0, stone=("#8EA0B8", "#5C6E8E"), lit="#FFD873")
    bush(props, x - 170 * flip, 900, 1.0, col=("#3FA07E", "#1E6E60", "#8FD8B0"))

# Dark stalks frame the garden at both edges, a grove of them at each side, so that every screen, from
# the squarest to the widest, has stalks at its edge.
frames = bamboo_groves([
    ([(-310, 36, 10), (-236, 44, -8), (30, 44, -8), (118, 30, 12), (246, 26, 8)],
     [(-236, 260, 6, 150, 240, 200), (-250, 560, 5, -50, 30, 180), (120, 200, 6, 150, 240, 200), (120, 560, 5, -50, 30, 180),
      (40, 380, 4, -30, 40, 150), (250, 120, 4, -40, 30, 150)]),
    ([(1674, 26, -8), (1800, 32, -10), (1890, 46, 8), (2156, 44, 8), (2230, 36, -10)],
     [(1800, 180, 6, -60, 30, 200), (1800, 520, 5, 150, 230, 180), (1880, 360, 4, 140, 210, 150), (1670, 140, 4, 150, 220, 150),
      (2156, 300, 6, -60, 30, 200), (2150, 600, 5, 150, 230, 180)]),
], "#143B3E", "#0A2226", "#2E6A66", "#18474A")
# The shade and the dark leaves lie in the lowest third, so that layer is cut there.
fore = Layer("foreground", (-SIDE, 700, W + 2 * SIDE, H + PAD - 700), order=ORDERS["foreground"])
edge_shade(fore, 0.75)
for x, y, n, a0, a1, L0 in [(-20, 1110, 7, -80, -10, 280), (1940, 1110, 7, -170, -100, 280), (240, 1120, 5, -110, -60, 210),
                            (1680, 1120, 5, -120, -70, 210), (-300, 1120, 6, -90, -20, 250), (2220, 1120, 6, -160, -90, 250)]:
    fore.add(f'<path d="{leaf_fan(x, y, n, L0, a0, a1, 0.2)}" fill="#0E1A26" stroke="#070D16" stroke-width="3"/>')

layers = [sky_, peaks, arch, floor, props] + frames + [fore]
for L in layers:
    L.save(F)
write_template("StageBamboo", F, layers, [
    '<SpriteRenderer name="ShadowLeft" sprite="effects/contact_shadow" position="-3.6 -3.8" sortingOrder="-30"/>',
    '<SpriteRenderer name="ShadowRight" sprite="effects/contact_shadow" position="3.6 -3.8" sortingOrder="-30"/>',
    '<ParticleSystem name="WeatherA" effect="weather/rain" position="1 6.2" sortingOrder="35"/>',
    '<ParticleSystem name="WeatherB" effect="weather/splashes" position="0 -3.6" sortingOrder="-25"/>',
    '<ParticleSystem name="Leaves" effect="weather/leaves" position="0 6" sortingOrder="30"/>',
], "The bamboo garden in rain, drawn by tools/art/stage_bamboo.py: its six layers, the fighters' "
   "contact shadows, and rain with its splashes and falling leaves for weather.")

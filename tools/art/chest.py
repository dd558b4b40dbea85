# The reward chest of each rarity, closed, opening and open.
import math
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from parts import *
A = ART + 'items/chest/'
RAR = {"common": ("#DDE2F0", "#9CA5C2", "#5F6688"), "uncommon": ("#7BE8B8", "#2FBF8F", "#17806E"),
       "rare": ("#8FD6FF", "#3FA9F5", "#2667C2"), "epic": ("#D9A2FF", "#A85CF0", "#6A31B5"),
       "legendary": ("#FFD873", "#FF9F2E", "#C4571B")}
WOODS = {"common": ("#B8713F", "#E0A36E", "#7A4526"), "uncommon": ("#B8713F", "#E0A36E", "#7A4526"),
         "rare": ("#9A5A34", "#CC8A5A", "#63361C"), "epic": ("#6B3F7A", "#9A6AAE", "#432452"),
         "legendary": ("#C63A3A", "#EE6E5E", "#7E1F2A")}
WOOD, WOODHI, GRAIN = WOODS["common"]
def rays(D, cx, cy, col, n=12, r=150, op=0.5, w=0.16):
    ps = "".join(f'M{cx},{cy}L{cx + r*math.cos(a - w):.1f},{cy + r*math.sin(a - w):.1f}L{cx + r*math.cos(a + w):.1f},{cy + r*math.sin(a + w):.1f}Z'
                 for a in [math.pi + (i + 0.5) * math.pi / n for i in range(n)])
    D.defs.append(f'<radialGradient id="ray"><stop offset="0" stop-color="{col}" stop-opacity="{op}"/><stop offset="1" stop-color="{col}" stop-opacity="0"/></radialGradient>')
    D.raw(f'<path d="{ps}" fill="url(#ray)"/>')
def sparkle(D, x, y, s, col="#FFFFFF"):
    D.raw(f'<path d="M{x},{y-s}Q{x+s*0.15},{y-s*0.15} {x+s},{y}Q{x+s*0.15},{y+s*0.15} {x},{y+s}Q{x-s*0.15},{y+s*0.15} {x-s},{y}Q{x-s*0.15},{y-s*0.15} {x},{y-s}Z" fill="{col}"/>')
def body(D, hi, base, sh, studs=1):
    D.part("M44,132H212V210Q212,222 200,222H56Q44,222 44,210Z", WOOD, WOODHI, sw=8,
           inner=f'<path d="M44,160H212M44,190H212" stroke="{GRAIN}" stroke-width="3" opacity="0.6"/>')
    for x, fl in ((44, 1), (212, -1)):   # corner brackets
        D.part(f"M{x},150V132H{x + fl*24}Z", base, hi, shade="cool", sw=5)
        D.part(f"M{x},200V222H{x + fl*24}Z", base, hi, shade="cool", sw=5)
    for x in (58, 178):
        D.part(f"M{x},130H{x+20}V222H{x}Z", base, hi, shade="cool", sw=6,
               inner=f'<circle cx="{x+10}" cy="150" r="3" fill="{sh}"/><circle cx="{x+10}" cy="204" r="3" fill="{sh}"/>')
    D.part("M40,212H216V226Q216,232 210,232H46Q40,232 40,226Z", base, hi, shade="cool", sw=6)
    # one to five studs along the foot show the rarity
    for i in range(studs):
        x = 128 + (i - (studs - 1) / 2) * 16
        D.raw(f'<path d="M{x},216l5,6l-5,6l-5,-6Z" fill="#FFF3DC" stroke="#1E1433" stroke-width="2.5"/>')
def lid_closed(D, hi, base, sh, tr=""):
    D.part("M40,136V104C40,74 72,62 128,62C184,62 216,74 216,104V136Z", WOOD, WOODHI, sw=8, tr=tr,
           inner=f'<path d="M40,100H216" stroke="{GRAIN}" stroke-width="3" opacity="0.6"/><path d="M70,74C100,66 156,66 186,74" stroke="#FFFFFF" stroke-width="4" opacity="0.35" fill="none"/>')
    for x in (58, 178):
        D.part(f"M{x},66Q{x+10},64 {x+20},64V136H{x}Z", base, hi, shade="cool", sw=6, tr=tr)
    D.part("M36,126H220V138Q220,144 214,144H42Q36,144 36,138Z", base, hi, shade="cool", sw=6, tr=tr)
def lock(D, hi, base, sh):
    # the plate that carries the kind emblem
    D.part("M104,126H152V168Q152,182 128,190Q104,182 104,168Z", "#FFC145", "#FFE38F", sw=7,
           inner='<path d="M128,146m-6,0a6,6 0 1 1 12,0l-3,16h-6Z" fill="#7A4526"/>')
def chest(name, state):
    global WOOD, WOODHI, GRAIN
    WOOD, WOODHI, GRAIN = WOODS[name]
    hi, base, sh = RAR[name]
    n = list(RAR).index(name) + 1
    D = Doc((0, 0, 256, 256)); D.zoom = 2; D.attrs = 'data-pivot="0.5 0.5"'
    D.raw('<ellipse cx="128" cy="232" rx="100" ry="14" fill="#1E1433" opacity="0.35"/>')
    if state == "closed":
        body(D, hi, base, sh, n); lid_closed(D, hi, base, sh); lock(D, hi, base, sh)
        sparkle(D, 204, 74, 9)
    elif state == "opening":
        rays(D, 128, 134, hi, r=120, op=0.7)
        D.raw(f'<path d="M48,134L208,134L200,118L56,118Z" fill="{hi}" opacity="0.9"/>')
        body(D, hi, base, sh, n)
        lid_closed(D, hi, base, sh, tr="rotate(-9 40 136) translate(0 -16)")
        lock(D, hi, base, sh)
        for x, y, s in ((70, 96, 7), (196, 70, 10), (150, 46, 6)): sparkle(D, x, y, s, hi)
    else:
        rays(D, 128, 124, hi, n=14, r=118, op=0.85)
        # lid thrown back, seen from inside
        D.part("M44,124L56,46Q128,28 200,46L212,124Z", GRAIN, WOOD, sw=8,
               inner=f'<path d="M64,50L66,124M190,50L190,124" stroke="{sh}" stroke-width="14"/>')
        D.part("M48,136Q128,112 208,136L206,146H50Z", "#2A1F4E", None, shade=None, sw=7)
        D.defs.append(f'<radialGradient id="glow"><stop offset="0" stop-color="#FFFFFF"/><stop offset="0.35" stop-color="{hi}"/><stop offset="1" stop-color="{base}" stop-opacity="0"/></radialGradient>')
        D.raw('<ellipse cx="128" cy="124" rx="96" ry="40" fill="url(#glow)"/>')
        body(D, hi, base, sh, n); lock(D, hi, base, sh)
        for x, y, s in ((60, 40, 9), (200, 30, 12), (128, 18, 8), (226, 96, 7), (30, 100, 6)): sparkle(D, x, y, s, "#FFFFFF")
    D.save(A + f"{name}_{state}.svg")
for n in RAR:
    for st in ("closed", "opening", "open"): chest(n, st)

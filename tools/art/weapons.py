# Weapons drawn by script: bare hands and the redrawn nodachi, bo staff, yari, phoenix sabre and dawnbreaker.
import math
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from parts import *
W = ART + 'items/weapons/'
STEEL, STEELHI = "#E6E9F5", "#FFFFFF"
GOLD, GOLDHI = "#FFC145", "#FFE38F"
def wrap_diamonds(x0, x1, y0, y1, step, col):
    out = []
    y = y0
    while y < y1:
        m = (x0 + x1) / 2
        out.append(f"M{x0},{y}L{m},{y + step/2}L{x1},{y}L{m},{y - step/2}Z")
        y += step
    return f'<path d="{" ".join(out)}" fill="{col}"/>'

def nodachi():
    D = Doc((-44, -380, 88, 480))
    # long two-hand grip wrapped in crimson cord over pale ray skin
    D.part(rrect(-9, -40, 18, 132, 7), "#F2EADF", "#FFFFFF", sw=7,
           inner=wrap_diamonds(-12, 12, -32, 88, 16, "#AE2A36"))
    D.part(circ(0, 96, 8), "#3B2D6B", "#7C69C0", shade="cool", sw=6)
    # blade: long, broad and gently curved, the edge facing forward
    blade = "M-12,-58C-12,-170 -6,-280 12,-368L22,-336C20,-250 15,-160 14,-58Z"
    D.part(blade, STEEL, STEELHI, shade="cool", sw=7,
           inner='<path d="M6,-70C6,-170 10,-260 15,-332" fill="none" stroke="#B9C2DE" stroke-width="3"/>'
                 '<path d="M4,-90q4,-8 0,-16q-4,-8 0,-16q4,-8 0,-16q-4,-8 0,-16" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.8"/>')
    D.part(rrect(-11, -66, 24, 14, 3), GOLD, GOLDHI, sw=6)                              # collar
    D.part("M-30,-46C-30,-56 -18,-60 0,-60C18,-60 30,-56 30,-46C30,-36 18,-32 0,-32C-18,-32 -30,-36 -30,-46Z",
           "#3B2D6B", "#7C69C0", shade="cool", sw=7,
           inner='<path d="M-20,-46h40" stroke="#FFC145" stroke-width="3"/>')               # guard
    D.save(W + "nodachi.svg")

def bo_staff():
    D = Doc((-24, -272, 48, 426))
    D.part(rrect(-9, -262, 18, 406, 9), "#B8713F", "#E0A36E", sw=7,
           inner='<path d="M2,-240V-140M-3,-100V-20M3,30V120" fill="none" stroke="#7A4526" stroke-width="2.5" opacity="0.7"/>')
    for y in (-262, 118):   # iron caps at both ends
        D.part(rrect(-11, y, 22, 26, 8), "#9CA5C2", "#DDE2F0", shade="cool", sw=6,
               inner=f'<circle cx="0" cy="{y + 13}" r="3" fill="#5F6688"/>')
    # grip: paper wrap bound with red cord
    D.part(rrect(-11, -36, 22, 72, 6), "#FFF3DC", "#FFFFFF", shade="#7A5238", sw=6,
           inner='<path d="M-12,-24L12,-16M-12,-4L12,4M-12,16L12,24" stroke="#F0513C" stroke-width="5"/>')
    D.save(W + "bo_staff.svg")

def yari():
    D = Doc((-30, -345, 60, 480))
    D.part(rrect(-7, -240, 14, 370, 7), "#2A1F4E", "#5A4896", shade="cool", sw=7)     # lacquered shaft
    for y in (-236, -120, 110):
        D.part(rrect(-9, y, 18, 10, 3), GOLD, GOLDHI, sw=5)
    D.part(rrect(-10, -30, 20, 60, 5), "#FFF3DC", "#FFFFFF", shade="#7A5238", sw=6,
           inner='<path d="M-12,-18L12,-10M-12,2L12,10M-12,22L12,30" stroke="#2FBF8F" stroke-width="4"/>')
    # straight three-sided head with a raised ridge
    # cross-bladed head: side blades sweep up from the base of the point
    D.part("M-6,-262C-14,-266 -22,-276 -26,-296C-18,-290 -10,-286 -4,-282Z", STEEL, STEELHI, shade="cool", sw=6)
    D.part("M6,-262C14,-266 22,-276 26,-296C18,-290 10,-286 4,-282Z", STEEL, STEELHI, shade="cool", sw=6)
    D.part("M0,-342C9,-318 12,-290 10,-262L6,-248H-6L-10,-262C-12,-290 -9,-318 0,-342Z", STEEL, STEELHI, shade="cool", sw=7,
           inner='<path d="M0,-330V-252" stroke="#B9C2DE" stroke-width="3"/>')
    D.part(rrect(-11, -252, 22, 16, 4), "#9CA5C2", "#DDE2F0", shade="cool", sw=6)
    D.save(W + "yari.svg")

def phoenix_sabre():
    D = Doc((-56, -240, 124, 340))
    # grip wrapped in crimson with gold bands, feather tassel below
    D.part("M-14,60C-26,74 -30,92 -22,100C-14,92 -10,80 -8,66Z", "#F0513C", "#FF8C6E", sw=5)
    D.part("M2,62C8,78 6,96 -2,102C-6,92 -6,78 -4,64Z", "#FFC145", "#FFE38F", sw=5)
    D.part(rrect(-8, -4, 16, 66, 6), "#AE2A36", "#F0513C", sw=7,
           inner='<path d="M-10,10H10M-10,26H10M-10,42H10" stroke="#FFC145" stroke-width="5"/>')
    D.part(circ(0, 64, 8), GOLD, GOLDHI, sw=6)
    # blade: broad and swept, the back edge breaking into flame-like feathers
    blade = ("M-8,-14C-10,-90 2,-160 40,-226C34,-190 38,-176 30,-160C40,-150 30,-130 22,-116"
             "C30,-104 20,-84 14,-72C20,-58 12,-36 8,-14Z")
    D.part(blade, "#FFD873", "#FFF6D6", shade="warm", sw=7,
           inner='<path d="M-4,-20C-4,-90 8,-150 34,-210" fill="none" stroke="#FF9F2E" stroke-width="6" opacity="0.8"/>'
                 '<path d="M0,-30C2,-90 12,-140 30,-190" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.9"/>')
    # guard spread like wings
    D.part("M-2,-12C-18,-6 -34,-18 -44,-36C-30,-30 -22,-34 -14,-30C-22,-40 -24,-50 -22,-58C-10,-44 -4,-30 4,-20Z",
           "#F0513C", "#FF8C6E", sw=6)
    D.part("M2,-12C18,-6 36,-16 48,-32C34,-28 26,-30 18,-26C26,-36 30,-46 30,-54C16,-42 8,-30 -2,-20Z",
           "#F0513C", "#FF8C6E", sw=6)
    D.part(rrect(-13, -18, 26, 14, 5), GOLD, GOLDHI, sw=6, inner=f'<circle cx="0" cy="-11" r="4" fill="#AE2A36"/>')
    D.save(W + "phoenix_sabre.svg")

def dawnbreaker():
    D = Doc((-64, -380, 128, 460))
    D.part(rrect(-9, -10, 18, 74, 7), "#2A1F4E", "#5A4896", shade="cool", sw=7,
           inner='<path d="M-12,4L12,12M-12,22L12,30M-12,40L12,48" stroke="#FFC145" stroke-width="5"/>')
    D.part(circ(0, 70, 10), GOLD, GOLDHI, sw=6, inner='<circle cx="0" cy="70" r="4" fill="#F0513C"/>')
    # broad blade with a glowing fuller
    D.part("M-22,-40V-300L0,-372L22,-300V-40Z", "#FFF3DC", "#FFFFFF", shade="warm", sw=8,
           inner='<path d="M0,-60V-330" stroke="#FF9F2E" stroke-width="12"/><path d="M0,-60V-330" stroke="#FFE38F" stroke-width="4"/>'
                 '<path d="M12,-50V-300L0,-350" fill="none" stroke="#FFFFFF" stroke-width="3"/>')
    # sun disc guard with rays
    rays = "".join(f"M{62*math.cos(a):.1f},{-26 + 62*math.sin(a):.1f}L{22*math.cos(a - 0.24):.1f},{-26 + 22*math.sin(a - 0.24):.1f}L{22*math.cos(a + 0.24):.1f},{-26 + 22*math.sin(a + 0.24):.1f}Z"
                   for a in [i * math.pi / 6 for i in range(12)])
    D.part(rays, "#FF9F2E", "#FFD873", sw=6)
    D.part(circ(0, -26, 24), GOLD, GOLDHI, sw=7, inner='<circle cx="0" cy="-26" r="12" fill="#F0513C"/><circle cx="4" cy="-30" r="4" fill="#FF8C6E"/>')
    D.save(W + "dawnbreaker.svg")

def bare_hands():
    D = Doc((-70,-78,140,150))
    skin, skinhi = "#F0B27A", "#FFD8AE"
    paper, paperhi = "#FFF3DC", "#FFFFFF"
    # wrist wrap first, under the hand
    D.part(rrect(-30,18,60,44,10), paper, paperhi, shade="#7A5238", sw=7,
           inner='<path d="M-34,34L34,28M-34,48L34,42" fill="none" stroke="#C9B48E" stroke-width="3"/><path d="M-34,26H34V31H-34Z" fill="#F0513C"/>')
    D.part(rrect(-48,-34,96,66,26), skin, skinhi, sw=8)
    # three fingers, the middle one standing a little higher
    for x, y in ((-44,-50),(-14,-58),(16,-52)):
        D.part(rrect(x,y,30,54,14), skin, skinhi, sw=7,
               inner=f'<path d="M{x+6},{y+14}q9,-5 18,0" fill="none" stroke="#C7804E" stroke-width="2.5"/>')
    # thumb folded across the fingers
    D.part("M-52,2C-54,-12 -40,-18 -28,-14L18,-4C30,-1 32,16 20,20L-30,22C-44,22 -50,14 -52,2Z", skin, skinhi, sw=7,
           inner='<path d="M8,2q6,4 4,12" fill="none" stroke="#C7804E" stroke-width="2.5"/>')
    D.save(W + 'bare_hands.svg')

for f in (bare_hands, nodachi, bo_staff, yari, phoenix_sabre, dawnbreaker): f()

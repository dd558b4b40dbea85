# Menu portraits of the seven spirits: coloured ink, a pale outer line and a halo.
import math
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from parts import *
OUT = ART + 'icons/spirits/'
def ell(cx, cy, rx, ry):
    return f"M{cx-rx},{cy}a{rx},{ry} 0 1 1 {2*rx},0a{rx},{ry} 0 1 1 {-2*rx},0Z"
class Face:
    def __init__(s, name, ink, glow, pale):
        s.D = Doc((0, 0, 256, 256)); s.D.attrs = 'data-pivot="0.5 0.5"'; s.D.ink = ink; s.name = name; s.glow = glow; s.pale = pale; s.sil = []
        D = s.D
        D.defs.append(f'<radialGradient id="halo"><stop offset="0.45" stop-color="{glow}" stop-opacity="0.85"/>'
                      f'<stop offset="0.8" stop-color="{glow}" stop-opacity="0.35"/><stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient>')
        D.raw('<circle cx="128" cy="132" r="126" fill="url(#halo)"/>')
        D.raw(f'<circle cx="128" cy="132" r="98" fill="none" stroke="{pale}" stroke-width="3" opacity="0.7" stroke-dasharray="2 10"/>')
        s.mark = len(D.items)
    def p(s, d, fill, hi, shade="warm", sw=7, inner="", sil=True):
        if sil: s.sil.append(d)
        s.D.part(d, fill, hi, shade=shade, sw=sw, sh=(6, -6), hs=(-3, 3), inner=inner)
    def eye(s, cx, cy, w, h, iris, skin, lid=0.35, side=1, look=5):
        D = s.D; i = D.uid("e")
        sc = ell(cx, cy, w/2, h/2)
        r = h * 0.35
        ix = cx + look
        # lid: the top of the eye is cut by a heavy lid sloping down towards the nose
        ly1 = cy - h/2 + h*lid*(1.6 if side > 0 else 0.6)
        ly2 = cy - h/2 + h*lid*(0.6 if side > 0 else 1.6)
        lid_d = f"M{cx-w},{cy-h}L{cx+w},{cy-h}L{cx+w},{ly2}L{cx-w},{ly1}Z"
        D.raw(f'<clipPath id="{i}"><path d="{sc}"/></clipPath>'
              f'<path d="{sc}" fill="{s.D.ink}" stroke="{s.D.ink}" stroke-width="5"/>'
              f'<path d="{sc}" fill="#FFFFFF"/>'
              f'<g clip-path="url(#{i})"><circle cx="{ix}" cy="{cy+2}" r="{r}" fill="{iris}"/>'
              f'<circle cx="{ix}" cy="{cy+2}" r="{r*0.5}" fill="{s.D.ink}"/>'
              f'<path d="{lid_d}" fill="{skin}"/><path d="M{cx-w},{ly1}L{cx+w},{ly2}" stroke="{s.D.ink}" stroke-width="5"/>'
              f'<circle cx="{ix + r*0.4}" cy="{cy - r*0.2}" r="{r*0.28}" fill="#FFFFFF"/>'
              f'<circle cx="{ix - r*0.35}" cy="{cy + r*0.5}" r="{r*0.14}" fill="#FFFFFF"/></g>')
    def brow(s, x1, y1, x2, y2, col, thick=11):
        # a wedge, thickest at its inner end (x1,y1)
        dx, dy = x2 - x1, y2 - y1; L = math.hypot(dx, dy); nx, ny = -dy / L, dx / L
        d = (f"M{x1 + nx*thick/2:.1f},{y1 + ny*thick/2:.1f}L{x2 + nx*1.5:.1f},{y2 + ny*1.5:.1f}"
             f"L{x2 - nx*1.5:.1f},{y2 - ny*1.5:.1f}L{x1 - nx*thick/2:.1f},{y1 - ny*thick/2:.1f}Z")
        s.D.raw(f'<path d="{d}" fill="{col}" stroke="{s.D.ink}" stroke-width="4"/>')
    def chin_shadow(s, d, col="#A8264E"):
        s.D.raw(f'<path d="{d}" fill="{col}" opacity="0.3"/>')
    def save(s):
        # the pale outer line sits behind every outlined part
        pale = "".join(f'<path d="{d}"/>' for d in s.sil)
        s.D.items.insert(s.mark, f'<g fill="{s.pale}" stroke="{s.pale}" stroke-width="20" opacity="0.9">{pale}</g>')
        s.D.save(OUT + s.name + ".svg")

def goblin():
    f = Face("goblin", "#0E3B2C", "#2FBF8F", "#C9FFE6")
    skin, hi = "#8BD35A", "#C4F29A"
    f.p("M66,132C40,120 18,96 8,80C34,84 62,96 80,112Z", skin, hi, "green")            # far ear
    f.p("M190,112C206,92 234,78 250,76C242,98 216,124 188,138Z", skin, hi, "green")   # near ear
    f.p("M64,140C62,92 94,64 132,64C174,64 198,96 196,140C194,186 166,212 130,212C92,212 66,186 64,140Z", skin, hi, "green")
    f.p("M70,106C82,70 120,52 150,58C134,64 126,74 124,84C112,74 92,80 70,106Z", "#5A4896", "#7C69C0", "cool")  # hood of hair
    f.eye(104, 134, 26, 32, "#FFC145", skin, side=-1)
    f.eye(156, 132, 36, 38, "#FFC145", skin, side=1)
    f.brow(118, 112, 84, 106, "#0E3B2C", 10)
    f.brow(140, 110, 178, 100, "#0E3B2C", 12)
    f.p("M126,146C120,160 118,172 132,176C146,178 150,166 142,150Z", skin, hi, "green", sw=5, sil=False)  # nose
    f.D.raw('<path d="M96,184C118,198 150,198 176,178C168,200 144,206 124,202C110,200 100,194 96,184Z" fill="#AE2A36" stroke="#0E3B2C" stroke-width="5"/>'
            '<path d="M150,190L156,178L162,188Z M112,192L116,182L122,194Z" fill="#FFFFFF" stroke="#0E3B2C" stroke-width="3"/>')
    f.chin_shadow("M96,206C112,216 150,218 168,204C156,214 120,218 96,206Z", "#04626E")
    f.save()

def golem():
    f = Face("golem", "#17234D", "#3FA9F5", "#D2EEFF")
    st, hi = "#A9B2CF", "#E1E6F5"
    f.p("M58,96L78,62L176,56L204,88L206,176L180,212L84,214L54,182Z", st, hi, "cool", sw=8,
        inner='<path d="M92,70L104,92L96,110M168,64L160,84L172,96M70,170L90,162L96,184M190,150L176,162" fill="none" stroke="#17234D" stroke-width="3.5"/>')
    f.p("M70,70C90,48 150,44 186,62C170,60 160,70 150,66C134,58 112,66 100,62C88,60 80,68 70,70Z", "#2FBF8F", "#7BE8B8", "green", sw=6)   # moss
    f.p("M78,118L128,108L186,114L186,132L128,128L78,138Z", "#7D7596", "#C9C3DA", "cool", sw=6, sil=False)   # brow ridge
    for cx, w in ((104, 30), (160, 38)):
        f.D.raw(f'<ellipse cx="{cx}" cy="150" rx="{w/2+8}" ry="16" fill="#8FD6FF" opacity="0.45"/>'
                f'<path d="{ell(cx, 150, w/2, 11)}" fill="#17234D" stroke="#17234D" stroke-width="5"/>'
                f'<path d="{ell(cx, 151, w/2 - 3, 8)}" fill="#8FD6FF"/><path d="{ell(cx + 3, 148, w/4, 4)}" fill="#FFFFFF"/>')
    f.D.raw('<path d="M100,188L118,182L140,186L166,178" fill="none" stroke="#17234D" stroke-width="6"/>'
            '<path d="M118,182L120,192M140,186L141,195" stroke="#17234D" stroke-width="4"/>')
    f.chin_shadow("M84,212L180,210L170,200L94,202Z", "#2B2384")
    f.save()

def harpy():
    f = Face("harpy", "#3A1450", "#F06A8C", "#FFE0EA")
    skin, hi = "#F6DDEB", "#FFF4FA"
    # feather crown behind the face
    for a in (-70, -45, -20, 5, 30, 55):
        r = math.radians(a - 90)
        x, y = 128 + 104*math.cos(r), 132 + 104*math.sin(r)
        f.p(f"M128,132L{128+60*math.cos(r-0.28):.0f},{132+60*math.sin(r-0.28):.0f}Q{x:.0f},{y:.0f} {x:.0f},{y:.0f}Q{128+70*math.cos(r+0.25):.0f},{132+70*math.sin(r+0.25):.0f} 128,132Z",
            "#A85CF0" if a % 50 else "#F06A8C", "#D9A2FF", "cool", sw=6)
    # feathered wings in place of ears
    f.p("M82,150C52,150 26,132 14,104C34,108 46,106 58,112C50,100 46,88 48,76C64,92 76,112 86,126Z", "#F06A8C", "#FFB3C7", "warm", sw=6,
        inner='<path d="M58,112C66,120 74,128 84,134M40,114C56,126 70,136 84,142" fill="none" stroke="#B0345A" stroke-width="3"/>')
    f.p("M176,126C186,110 200,92 218,78C218,92 214,102 206,112C220,106 232,106 246,102C236,130 210,148 176,150Z", "#F06A8C", "#FFB3C7", "warm", sw=6,
        inner='<path d="M206,112C196,120 186,128 176,134M222,114C206,126 192,136 176,142" fill="none" stroke="#B0345A" stroke-width="3"/>')
    f.p("M76,140C74,100 98,80 130,80C164,80 184,102 182,140C180,182 158,208 128,208C100,208 78,182 76,140Z", skin, hi, "warm")
    f.p("M74,128C76,92 104,72 132,74C160,76 186,96 184,126C170,104 150,96 138,108C126,94 98,100 74,128Z", "#A85CF0", "#D9A2FF", "cool", sw=6)
    f.eye(106, 140, 24, 30, "#FFC145", skin, side=-1)
    f.eye(154, 138, 34, 36, "#FFC145", skin, side=1)
    f.brow(118, 120, 88, 116, "#6A31B5", 9)
    f.brow(140, 118, 176, 110, "#6A31B5", 11)
    f.p("M124,156L142,158L130,178Z", "#FFC145", "#FFE38F", "warm", sw=5, sil=False)   # beak-like nose
    f.D.raw('<ellipse cx="96" cy="170" rx="10" ry="6" fill="#F06A8C" opacity="0.45"/><ellipse cx="166" cy="168" rx="12" ry="7" fill="#F06A8C" opacity="0.45"/>'
            '<path d="M110,186C122,196 140,194 154,180C148,194 132,200 118,196Z" fill="#AE2A36" stroke="#3A1450" stroke-width="4"/>')
    f.chin_shadow("M100,200C116,212 142,212 158,200C146,208 112,208 100,200Z")
    f.save()

def jinn():
    f = Face("jinn", "#0D2F5C", "#3FA9F5", "#D2EEFF")
    skin, hi = "#4FD1B5", "#A6F2DF"
    f.p("M66,150C42,140 34,126 30,112C50,114 68,122 80,134Z", skin, hi, "green")
    f.p("M190,134C204,120 222,112 238,110C234,126 222,142 196,152Z", skin, hi, "green")
    f.p("M74,140C72,108 98,88 130,88C164,88 188,108 186,140C184,178 160,198 130,198C100,198 76,178 74,140Z", skin, hi, "green")
    # beard and moustache
    f.p("M84,168C92,216 112,238 132,244C154,236 172,212 180,166C168,182 152,180 132,184C112,182 96,182 84,168Z", "#F6F6FB", "#FFFFFF", "cool", sw=6)
    f.p("M90,172C104,158 124,158 132,168C140,158 162,158 176,170C160,176 146,182 132,176C118,182 104,180 90,172Z", "#F6F6FB", "#FFFFFF", "cool", sw=5)
    # turban and jewel
    f.p("M64,108C60,62 100,34 132,34C168,34 204,64 196,110C180,100 160,96 130,96C100,96 80,100 64,108Z", "#7C4DC9", "#B58CF0", "cool", sw=7,
        inner='<path d="M70,84C110,64 160,66 196,90M80,62C116,48 156,52 184,70" fill="none" stroke="#5A32A0" stroke-width="4"/>')
    f.p("M132,12C140,22 146,34 140,44C136,38 130,36 126,40C122,28 126,18 132,12Z", "#F06A8C", "#FF8CA6", "warm", sw=5)
    f.p("M120,74L132,60L144,74L132,90Z", "#F0513C", "#FF8C6E", "warm", sw=5, sil=False)
    f.D.raw('<path d="M132,60L144,74L132,90L128,86" fill="none" stroke="#FFC145" stroke-width="3"/>')
    f.eye(106, 134, 24, 28, "#FFC145", skin, side=-1)
    f.eye(154, 132, 32, 34, "#FFC145", skin, side=1)
    f.brow(118, 116, 86, 110, "#FFFFFF", 10)
    f.brow(142, 114, 178, 104, "#FFFFFF", 12)
    f.p("M128,144C122,154 124,164 134,164C142,164 144,154 138,144Z", skin, hi, "green", sw=5, sil=False)
    f.D.raw('<path d="M116,190C126,198 142,196 150,188" fill="#AE2A36" stroke="#0D2F5C" stroke-width="4"/>')
    f.save()

def oni():
    f = Face("oni", "#4A0F1E", "#FF9F2E", "#FFE9C4")
    skin, hi = "#F0513C", "#FF8C6E"
    f.p("M84,96C70,76 66,52 74,30C88,46 100,66 104,88Z", "#FFC145", "#FFE38F", "warm", sw=6)      # horns
    f.p("M156,88C164,64 180,46 196,36C198,60 192,82 176,98Z", "#FFC145", "#FFE38F", "warm", sw=6)
    # wild white mane: tufts flaring out behind the head
    pts = []
    for i in range(15):
        a = math.radians(150 + i * 240 / 14)
        r1, r2 = 92, 70
        am = a + math.radians(240 / 28)
        pts.append(f"{128 + r1*math.cos(a):.0f},{150 + r1*math.sin(a):.0f}")
        if i < 14: pts.append(f"{128 + r2*math.cos(am):.0f},{150 + r2*math.sin(am):.0f}")
    f.p("M128,190L" + "L".join(pts) + "Z", "#F6F6FB", "#FFFFFF", "cool", sw=7)
    f.p("M66,140C64,104 94,84 130,84C168,84 196,106 194,140C192,184 164,210 130,210C96,210 68,184 66,140Z", skin, hi, "warm")
    f.p("M66,130C70,98 96,80 128,80C160,80 190,96 194,128C176,108 156,100 134,112C120,98 92,104 66,130Z", "#F6F6FB", "#FFFFFF", "cool", sw=6)  # fringe
    f.eye(102, 142, 26, 30, "#FFC145", skin, side=-1)
    f.eye(156, 140, 36, 38, "#FFC145", skin, side=1)
    f.brow(120, 124, 82, 112, "#1E1433", 12)
    f.brow(138, 122, 182, 108, "#1E1433", 14)
    f.p("M118,152C112,164 116,174 130,174C144,174 148,164 140,152Z", skin, hi, "warm", sw=5, sil=False)
    f.D.raw('<path d="M92,182C112,200 154,204 178,180C172,206 146,214 126,212C106,210 94,198 92,182Z" fill="#6B1A2A" stroke="#4A0F1E" stroke-width="5"/>'
            '<path d="M104,190L110,178L116,192Z M160,192L166,176L172,188Z" fill="#FFFFFF" stroke="#4A0F1E" stroke-width="3"/>')
    f.D.raw('<circle cx="62" cy="162" r="7" fill="#FFC145" stroke="#4A0F1E" stroke-width="4"/>')
    f.chin_shadow("M96,204C112,214 150,216 166,202C152,212 116,214 96,204Z")
    f.save()

def tengu():
    f = Face("tengu", "#3B1020", "#FFC145", "#FFF3DC")
    skin, hi = "#D63A4E", "#F27A88"
    f.p("M70,142C68,104 96,84 130,84C166,84 192,106 190,142C188,184 162,210 130,210C98,210 72,184 70,142Z", skin, hi, "warm")
    # white mane at the sides
    f.p("M66,118C48,140 50,178 72,200C70,176 76,160 84,150C76,140 70,130 66,118Z", "#F6F6FB", "#FFFFFF", "cool", sw=6)
    f.p("M194,118C210,140 210,178 188,200C190,176 184,160 176,150C184,140 190,130 194,118Z", "#F6F6FB", "#FFFFFF", "cool", sw=6)
    # small black cap
    f.p("M102,70L154,62L160,92C142,86 120,88 104,96Z", "#2A1F4E", "#5A4896", "cool", sw=6,
        inner='<path d="M104,78L158,70" stroke="#7C69C0" stroke-width="3"/>')
    f.p("M96,98L164,90L168,100L98,110Z", "#2A1F4E", "#5A4896", "cool", sw=5)
    f.eye(104, 136, 24, 28, "#FFC145", skin, side=-1)
    f.eye(154, 134, 32, 34, "#FFC145", skin, side=1)
    f.brow(120, 118, 84, 106, "#FFFFFF", 12)
    f.brow(140, 116, 182, 102, "#FFFFFF", 14)
    # the long nose reaching towards the enemy
    f.p("M124,140C150,136 198,150 232,170C236,176 232,182 226,180C190,172 152,168 126,168C114,162 114,146 124,140Z", skin, hi, "warm", sw=6)
    f.D.raw('<path d="M110,190C122,198 140,198 152,190" fill="none" stroke="#3B1020" stroke-width="5"/>')
    f.p("M92,186C100,214 118,230 130,232C142,230 160,214 166,186C156,202 144,206 130,206C116,206 102,202 92,186Z", "#F6F6FB", "#FFFFFF", "cool", sw=5)
    f.save()

def troll():
    f = Face("troll", "#1B2A3A", "#7BE8B8", "#E0FFF2")
    skin, hi = "#7FA0B8", "#B8D2E2"
    f.p("M54,132C34,126 24,112 20,98C40,98 56,106 66,118Z", skin, hi, "cool")
    f.p("M194,118C206,104 222,96 238,96C234,112 222,126 202,132Z", skin, hi, "cool")
    f.p("M62,120C62,88 90,68 128,68C168,68 196,90 196,122C196,150 208,176 196,198C182,220 76,220 62,198C50,176 62,150 62,120Z", skin, hi, "cool")
    f.p("M70,96C74,60 112,44 140,50C170,56 196,76 192,104C178,86 160,90 150,80C138,92 118,82 104,92C92,86 80,90 70,96Z", "#4C8A4A", "#8CCB6A", "green", sw=6)  # mossy hair
    f.eye(108, 124, 20, 22, "#F0513C", skin, side=-1, look=3)
    f.eye(150, 122, 26, 26, "#F0513C", skin, side=1, look=3)
    f.brow(120, 108, 90, 104, "#1B2A3A", 12)
    f.brow(138, 106, 170, 98, "#1B2A3A", 14)
    f.p("M114,130C104,150 108,166 130,166C152,166 156,150 144,130Z", skin, hi, "cool", sw=6, sil=False)  # big nose
    f.p("M80,178C100,196 158,196 182,174C180,200 160,210 130,210C100,210 82,200 80,178Z", "#5E7E96", "#8FB0C4", "cool", sw=6, sil=False)  # jaw
    f.p("M96,186L90,160L106,180Z", "#FFF3DC", "#FFFFFF", "#7A5238", sw=4, sil=False)   # tusks
    f.p("M162,182L172,156L174,182Z", "#FFF3DC", "#FFFFFF", "#7A5238", sw=4, sil=False)
    f.save()

for fn in (goblin, golem, harpy, jinn, oni, tengu, troll): fn()

# House banner parts: outlines with their masks, and two-tone background tiles.
import math
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from parts import *
A = ART + 'items/banner/'
# banner outlines on a 256x384 canvas; the rod sits at the top, the cloth hangs below it
SHAPES = {
 "swallowtail": "M40,40H216V340L128,290L40,340Z",
 "pointed": "M40,40H216V290L128,350L40,290Z",
 "rounded": "M40,40H216V270C216,320 176,350 128,350C80,350 40,320 40,270Z",
 "triple": "M40,40H216V340L186,310L157,340L128,310L99,340L70,310L40,340Z",
 "straight": "M40,40H216V340H40Z",
}
def shape(name, d):
    # frame: ink outline, gold trim, rod and finials; the cloth is left clear for the pattern
    D = Doc((0, 0, 256, 384)); D.attrs = 'data-pivot="0.5 0.5" data-scale="2"'
    D.raw(f'<path d="{d}" fill="none" stroke="#1E1433" stroke-width="16"/>')
    D.raw(f'<path d="{d}" fill="none" stroke="#FFC145" stroke-width="7"/>')
    D.raw(f'<path d="{d}" fill="none" stroke="#FFE38F" stroke-width="2" transform="translate(-1 1)"/>')
    D.raw(f'<clipPath id="c"><path d="{d}"/></clipPath><g clip-path="url(#c)">'
          f'<path d="M30,40H226V62H30Z" fill="#1E1433" opacity="0.3"/></g>')
    D.part("M26,24H230Q238,24 238,32V36Q238,44 230,44H26Q18,44 18,36V32Q18,24 26,24Z", "#B8713F", "#E0A36E", sw=7)
    D.part(circ(16, 34, 13), "#FFC145", "#FFE38F", sw=6)
    D.part(circ(240, 34, 13), "#FFC145", "#FFE38F", sw=6)
    D.save(A + f"shapes/{name}.svg")
    M = Doc((0, 0, 256, 384)); M.attrs = 'data-pivot="0.5 0.5" data-scale="2"'
    M.raw(f'<path d="{d}" fill="#FFFFFF"/>')
    M.save(A + f"shapes/{name}_mask.svg")
# patterns: 128x128 tiles; white takes the primary colour, black the secondary
P = {
 "plain": '<rect width="128" height="128" fill="#FFFFFF"/>',
 "stripes": '<rect width="128" height="128" fill="#FFFFFF"/><path d="M0,0H32V128H0Z M64,0H96V128H64Z" fill="#000000"/>',
 "diagonal": '<rect width="128" height="128" fill="#FFFFFF"/><path d="M0,0H32L128,96V128H96L0,32Z M96,0H128V32Z M0,96L32,128H0Z" fill="#000000"/>',
 "checker": '<rect width="128" height="128" fill="#FFFFFF"/><path d="M0,0H64V64H0Z M64,64H128V128H64Z" fill="#000000"/>',
 "dots": '<rect width="128" height="128" fill="#FFFFFF"/><g fill="#000000"><circle cx="32" cy="32" r="14"/><circle cx="96" cy="96" r="14"/></g>',
 "chevron": '<rect width="128" height="128" fill="#FFFFFF"/><path d="M0,0L64,40L128,0V32L64,72L0,32Z M0,64L64,104L128,64V96L64,136L0,96Z" fill="#000000"/>',
 "diamonds": '<rect width="128" height="128" fill="#000000"/><path d="M64,0L128,64L64,128L0,64Z" fill="#FFFFFF"/>',
 "waves": '<rect width="128" height="128" fill="#000000"/>' + "".join(
     f'<g transform="translate({x} {y})"><circle r="64" fill="#FFFFFF"/><circle r="50" fill="#000000"/><circle r="36" fill="#FFFFFF"/><circle r="22" fill="#000000"/><circle r="8" fill="#FFFFFF"/></g>'
     for k in range(-2, 7) for x in (-128 + 64 * (k % 2), 64 * (k % 2), 128 + 64 * (k % 2)) for y in (32 * k,)),
}
for n, d in SHAPES.items(): shape(n, d)
import os
os.makedirs(A + "patterns", exist_ok=True)
for n, body in P.items():
    open(A + f"patterns/{n}.svg", "w").write(f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n{body}\n</svg>\n')

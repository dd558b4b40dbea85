# Writes content/art/icons.txt, crediting the glyph each drawn icon is built over.
import sys, os, glob, re
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import skills, glyphs, attires
try:
    import rewards
except ImportError:
    rewards = None
rows = []
for k, (g, c) in skills.SK.items(): rows.append((f"icons/skills/{k}", g))
for k, (g, c) in glyphs.STATS.items(): rows.append((f"icons/stats/{k.lower()}", g))
for k, (g, c) in glyphs.WSTATS.items(): rows.append((f"icons/stats/{k}", g))
for k, (g, c) in glyphs.CLASSES.items(): rows.append((f"icons/classes/{k.lower()}", g))
for k, (g, c) in glyphs.FAMILIES.items(): rows.append((f"icons/families/{k.lower()}", g))
for k, g in attires.GLYPHS.items(): rows.append((k, g))
if rewards:
    for k, g in rewards.GLYPHS.items(): rows.append((k, g))
from parts import ART
with open(ART + 'icons.txt', 'w') as f:
    f.write("# Sprites drawn over a glyph of the game-icons set (CC BY 3.0, see the package's\n")
    f.write("# metadata for each glyph's author). One line each: sprite name, glyph name.\n")
    for s, g in rows: f.write(f"{s} {g}\n")

# Rewrites the credit lines of content/art/icons.txt: the glyph each drawn icon is built over.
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
# The styled icon list at the top of the file belongs to the interface; only the credit lines of the
# drawn sprites below it are rewritten.
MARK = "# Hand-drawn sprites and the glyph each is built over."
path = ART + "icons.txt"
old = open(path).read().split("\n") if os.path.exists(path) else []
keep = [l for l in old if l != MARK and not (l and not l.startswith("#") and "/" in l.split()[0])]
while keep and keep[-1] == "": keep.pop()
with open(path, "w") as f:
    if keep: f.write("\n".join(keep) + "\n\n")
    f.write(MARK + "\n")
    for s_, g in rows: f.write(f"{s_} {g}\n")

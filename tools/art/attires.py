# Wardrobe icons, one per attire id, on a disc of the attire's rarity.
import math
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from glyph_icons import *
A = ART + 'icons/attires/'
# attire id: glyph; the disc takes the attire's rarity colour
ATTIRES = {
 "bull_plate": "chest-armor", "bull_matador": "cape", "gorilla_monk": "prayer-beads", "gorilla_samurai": "samurai-helmet",
 "crocodile_pirate": "pirate-hat", "crocodile_scale": "scale-mail", "human_ronin": "skimmer-hat", "human_noble": "visored-helm",
 "robot_chrome": "robot-helmet", "robot_rust": "cog", "albatross_sage": "scroll-quill", "albatross_captain": "captain-hat-profile",
 "gecko_ninja": "ninja-mask", "gecko_jungle": "palm-tree", "redpanda_monk": "robe", "redpanda_festival": "asian-lantern",
 "nimix_astral": "galaxy", "nimix_shadow": "hood",
}
EPIC = {"bull_matador", "gorilla_samurai", "crocodile_scale", "human_noble", "robot_rust", "albatross_captain",
        "gecko_jungle", "redpanda_festival", "nimix_shadow"}
GLYPHS = {"icons/attires/" + k: g for k, g in ATTIRES.items()}
if __name__ == "__main__":
    for k, g in ATTIRES.items():
        disc_icon(A + k + ".svg", g, "epic" if k in EPIC else "jade")

# Wardrobe icons, one per attire id, on a disc of the attire's rarity.
import math
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from glyph_icons import *
A = ART + 'icons/attires/'
# attire id: glyph of its look, guards or straw hat; the disc takes the attire's rarity colour
ATTIRES = {
 "bull_plate": "pauldrons", "bull_matador": "sombrero", "gorilla_monk": "pilgrim-hat",
 "gorilla_samurai": "leather-armor", "crocodile_pirate": "outback-hat", "crocodile_scale": "scale-mail",
 "human_ronin": "skimmer-hat", "human_noble": "chest-armor", "robot_chrome": "mailed-fist", "robot_rust": "flower-hat",
 "albatross_sage": "pointy-hat", "albatross_captain": "shoulder-armor", "gecko_ninja": "bracers",
 "gecko_jungle": "cork-hat", "redpanda_monk": "bracer", "redpanda_festival": "party-hat",
 "nimix_astral": "breastplate", "nimix_shadow": "fedora",
}
EPIC = {"bull_matador", "gorilla_samurai", "crocodile_scale", "human_noble", "robot_rust", "albatross_captain",
        "gecko_jungle", "redpanda_festival", "nimix_shadow"}
GLYPHS = {"icons/attires/" + k: g for k, g in ATTIRES.items()}
if __name__ == "__main__":
    for k, g in ATTIRES.items():
        disc_icon(A + k + ".svg", g, "epic" if k in EPIC else "jade")

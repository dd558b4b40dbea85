# The 47 skill icons; the disc colour tells what kind of skill it is.
import math
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from glyph_icons import *
ROOT = ART + 'icons/skills/'
SK = {
 # weapon skills
 "IronFist": ("fist", "gold"), "GoodMaterials": ("anvil", "gold"), "HeavyLoad": ("weight-lifting-up", "gold"),
 "Sharpening": ("sword-smithing", "gold"), "StrongArms": ("biceps", "gold"), "SecurePosition": ("footprint", "gold"),
 "DeftHands": ("juggler", "gold"), "Contundence": ("flail", "gold"), "Incisive": ("knife-thrust", "gold"),
 "WeaponCoating": ("dripping-sword", "gold"),
 # stat and spirit skills
 "AstralPower": ("star-swirl", "epic"), "Meditation": ("meditation", "epic"), "Pumping": ("heart-beats", "epic"),
 "Compensation": ("scales", "epic"), "TurbulenceArea": ("tornado", "epic"),
 # attacker and defender
 "Beverage": ("beer-stein", "leg"), "NewToy": ("sword-in-stone", "leg"), "Swordsman": ("crossed-swords", "leg"),
 # defence
 "Ironclad": ("breastplate", "sky"), "PerfectGuard": ("checked-shield", "sky"), "FirmBlock": ("vibrating-shield", "sky"),
 "ActionReaction": ("boomerang", "sky"), "Instinct": ("beast-eye", "sky"), "Sturdiness": ("stone-block", "sky"),
 # stat boosts
 "Analysis": ("magnifying-glass", "jade"), "ThickSkin": ("animal-hide", "jade"), "LightFeet": ("winged-leg", "jade"),
 "InnerStrength": ("aura", "jade"), "Gift": ("present", "jade"), "ExtraGrip": ("grab", "jade"),
 "Berserker": ("angry-eyes", "jade"), "Hardening": ("diamond-hard", "jade"), "EnergyDrink": ("bottled-bolt", "jade"),
 # disarming, theft, recycling
 "Plea": ("prayer", "util"), "Confusion": ("ink-swirl", "util"), "Theft": ("snatch", "util"),
 "Recycling": ("recycle", "util"),
 # strikes
 "PerfectLunge": ("fencer", "verm"), "TreacherousBlow": ("backstab", "verm"), "BrutalOnslaught": ("punch-blast", "verm"),
 "Limit": ("mighty-force", "verm"), "Shattering": ("shattered-sword", "verm"), "KeenEye": ("eye-target", "verm"),
 # timed and last resort
 "ParalyzingShadow": ("shadow-grasp", "rose"), "ExposedSpell": ("cracked-shield", "rose"), "SlowSpell": ("snail", "rose"),
 "DesperateSummon": ("magic-portal", "rose"),
}
assert len(SK) == 47, len(SK)
if __name__ == "__main__":
    for k, (g, c) in SK.items():
        disc_icon(ROOT + k + ".svg", g, c)

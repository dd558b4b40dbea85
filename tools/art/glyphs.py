# Stat, class and weapon family icons.
import math
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from glyph_icons import *
A = ART + 'icons/'
STATS = {  # fighter stats, by the order of the stat numbers
 "HP": ("heart-plus", "jade"), "STR": ("muscle-up", "verm"), "TOU": ("stone-wall", "steel"),
 "AGI": ("acrobatic", "jade"), "ACC": ("bullseye", "verm"), "SPE": ("sprint", "sky"),
 "MHT": ("high-punch", "leg"), "COU": ("sword-clash", "gold"), "ANT": ("semi-closed-eye", "epic"),
 "GRP": ("hand-grip", "wood"), "POW": ("fire-ray", "leg"), "IND": ("shouting", "verm"),
 "MIT": ("shield-echoes", "sky"), "INI": ("stopwatch", "gold"),
}
WSTATS = {
 "weapon_damage": ("broadsword", "verm"), "weapon_durability": ("anvil-impact", "steel"),
 "weapon_critpercentage": ("explosion-rays", "leg"), "weapon_disarmament": ("sword-break", "epic"),
 "weapon_weight": ("weight", "wood"), "weapon_handling": ("open-palm", "jade"),
 "weapon_block": ("shield", "sky"), "weapon_mastery": ("star-medal", "gold"),
 "spirit_damage": ("flaming-claw", "verm"), "spirit_initiative": ("hourglass", "sky"),
 "spirit_attacks": ("claw-slashes", "epic"),
}
CLASSES = {"Bulwark": ("brutal-helm", "verm"), "Raider": ("sword-brandish", "leg"),
           "Strategist": ("spell-book", "sky"), "Sprinter": ("run", "jade"), "All": ("rally-the-troops", "util")}
FAMILIES = {"Knife": ("bowie-knife", "steel"), "Special": ("nunchaku", "wood"), "Sword": ("relic-blade", "steel"),
            "Blunt": ("spiked-mace", "wood"), "Polearm": ("trident", "gold"), "Axe": ("battle-axe", "steel"),
            "Greatsword": ("piercing-sword", "steel"), "Sabre": ("crossed-sabres", "steel")}
if __name__ == "__main__":
    for k, (g, c) in STATS.items(): plain_icon(A + "stats/" + k.lower() + ".svg", g, c)
    for k, (g, c) in WSTATS.items(): plain_icon(A + "stats/" + k + ".svg", g, c)
    for k, (g, c) in CLASSES.items(): disc_icon(A + "classes/" + k.lower() + ".svg", g, c)
    for k, (g, c) in FAMILIES.items(): plain_icon(A + "families/" + k.lower() + ".svg", g, c)

# Reward type icons, banner symbols and the emblems laid on the chest.
import math
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from glyph_icons import *
A = ART
REWARDS = {  # RewardType name: glyph, colour
 "XP": ("stars-stack", "sky"), 
 "Weapon": ("sword-array", "verm"), "Spirit": ("djinn", "epic"),
 "SkillClass": ("book-cover", "jade"), "SkillGral": ("scroll-unfurled", "jade"),
 "BannerShield": ("vertical-banner", "verm"), "BannerForm": ("knight-banner", "verm"),
 "BannerPattern": ("checkered-flag", "verm"), "AttireBasic": ("kimono", "sky"), "AttirePremium": ("kimono", "leg"),
 "PoseBasic": ("body-balance", "sky"), "PosePremium": ("body-balance", "leg"),
 "WSkinBasic": ("rune-sword", "sky"), "WSkinPremium": ("rune-sword", "leg"), "Lootbox": ("chest", "gold"),
 "NewSlot": ("team-upgrade", "jade"), "Duplicador": ("two-shadows", "epic"),
 "Reputation": ("laurels-trophy", "gold"), "AttributePoints": ("upgrade", "jade"), 
 "RepeatedMetals": ("metal-bar", "util"),
 "RepeatedPrisms": ("crystal-cluster", "util"), "RepeatedCoins": ("two-coins", "util"),
}
SYMBOLS = ["lotus", "dragon-head", "wolf-head", "crown", "oak-leaf", "sun", "tiger-head", "eagle-emblem",
           "flame", "crossed-axes", "wave-crest", "bull-horns"]
KINDS = {"anvil": "blacksmith", "fragment": "crystal-shine", "ability1": "book-cover", "ability2": "book-aura",
         "combat_reward": "battle-gear", "general_reward": "knapsack", "skin": "kimono",
         "pickaxe": "mining", "default": "sparkles"}
GLYPHS = {}
if __name__ == "__main__":
    for k, (g, c) in REWARDS.items():
        disc_icon(A + "icons/rewards/" + k.lower() + ".svg", g, c); GLYPHS["icons/rewards/" + k.lower()] = g
    for i, g in enumerate(SYMBOLS):
        plain_icon(A + f"items/banner/symbols/{g.replace('-', '_')}.svg", g, "leg", size=256, glyph_scale=0.8)
    for k, g in KINDS.items():
        plain_icon(A + f"items/chest/kinds/{k}.svg", g, "paper", size=128, glyph_scale=0.8)
else:
    for k, (g, c) in REWARDS.items(): GLYPHS["icons/rewards/" + k.lower()] = g
    for g in SYMBOLS: GLYPHS["items/banner/symbols/" + g.replace('-', '_')] = g
    for k, g in KINDS.items(): GLYPHS["items/chest/kinds/" + k] = g

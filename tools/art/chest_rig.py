# The reward chest as skeleton parts and its skeleton: a wooden chest whose lid lifts and bursts
# open, a light behind it that the opening panel tints by rarity, and the kind emblem on its lock.
# Every part is drawn in the same 256-unit box as the whole chest drawings (pivot at the box centre),
# so the parts stack where the drawings have them; the skeleton moves them about their joints.
import json
import math
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chest as C
from parts import Doc, ART

A = ART + "items/chest/rig/"
HI, BASE, SH = C.RAR["common"]
KINDS = {"Icon_Anvil": "anvil", "Icon_Fragment": "fragment", "Icon_Ability1": "ability1", "Icon_Ability2": "ability2",
         "Icon_CombatReward": "combat_reward", "Icon_GeneralReward": "general_reward", "Icon_Skin": "skin",
         "Icon_Pickaxe": "pickaxe", "Icon_Default": "default"}


def doc():
    D = Doc((0, 0, 256, 256))
    D.zoom = 2
    D.attrs = 'data-pivot="0.5 0.5"'
    return D


def parts():
    C.WOOD, C.WOODHI, C.GRAIN = C.WOODS["common"]
    D = doc()
    D.raw('<ellipse cx="128" cy="232" rx="100" ry="14" fill="#1E1433" opacity="0.35"/>')
    D.save(A + "shadow.svg")
    # the light is white so that the panel's tier colours tint it
    D = doc()
    C.rays(D, 128, 124, "#FFFFFF", n=14, r=126, op=0.9)
    D.defs.append('<radialGradient id="glow"><stop offset="0" stop-color="#FFFFFF"/><stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.6"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>')
    D.raw('<ellipse cx="128" cy="124" rx="110" ry="56" fill="url(#glow)"/>')
    D.save(A + "glow.svg")
    D = doc()
    D.part("M44,124L56,46Q128,28 200,46L212,124Z", C.GRAIN, C.WOOD, sw=8,
           inner=f'<path d="M64,50L66,124M190,50L190,124" stroke="{SH}" stroke-width="14"/>')
    D.part("M48,136Q128,112 208,136L206,146H50Z", "#2A1F4E", None, shade=None, sw=7)
    D.save(A + "lid-open.svg")
    D = doc()
    C.body(D, HI, BASE, SH, 1)
    D.save(A + "body.svg")
    D = doc()
    C.lid_closed(D, HI, BASE, SH)
    D.save(A + "lid.svg")
    D = doc()
    C.lock(D, HI, BASE, SH)
    D.save(A + "lock.svg")
    D = doc()
    for x, y, s in ((60, 40, 9), (200, 30, 12), (128, 18, 8), (226, 96, 7), (30, 100, 6)):
        C.sparkle(D, x, y, s, "#FFFFFF")
    D.save(A + "sparkles.svg")


def att(sprite, x=0.0, y=0.0, scale=1.0):
    return {"sprite": sprite, "x": x, "y": y, "rotation": 0.0, "scaleX": scale, "scaleY": scale}


def bones():
    # canvas pixels, y down; the chest's centre stands 208 above the ground, its lid hinge 16 below that
    return [{"name": "root", "x": 0.0, "y": 0.0, "rotation": 0.0, "length": 0.0},
            {"name": "glow", "parent": "root", "x": 0.0, "y": -216.0, "rotation": 0.0, "length": 0.0},
            {"name": "body", "parent": "root", "x": 0.0, "y": 0.0, "rotation": 0.0, "length": 0.0},
            {"name": "lid", "parent": "body", "x": 0.0, "y": -192.0, "rotation": 0.0, "length": 0.0},
            {"name": "emblem", "parent": "body", "x": 0.0, "y": -148.0, "rotation": 0.0, "length": 0.0},
            {"name": "sparkles", "parent": "root", "x": 0.0, "y": -300.0, "rotation": 0.0, "length": 0.0}]


def slots():
    return [{"name": "shadow", "bone": "root", "attachment": "shadow"},
            {"name": "glow", "bone": "glow", "attachment": "glow", "color": "#FFFFFF00"},
            {"name": "lid-open", "bone": "lid", "attachment": None},
            {"name": "body", "bone": "body", "attachment": "body"},
            {"name": "lid", "bone": "lid", "attachment": "lid"},
            {"name": "lock", "bone": "body", "attachment": "lock"},
            {"name": "emblem", "bone": "emblem", "attachment": "emblem"},
            {"name": "sparkles", "bone": "sparkles", "attachment": "sparkles", "color": "#FFFFFF00"}]


def key(t, curve=None, **v):
    k = {"time": t}
    k.update(v)
    if curve:
        k["curve"] = curve
    return k


def animations():
    A = {}
    A["Chest_Appear"] = {"duration": 0.9, "bones": {
        "root": {"translate": [key(0, "InQuad", x=0, y=-420), key(0.32, "OutQuad", x=0, y=0), key(0.46, "InQuad", x=0, y=-40),
                               key(0.6, None, x=0, y=0)],
                 "scale": [key(0, "OutBack", x=0.6, y=0.6), key(0.3, None, x=1, y=1)]},
        "body": {"scale": [key(0.3, "OutQuad", x=1, y=1), key(0.34, "InOutSine", x=1.14, y=0.84), key(0.46, "InOutSine", x=0.95, y=1.06),
                           key(0.6, "OutQuad", x=1.08, y=0.92), key(0.9, None, x=1, y=1)]}},
        "events": [{"time": 0.32, "name": "Land"}]}
    A["Idle"] = {"duration": 1.8, "bones": {
        "body": {"scale": [key(0, "InOutSine", x=1, y=1), key(0.9, "InOutSine", x=0.99, y=1.025), key(1.8, None, x=1, y=1)]},
        "lid": {"rotate": [key(0, "InOutSine", angle=0), key(0.9, "InOutSine", angle=-2), key(1.8, None, angle=0)],
                "translate": [key(0, "InOutSine", x=0, y=0), key(0.9, "InOutSine", x=0, y=-5), key(1.8, None, x=0, y=0)]},
        "emblem": {"scale": [key(0, "InOutSine", x=1, y=1), key(0.9, "InOutSine", x=1.06, y=1.06), key(1.8, None, x=1, y=1)]}}}
    rattle = [key(0, "InOutSine", angle=0)] + [key(round(0.1 + i * 0.07, 3), "InOutSine", angle=(5 if i % 2 else -5) * (1 + i / 6))
                                                 for i in range(7)] + [key(0.62, "OutBack", angle=0), key(1.2, None, angle=0)]
    A["Upgrade"] = {"duration": 1.2, "bones": {
        "root": {"rotate": rattle},
        "body": {"scale": [key(0, "InOutSine", x=1, y=1), key(0.1, "InOutSine", x=1.08, y=0.9), key(0.6, "OutBack", x=1.08, y=0.9),
                           key(0.72, "OutQuad", x=0.92, y=1.12), key(1.0, None, x=1, y=1)]},
        "lid": {"translate": [key(0, None, x=0, y=0), key(0.62, "OutQuad", x=0, y=0), key(0.74, "InOutSine", x=0, y=-46),
                              key(1.0, None, x=0, y=0)],
                "rotate": [key(0.62, "OutQuad", angle=0), key(0.74, "InOutSine", angle=-8), key(1.0, None, angle=0)]},
        "glow": {"scale": [key(0.62, "OutBack", x=0.4, y=0.4), key(0.8, "InOutSine", x=1.2, y=1.2), key(1.2, None, x=1, y=1)],
                 "rotate": [key(0.62, None, angle=0), key(1.2, None, angle=20)]}},
        "slots": {"glow": {"color": [{"time": 0.6, "color": "#FFFFFF00"}, {"time": 0.74, "color": "#FFFFFFFF"},
                                     {"time": 1.2, "color": "#FFFFFF88"}]}},
        "events": [{"time": 0.62, "name": "ChangeLights"}, {"time": 1.0, "name": "Upgrade"}]}
    A["Open_Chest"] = {"duration": 1.6, "bones": {
        "root": {"translate": [key(0, "InOutSine", x=0, y=0), key(0.3, "OutQuad", x=0, y=0), key(0.42, "InQuad", x=0, y=-60),
                               key(0.54, None, x=0, y=0)]},
        "body": {"scale": [key(0, "InOutSine", x=1, y=1), key(0.3, "OutQuad", x=1.16, y=0.82), key(0.42, "InQuad", x=0.92, y=1.1),
                           key(0.54, "OutBack", x=1.1, y=0.9), key(0.8, None, x=1, y=1)]},
        "lid": {"translate": [key(0.5, "OutQuad", x=0, y=0), key(0.62, "OutBack", x=0, y=-70), key(0.9, None, x=0, y=-36)],
                "rotate": [key(0.5, "OutQuad", angle=0), key(0.62, None, angle=-10), key(0.9, None, angle=0)]},
        "glow": {"scale": [key(0.5, "OutBack", x=0.2, y=0.2), key(0.8, "InOutSine", x=1.5, y=1.5), key(1.6, None, x=1.3, y=1.3)],
                 "rotate": [key(0.5, None, angle=0), key(1.6, None, angle=40)]},
        "sparkles": {"scale": [key(0.56, "OutBack", x=0.3, y=0.3), key(0.9, None, x=1.1, y=1.1)],
                     "translate": [key(0.56, "OutQuad", x=0, y=60), key(1.2, None, x=0, y=-20)]},
        "emblem": {"scale": [key(0.5, "InBack", x=1, y=1), key(0.62, None, x=0, y=0)]}},
        "slots": {"lid": {"attachment": [{"time": 0.56, "name": None}]},
                  "lid-open": {"attachment": [{"time": 0.56, "name": "lid-open"}]},
                  "lock": {"attachment": [{"time": 0.56, "name": None}]},
                  "glow": {"color": [{"time": 0.5, "color": "#FFFFFF00"}, {"time": 0.62, "color": "#FFFFFFFF"}]},
                  "sparkles": {"color": [{"time": 0.56, "color": "#FFFFFF00"}, {"time": 0.7, "color": "#FFFFFFFF"},
                                         {"time": 1.6, "color": "#FFFFFF66"}]}},
        "events": [{"time": 0.3, "name": "ShowBox"}, {"time": 0.56, "name": "Explosion"}, {"time": 0.6, "name": "ChangeBG"},
                   {"time": 1.1, "name": "AppearReward"}]}
    A["Track01-Shake"] = {"duration": 0.32, "bones": {"body": {"rotate": [
        key(0, "InOutSine", angle=0), key(0.06, "InOutSine", angle=-4), key(0.13, "InOutSine", angle=4),
        key(0.2, "InOutSine", angle=-2.5), key(0.26, "InOutSine", angle=1.5), key(0.32, None, angle=0)]}}}
    return A


def skeleton():
    base = {"shadow": {"shadow": att("items/chest/rig/shadow", 0, -208)},
            "glow": {"glow": att("items/chest/rig/glow", 0, 8)},
            "lid-open": {"lid-open": att("items/chest/rig/lid-open", 0, -16)},
            "body": {"body": att("items/chest/rig/body", 0, -208)},
            "lid": {"lid": att("items/chest/rig/lid", 0, -16)},
            "lock": {"lock": att("items/chest/rig/lock", 0, -208)},
            "sparkles": {"sparkles": att("items/chest/rig/sparkles", 0, 92)}}
    skins = {"Box": base}
    for skin, kind in KINDS.items():
        skins[skin] = {"emblem": {"emblem": att("items/chest/kinds/" + kind, 0, 0, 0.6)}}
    events = {"Land": {"string": ""}, "ChangeLights": {"string": ""}, "Upgrade": {"string": ""},
              "ShowBox": {"string": ""}, "Explosion": {"string": ""}, "ChangeBG": {"string": ""},
              "AppearReward": {"string": ""}}
    data = {"chest": "lootbox", "bones": bones(), "slots": slots(), "skins": skins, "events": events,
            "animations": animations()}
    path = os.path.join(os.path.dirname(ART.rstrip("/")), "skeletons", "chest.json")
    with open(os.path.normpath(path), "w") as f:
        f.write(json.dumps(data, indent=1) + "\n")


if __name__ == "__main__":
    parts()
    skeleton()

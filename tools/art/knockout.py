# The knock-out that ends a lost fight, solved per species: the fighter reels from the last blow, its
# knees give, and it falls flat on its back with its legs up, its hip coming down to rest on the floor
# by its own height and girth; then it lies there, dazed, for as long as the end screen wants. The
# shared set's defeat keeps only its face and the arms' flail; the species' own file gets the fall.
# Read by species_moves.py.
from animations import K, animation


def knockout(skeleton):
    bones = {b["name"]: b for b in skeleton["bones"]}
    height = -bones["hip"]["y"]
    torso = bones["torso"]["length"]
    lie = 0.5 * torso + 10  # the hip joint over the floor when lying: half the body's girth
    down = height - lie
    back = -0.4 * torso  # it falls away from the enemy
    reel = dict(torso=-16, head=-18, uaf=("to", 40), uab=("to", 30), tf=-6, sf=10, tb=-6, sb=10)
    buckle = dict(torso=-6, head=-10, uaf=("to", 70), faf=("to", -40), uab=("to", 60), fab=("to", -40),
                  tf=-30, sf=60, tb=-20, sb=50, hip=-14, **{"hip@": (back * 0.3, height * 0.18)})
    flat = dict(hip=-80, torso=-4, head=22, uaf=("to", 150), faf=("to", -30), uab=("to", 120), fab=("to", -20),
                tf=-22, sf=48, tb=-34, sb=60, ff=20, fb=24, tail=40)
    bounce = dict(flat, hip=-76, head=10, **{"hip@": (back, down - 14)})
    entry = animation([K(0, "OutQuad"), K(0.14, "InOutSine", **reel), K(0.42, "InQuad", **buckle),
                       K(0.7, "OutQuad", **dict(flat, **{"hip@": (back, down)})),
                       K(0.84, "InQuad", **bounce), K(1.0, "OutQuad", **dict(flat, **{"hip@": (back, down)})),
                       K(1.1, None, **dict(flat, **{"hip@": (back, down)}))], 1.1, faces=[(0, "hurt")])
    still = dict(flat, **{"hip@": (back, down)})
    breathe = dict(still, head=26, **{"torso~": (1.0, 1.03)}, ff=14)
    pose = animation([K(0, "InOutSine", **still), K(1.3, "InOutSine", **breathe), K(2.6, None, **still)], 2.6,
                     faces=[(0, "hurt")])
    return entry, pose


def own(skeleton, animation_json):
    """Keeps only what the figure has: the set may key bones and slots a species lacks."""
    bones = {b["name"] for b in skeleton["bones"]}
    slots = {s["name"] for s in skeleton["slots"]}
    out = dict(animation_json)
    out["bones"] = {k: v for k, v in animation_json["bones"].items() if k in bones}
    if "slots" in animation_json:
        out["slots"] = {k: v for k, v in animation_json["slots"].items() if k in slots}
    return out

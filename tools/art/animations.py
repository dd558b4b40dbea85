# Writes the shared animation sets: every fighter species, the mentor and every spirit plays one set,
# merged into its own skeleton when the skeleton is read. Poses are written here as key poses; the
# files under content/skeletons/animations/ are what the game reads.
#
# Angles follow the skeleton files: degrees, clockwise on screen, 0 pointing down. A hanging limb
# turns forward (towards the enemy, +x) with negative angles; the torso leans forward with positive
# ones. A pose value is a turn from the species' rest pose, or ("to", a) for the bone's own rotation
# relative to its parent, so that an arm can be straight or raised on every species alike. An arm's
# ("to", a) is measured from straight down on screen: the pose's lean of the torso (and the torso's
# usual rest lean) is taken off, so that -90 points an arm level at the enemy however the body leans.
TORSO_REST = 8
ARMS = ("uaf", "uab")
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "skeletons", "animations")

BONES = {"torso": "torso", "head": "head", "tail": "tail", "uaf": "upper-arm-front", "faf": "forearm-front",
         "hf": "hand-front", "uab": "upper-arm-back", "fab": "forearm-back", "hb": "hand-back",
         "tf": "thigh-front", "sf": "shin-front", "ff": "foot-front", "tb": "thigh-back", "sb": "shin-back",
         "fb": "foot-back", "weapon": "weapon", "arm-f": "arm-front", "arm-b": "arm-back", "hip": "hip"}
MOVES = {"root@": "root", "hip@": "hip", "torso@": "torso", "head@": "head", "arm-f@": "arm-front"}
SCALES = {"torso~": "torso", "root~": "root", "head~": "head", "hip~": "hip"}


def K(t, curve=None, **pose):
    """A key pose at time t; bone names as in BONES, 'x@' translate (x, y), 'x~' scale (x, y)."""
    return (t, curve, pose)


def keys(poses, name, kind):
    """The timeline of one bone value across the key poses; a pose that leaves the value out holds
    the rest (0 turn, no move, scale 1)."""
    out = []
    for t, curve, pose in poses:
        v = pose.get(name)
        if kind == "rotate":
            key = {"time": round(t, 3)}
            if isinstance(v, tuple):
                lean = (pose.get("torso") or 0) + TORSO_REST if name in ARMS else 0
                key["to"] = round(v[1] - lean, 2)
            else:
                key["angle"] = v or 0
        elif kind == "translate":
            x, y = v or (0, 0)
            key = {"time": round(t, 3), "x": x, "y": y}
        else:
            x, y = v or (1, 1)
            key = {"time": round(t, 3), "x": x, "y": y}
        if curve:
            key["curve"] = curve
        out.append(key)
    return out


FACES = {
    "idle": ("eyes-open", "brows-idle", "mouth-idle"),
    "strike": ("eyes-open", "brows-strike", "mouth-strike"),
    "hurt": ("eyes-closed", "brows-hurt", "mouth-hurt"),
    "victory": ("eyes-closed", "brows-victory", "mouth-victory"),
    "grin": ("eyes-open", "brows-victory", "mouth-victory"),
    "worry": ("eyes-open", "brows-hurt", "mouth-idle"),
    "blink": ("eyes-closed", None, None),
}


def animation(poses, duration=None, faces=(), events=(), slots=None):
    """poses: key poses (K); faces: (time, expression); events: (time, name[, string])."""
    bones = {}
    used = set()
    for _, _, pose in poses:
        used.update(pose)
    for short in sorted(used):
        if short in BONES:
            bones.setdefault(BONES[short], {})["rotate"] = keys(poses, short, "rotate")
        elif short in MOVES:
            bones.setdefault(MOVES[short], {})["translate"] = keys(poses, short, "translate")
        elif short in SCALES:
            bones.setdefault(SCALES[short], {})["scale"] = keys(poses, short, "scale")
        else:
            raise ValueError("unknown bone " + short)
    a = {}
    if duration is not None:
        a["duration"] = duration
    a["bones"] = bones
    slot_keys = dict(slots or {})
    for t, face in faces:
        for slot, name in zip(("eyes", "brows", "mouth"), FACES[face]):
            if name is None:
                continue
            slot_keys.setdefault(slot, {"attachment": []})["attachment"].append({"time": t, "name": name})
    if slot_keys:
        a["slots"] = slot_keys
    times = [e[0] for e in events]
    assert len(times) == len(set(times)), "two events of one animation share a time"
    if events:
        a["events"] = [dict({"time": e[0], "name": e[1]}, **({"string": e[2]} if len(e) > 2 else {}))
                       for e in sorted(events)]
    return a


def write(name, data):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write("{\n")
        f.write(' "events": ' + json.dumps(data["events"]) + ",\n")
        f.write(' "animations": {\n')
        items = list(data["animations"].items())
        for i, (k, v) in enumerate(items):
            f.write("  " + json.dumps(k) + ": " + json.dumps(v, separators=(",", ":")))
            f.write(",\n" if i + 1 < len(items) else "\n")
        f.write(" }\n}\n")


if __name__ == "__main__":
    import fighter_animations
    import species_moves
    import spirit_animations
    fighters = fighter_animations.build()
    write("fighter", fighters)
    species_moves.write(fighters["animations"])
    melee, ranged = spirit_animations.build()
    write("spirit-melee", melee)
    write("spirit-ranged", ranged)
    write("mentor", fighter_animations.mentor())

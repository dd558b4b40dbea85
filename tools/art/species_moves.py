# The moves that each species plays in its own way, because they depend on its legs and height: the
# walks and runs (gaits.py) and the knock-out (knockout.py). They go into the species' skeleton file,
# under "animations", where they win over the shared set by name. The weapon bone is set here too: every
# species' front hand is drawn alike, hanging from the wrist with the fist closed around a grip across
# it, so one place and one turn in the hand hold every weapon upright in the shared guard poses, blade
# forward. The rest of the file stays as it is.
import json
import os
import re

import gaits
import knockout

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SKELETONS = os.path.join(ROOT, "content", "skeletons")
# The grip: how far down the hand's length the fist closes, and the weapon's turn in the hand.
GRIP_AT, GRIP_TURN = 0.42, 108.0
SPECIES = ("bull", "gorilla", "crocodile", "human", "robot", "albatross", "nimix", "gecko", "red-panda")


def write(shared):
    for species in SPECIES:
        path = os.path.join(SKELETONS, species + ".json")
        with open(path) as f:
            text = f.read()
        skeleton = json.loads(text)
        own = {}
        for name in shared:
            kind = "walk" if name.startswith("walk") else "run" if name.startswith("run") else None
            if kind and name[len(kind):] in ("NoWeapon", "Weapon", "Weapon2Hands"):
                own[name], _ = gaits.species_gait(skeleton, shared[name], name, gaits.GAITS[kind])
        entry, pose = knockout.knockout(skeleton)
        own["defeatEntry"], own["defeatPose"] = knockout.own(skeleton, entry), knockout.own(skeleton, pose)
        own["defeatIdle"] = own["defeatPose"]  # the menu figures' name for the same pose
        hand = next(b for b in skeleton["bones"] if b["name"] == "hand-front")
        grip = ('"name": "weapon",\n   "parent": "hand-front",\n   "x": 0.0,\n   "y": %.1f,\n   "rotation": %.1f,'
                % (GRIP_AT * hand["length"], GRIP_TURN))
        text, found = re.subn(r'"name": "weapon",\n   "parent": "hand-front",\n   "x": [-\d.]+,\n   "y": [-\d.]+,\n'
                              r'   "rotation": [-\d.]+,', grip, text)
        assert found == 1, species
        line = ' "animations": ' + json.dumps(own, separators=(",", ":")) + ","
        start = text.index(' "animations": ')
        end = text.index("\n", start)
        with open(path, "w") as f:
            f.write(text[:start] + line + text[end:])

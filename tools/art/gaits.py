# The walks and runs of each species, solved from its own legs: the planted foot slides back under the
# hip at one even pace while the other swings through the air, so that on a floor moving at that pace
# the planted foot stays where it landed. The shared set's gaits give the arms, torso and head; the
# legs and the hip's bob are written per species into the species' own skeleton file, where they win
# over the shared ones by name. Read by species_moves.py.
import json
import math


# Per gait: the period (s), the share of it that a foot spends on the ground, and as shares of the
# leg's length the stride, the foot's lift, the hip's bob and how far the hip sinks.
GAITS = {"walk": dict(period=0.9, duty=0.5, stride=0.75, lift=0.16, bob=0.035, sink=0.0),
         "run": dict(period=0.52, duty=0.4, stride=1.2, lift=0.32, bob=0.06, sink=0.07)}
SAMPLES = 16


def rot(v, deg):
    """Turns a vector of the file's space (y down) by degrees clockwise on screen."""
    a = math.radians(deg)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def angle(v):
    return math.degrees(math.atan2(v[1], v[0]))


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


class Leg:
    """One leg of a species' setup pose: the hip joint, thigh and shin vectors and the rest angles."""

    def __init__(self, bones, side):
        self.thigh, self.shin, self.foot = (bones[f"{b}-{side}"] for b in ("thigh", "shin", "foot"))
        hip = bones["hip"]
        self.base = hip["rotation"]  # the hip's own turn, under both thighs
        self.joint = add((hip["x"], hip["y"]), rot((self.thigh["x"], self.thigh["y"]), self.base))  # in root space
        self.s = (self.shin["x"], self.shin["y"])  # knee in thigh space
        self.f = (self.foot["x"], self.foot["y"])  # ankle in shin space
        self.rest = (self.thigh["rotation"], self.shin["rotation"], self.foot["rotation"])
        self.ankle_rest = self.ankle(self.joint, self.rest[0], self.rest[1])
        self.length = math.hypot(*self.s) + math.hypot(*self.f)
        self.bend = self.cross(self.rest[1])

    def ankle(self, joint, thigh, shin):
        return add(joint, rot(add(self.s, rot(self.f, shin)), self.base + thigh))

    def cross(self, shin):
        g = rot(self.f, shin)
        return math.copysign(1, self.s[0] * g[1] - self.s[1] * g[0])

    def solve(self, joint, target):
        """Thigh and shin rotations that put the ankle on target, the knee bent the way it rests."""
        want = min(math.hypot(target[0] - joint[0], target[1] - joint[1]), self.length * 0.995)
        # |s + R(shin) f| falls from the straight leg to the folded one; search the rest's side of it
        lo, hi = 0.0, 180.0
        straight = -angle(self.f) + angle(self.s)
        for _ in range(60):
            mid = (lo + hi) / 2
            shin = straight + self.bend * mid
            if math.hypot(*add(self.s, rot(self.f, shin))) > want:
                lo = mid
            else:
                hi = mid
        shin = straight + self.bend * lo
        thigh = angle((target[0] - joint[0], target[1] - joint[1])) - angle(add(self.s, rot(self.f, shin))) - self.base
        return thigh, shin


def smooth(u):
    return u * u * (3 - 2 * u)


def leg_keys(leg, g, phase, stride, drop):
    """The thigh, shin and foot keys of one leg over a period; phase 0 plants this foot at time 0."""
    period, duty = g["period"], g["duty"]
    flat = sum(leg.rest)  # the sole's turn on the ground
    thighs, shins, feet = [], [], []
    prev = None
    for i in range(SAMPLES + 1):
        t = period * i / SAMPLES
        u = ((t / period) + phase) % 1.0
        x0, y0 = leg.joint[0], leg.ankle_rest[1]  # the steps are centred under the hip joint
        if u <= duty:
            # on the ground: from half a stride ahead to half a stride behind, at an even pace
            x, y, toe = x0 + stride / 2 - stride * (u / duty), y0, 0
        else:
            w = (u - duty) / (1 - duty)
            x = x0 - stride / 2 + stride * smooth(w)
            y = y0 - g["lift"] * leg.length * math.sin(math.pi * w)
            toe = 18 * math.sin(math.pi * w) - 10 * math.sin(2 * math.pi * w)
        joint = (leg.joint[0], leg.joint[1] + drop(t))
        th, sh = leg.solve(joint, (x, y))
        if prev:  # keep the angles continuous so that the keys never spin the long way round
            th += 360 * round((prev[0] - th) / 360)
            sh += 360 * round((prev[1] - sh) / 360)
        prev = (th, sh)
        ft = flat - th - sh + toe
        for out, v in ((thighs, th), (shins, sh), (feet, ft)):
            out.append({"time": round(t, 3), "to": round(v, 2)})
    return thighs, shins, feet


def species_gait(skeleton, shared, name, g):
    bones = {b["name"]: b for b in skeleton["bones"]}
    front, back = Leg(bones, "front"), Leg(bones, "back")
    length = min(front.length, back.length)
    # the stride is a share of the leg; the hip sinks where the rest pose stands too straight to reach it
    stride = g["stride"] * length
    height = max(front.ankle_rest[1] - front.joint[1], back.ankle_rest[1] - back.joint[1])
    sink = max(0.0, height - math.sqrt((0.97 * length) ** 2 - (stride / 2) ** 2)) + g["sink"] * length
    period, duty = g["period"], g["duty"]

    def drop(t):
        # lowest as a foot lands, highest half-way through each step
        return sink + g["bob"] * length * 0.5 * (1 + math.cos(4 * math.pi * t / period)) - g["bob"] * length

    out = json.loads(json.dumps(shared))
    # a figure's own animations may key only what it has (the robot has no brows, the human no tail)
    slots = {slot["name"] for slot in skeleton["slots"]}
    out["bones"] = {name: value for name, value in out["bones"].items() if name in bones}
    out["slots"] = {name: value for name, value in out.get("slots", {}).items() if name in slots}
    if not out["slots"]:
        del out["slots"]
    tf, sf, ff = leg_keys(front, g, 0.0, stride, drop)
    tb, sb, fb = leg_keys(back, g, 0.5, stride, drop)
    for bone, keys in (("thigh-front", tf), ("shin-front", sf), ("foot-front", ff), ("thigh-back", tb),
                       ("shin-back", sb), ("foot-back", fb)):
        out["bones"][bone] = {"rotate": keys}
    hip = [{"time": round(period * i / SAMPLES, 3), "x": 0, "y": round(drop(period * i / SAMPLES), 2)}
           for i in range(SAMPLES + 1)]
    out["bones"].setdefault("hip", {})["translate"] = hip
    # the stage plays a gait at the pace at which its planted foot moves: one stride per time on the ground
    out["events"] = [{"time": 0.02, "name": out["events"][0]["name"]},
                     {"time": round(period / 2 + 0.02, 3), "name": out["events"][0]["name"]}]
    return out, stride / (duty * period)

# The fighters' animation set: stance, locomotion, strikes by weapon family, reactions, the end of a
# battle, skills, portraits and the menu figures' names. Read by animations.py.
from animations import K, animation

# Events the stage waits for, with the string each carries by default.
EVENTS = {"hit": "", "charge": "", "attackEnd": "", "newWeapon": "", "walkStep": "", "runStep": "",
          "PerfectLunge": "", "TreacherousBlow": "", "BrutalOnslaught": "", "Apply": ""}

# Arm poses in the bones' own rotation, so that they read alike on every species.
GUARD_FIST = dict(uaf=("to", 20), faf=("to", -115), hf=("to", -10), uab=("to", 10), fab=("to", -120))
GUARD_BLADE = dict(uaf=("to", -5), faf=("to", -75), hf=("to", -15), uab=("to", 20), fab=("to", -100))
GUARD_TWO = dict(uaf=("to", -25), faf=("to", -55), hf=("to", -10), uab=("to", -40), fab=("to", -45))


def merge(*poses, **more):
    out = {}
    for p in poses:
        out.update(p)
    out.update(more)
    return out


def breath(pose, period=2.0, depth=1.0):
    """A stance that breathes: the chest rises and the shoulders follow, the head settles late."""
    def shift(p, d):
        q = dict(p)
        for b in ("uaf", "uab"):
            v = q.get(b, 0)
            q[b] = ("to", v[1] + d) if isinstance(v, tuple) else v + d
        return q
    h = period / 2
    return [K(0, "InOutSine", **merge(shift(pose, 0), torso=0, head=0, tail=-4)),
            K(h, "InOutSine", **merge(shift(pose, -3 * depth), torso=1.5 * depth, head=-2 * depth,
                                      **{"torso~": (1.0, 1.0 + 0.022 * depth)}, tail=5)),
            K(period, None, **merge(shift(pose, 0), torso=0, head=0, tail=-4))]


def idles(A):
    A["idleNoWeapon"] = animation(breath({}), 2.0)
    A["idleWeapon"] = animation(breath(GUARD_BLADE), 2.0)
    A["idleWeapon2Hands"] = animation(breath(GUARD_TWO, 2.2), 2.2)
    A["blink"] = animation([], 3.4, slots={"eyes": {"attachment": [
        {"time": 0, "name": "eyes-open"}, {"time": 3.1, "name": "eyes-closed"}, {"time": 3.22, "name": "eyes-open"}]}})


def gait(arms, period, stride, lift, lean, bob, event, pump=True):
    """A walk or a run: the stance leg sweeps back under the hip while the other swings through with
    its knee bent; the hip is lowest as a foot plants and highest as the legs pass."""
    h = period / 2
    def legs(phase):
        # phase 0: front foot planting ahead; phase 1: back foot planting ahead
        f, b = (-stride, stride) if phase == 0 else (stride, -stride)
        sf, sb = (8, lift) if phase == 0 else (lift, 8)
        return dict(tf=f, sf=sf, ff=-f * 0.4, tb=b, sb=sb, fb=-b * 0.4)
    def passing(phase):
        if phase == 0:
            return dict(tf=0, sf=6, tb=-stride * 0.2, sb=lift * 1.6, fb=10)
        return dict(tf=-stride * 0.2, sf=lift * 1.6, ff=10, tb=0, sb=6)
    def arm(phase):
        if not pump:
            return dict(arms)
        s = 1 if phase == 0 else -1
        a = dict(arms)
        a.setdefault("uab", 0)
        a["uab"] = (a["uab"] if not isinstance(a["uab"], tuple) else 0) - s * stride * 1.3
        a["fab"] = -20 - 10 * s
        if "uaf" not in arms:
            a["uaf"] = s * stride * 1.3
            a["faf"] = -20 + 10 * s
        return a
    poses = [K(0, "InOutSine", **merge(legs(0), arm(0), torso=lean, head=-lean * 0.6, **{"hip@": (0, 0)})),
             K(h / 2, "InOutSine", **merge(passing(0), arm(0.5), torso=lean + 2, head=-lean * 0.6,
                                           **{"hip@": (0, -bob)})),
             K(h, "InOutSine", **merge(legs(1), arm(1), torso=lean, head=-lean * 0.6, **{"hip@": (0, 0)})),
             K(h * 1.5, "InOutSine", **merge(passing(1), arm(0.5), torso=lean + 2, head=-lean * 0.6,
                                             **{"hip@": (0, -bob)})),
             K(period, None, **merge(legs(0), arm(0), torso=lean, head=-lean * 0.6, **{"hip@": (0, 0)}))]
    # arm(0.5) is the arms crossing the body; keep them mid-swing
    for i in (1, 3):
        t, c, p = poses[i]
        if pump and "uaf" not in arms:
            p["uaf"], p["faf"] = 0, -20
        if pump:
            p["uab"], p["fab"] = (arms.get("uab", 0) if not isinstance(arms.get("uab", 0), tuple) else 0), -20
    return animation(poses, period, faces=[(0, "idle")], events=[(0.02, event), (round(h + 0.02, 3), event)])


def locomotion(A):
    for name, arms, pump in (("NoWeapon", {}, True), ("Weapon", GUARD_BLADE, True), ("Weapon2Hands", GUARD_TWO, False)):
        A["walk" + name] = gait(arms, 0.9, 20, 30, 4, 5, "walkStep", pump)
        A["run" + name] = gait(arms, 0.52, 34, 70, 14, 12, "runStep", pump)


def strike(keyposes, duration, charge, hit, end, face_back=None, extra_events=()):
    """A strike: anticipation up to the charge event, the blow fast into the contact frame on the hit
    event, then follow-through and settle; the face shouts from the wind-up to the recovery."""
    faces = [(0.02, "strike"), (face_back or round(end - 0.12, 3), "idle")]
    events = [(charge, "charge"), (hit, "hit"), (end, "attackEnd")] + list(extra_events)
    return animation(keyposes, duration, faces=faces, events=events)


def S(t, c, *bases, **pose):
    return K(t, c, **merge(*bases, pose))


def fists(A):
    g = GUARD_FIST
    A["fistAttack1st"] = strike([  # jab with the front fist
        S(0, "OutSine", g), S(0.12, "InQuad", g, uaf=("to", 45), faf=("to", -135), torso=-5, head=3, **{"torso~": (1, 0.97)}),
        S(0.22, "OutCubic", g, uaf=("to", -88), faf=("to", -4), hf=("to", 0), torso=12, head=-6, uab=("to", 30), **{"torso~": (1, 1.03)}),
        S(0.32, "InOutSine", g, uaf=("to", -84), faf=("to", -10), torso=10, head=-5),
        S(0.6, None, g)], 0.6, 0.12, 0.22, 0.5)
    A["fistAttack2nd"] = strike([  # cross with the back fist, the hip turning into it
        S(0, "OutSine", g), S(0.16, "InQuad", g, uab=("to", 50), fab=("to", -140), torso=-9, head=4, uaf=("to", 0)),
        S(0.27, "OutCubic", g, uab=("to", -92), fab=("to", -2), hb=0, torso=20, head=-10, uaf=("to", 40), faf=("to", -130),
          **{"torso~": (1.04, 1.02)}),
        S(0.4, "InOutSine", g, uab=("to", -86), fab=("to", -10), torso=17, head=-8),
        S(0.72, None, g)], 0.72, 0.16, 0.27, 0.6)
    A["fistAttack3rd"] = strike([  # uppercut from a dip
        S(0, "OutSine", g), S(0.18, "InQuad", g, uaf=("to", 55), faf=("to", -60), torso=8, head=6, **{"torso~": (1.02, 0.93)}),
        S(0.3, "OutCubic", g, uaf=("to", -150), faf=("to", -70), hf=("to", -10), torso=-10, head=-12, **{"torso~": (0.98, 1.06)}),
        S(0.44, "InOutSine", g, uaf=("to", -160), faf=("to", -60), torso=-12, head=-12, **{"torso~": (1, 1.04)}),
        S(0.8, None, g)], 0.8, 0.18, 0.3, 0.68)
    A["fistCriticAttack"] = strike([  # overhand haymaker with a step
        S(0, "OutSine", g), S(0.36, "InCubic", g, uab=("to", 150), fab=("to", -40), torso=-16, head=8, tf=-6, sf=6,
                              uaf=("to", -40), faf=("to", -90), **{"torso~": (1.02, 0.95)}),
        S(0.5, "OutCubic", g, uab=("to", 268), fab=("to", 4), torso=26, head=-12, tf=-14, sf=10, uaf=("to", 60),
          faf=("to", -120), **{"torso~": (1.04, 1.04)}),
        S(0.68, "InOutSine", g, uab=("to", 320), fab=("to", 10), torso=28, head=-10, tf=-12, sf=10),
        S(1.1, None, g, uab=("to", 370 - 360 + 10))], 1.1, 0.36, 0.5, 0.96)
    # the back arm finishes a full turn over the shoulder rather than winding back
    A["fistCriticAttack"]["bones"]["upper-arm-back"]["rotate"][-1] = {"time": 1.1, "angle": 360}


def one_hand(A, family, style):
    g = GUARD_BLADE
    if style == "blade":
        first = [S(0, "InOutSine", g), S(0.22, "InQuad", g, uaf=("to", 150), faf=("to", -50), hf=("to", 20), torso=-9, head=5,
                                        uab=("to", -30), **{"torso~": (1, 0.97)}),
                 S(0.34, "OutCubic", g, uaf=("to", 262), faf=("to", 6), hf=("to", 0), torso=15, head=-7, uab=("to", 40),
                   **{"torso~": (1, 1.03)}),
                 S(0.5, "InOutSine", g, uaf=("to", 322), faf=("to", 12), torso=18, head=-6, uab=("to", 45)),
                 S(0.82, None, g)]
        second = [S(0, "InOutSine", g), S(0.2, "InQuad", g, uaf=("to", 60), faf=("to", -20), hf=("to", 30), torso=6, head=4,
                                         **{"torso~": (1.02, 0.95)}),
                  S(0.32, "OutCubic", g, uaf=("to", -100), faf=("to", -6), hf=("to", -10), torso=-6, head=-6,
                    **{"torso~": (1, 1.04)}),
                  S(0.48, "InOutSine", g, uaf=("to", -158), faf=("to", -20), torso=-9, head=-8),
                  S(0.82, None, g)]
        third = [S(0, "InOutSine", g), S(0.24, "InQuad", g, uaf=("to", 105), faf=("to", -30), torso=-16, head=8,
                                        **{"torso~": (0.93, 1)}),
                 S(0.36, "OutCubic", g, uaf=("to", -84), faf=("to", 0), hf=("to", 0), torso=16, head=-8, uab=("to", 50),
                   **{"torso~": (1.06, 1)}),
                 S(0.52, "InOutSine", g, uaf=("to", -120), faf=("to", 10), torso=20, head=-8, uab=("to", 55)),
                 S(0.9, None, g)]
        timing = [(0.82, 0.22, 0.34, 0.72), (0.82, 0.2, 0.32, 0.72), (0.9, 0.24, 0.36, 0.8)]
    elif style == "knife":
        first = [S(0, "OutSine", g), S(0.14, "InQuad", g, uaf=("to", 70), faf=("to", -120), torso=-6, head=3),
                 S(0.23, "OutCubic", g, uaf=("to", -86), faf=("to", -2), hf=("to", 0), torso=15, head=-6),
                 S(0.33, "InOutSine", g, uaf=("to", -82), faf=("to", -8), torso=13),
                 S(0.6, None, g)]
        second = [S(0, "OutSine", g), S(0.14, "InQuad", g, uaf=("to", -30), faf=("to", -150), hf=("to", -30), torso=-4),
                  S(0.24, "OutCubic", g, uaf=("to", -96), faf=("to", 8), hf=("to", 10), torso=12, head=-5),
                  S(0.36, "InOutSine", g, uaf=("to", -110), faf=("to", 30), torso=13),
                  S(0.64, None, g)]
        third = [S(0, "OutSine", g), S(0.16, "InQuad", g, uaf=("to", 165), faf=("to", -25), hf=("to", 60), torso=-7, head=5,
                                        **{"torso~": (1, 0.97)}),
                 S(0.27, "OutCubic", g, uaf=("to", 240), faf=("to", 10), hf=("to", 80), torso=16, head=-8),
                 S(0.4, "InOutSine", g, uaf=("to", 262), faf=("to", 10), hf=("to", 80), torso=18),
                 S(0.7, None, g)]
        timing = [(0.6, 0.14, 0.23, 0.5), (0.64, 0.14, 0.24, 0.54), (0.7, 0.16, 0.27, 0.6)]
    else:  # pointy: the thrusting blade, arm level with the shoulder and a step on the front foot
        step = dict(tf=-16, sf=14, ff=4, tb=8, sb=-6)
        first = [S(0, "InOutSine", g), S(0.2, "InQuad", g, uaf=("to", -40), faf=("to", -100), torso=-7, head=4),
                 S(0.3, "OutCubic", g, step, uaf=("to", -92), faf=("to", 0), hf=("to", 0), torso=18, head=-8),
                 S(0.45, "InOutSine", g, step, uaf=("to", -90), faf=("to", -3), torso=18),
                 S(0.8, None, g)]
        second = [S(0, "InOutSine", g), S(0.2, "InQuad", g, uaf=("to", -60), faf=("to", -130), torso=-5, head=4),
                  S(0.3, "OutCubic", g, step, uaf=("to", -112), faf=("to", 0), hf=("to", 0), torso=14, head=-10),
                  S(0.45, "InOutSine", g, step, uaf=("to", -110), faf=("to", -3), torso=14),
                  S(0.8, None, g)]
        third = [S(0, "InOutSine", g), S(0.22, "InQuad", g, uaf=("to", -20), faf=("to", -90), torso=4, head=4,
                                        **{"torso~": (1, 0.95)}),
                 S(0.32, "OutCubic", g, step, uaf=("to", -70), faf=("to", 0), hf=("to", 0), torso=28, head=-14),
                 S(0.48, "InOutSine", g, step, uaf=("to", -70), faf=("to", -3), torso=28),
                 S(0.86, None, g)]
        timing = [(0.8, 0.2, 0.3, 0.7), (0.8, 0.2, 0.3, 0.7), (0.86, 0.22, 0.32, 0.76)]
    for suffix, poses, (d, c, h, e) in zip(("Attack1st", "Attack2nd", "Attack3rd"), (first, second, third), timing):
        A[family + suffix] = strike(poses, d, c, h, e)
        if style == "blade" and suffix == "Attack1st":
            A[family + suffix]["bones"]["upper-arm-front"]["rotate"][-1] = {"time": d, "angle": 360}
        if style == "knife" and suffix == "Attack3rd":
            A[family + suffix]["bones"]["upper-arm-front"]["rotate"][-1] = {"time": d, "angle": 360}
    # the critical: a leap into an overhead blow (blade, knife) or a long lunge (pointy)
    air = {"root@": (18, -70), "tf": -40, "sf": 50, "tb": -10, "sb": 40}
    land = {"root@": (34, 0), "tf": -18, "sf": 16, "tb": 10, "sb": 6, "torso~": (1.04, 0.96)}
    if style == "pointy":
        lunge = dict(tf=-30, sf=20, ff=10, tb=16, sb=-10)
        crit = [S(0, "InOutSine", g), S(0.34, "InCubic", g, uaf=("to", -30), faf=("to", -120), torso=-12, head=6,
                                        **{"torso~": (1, 0.94)}),
                S(0.48, "OutQuart", g, lunge, uaf=("to", -92), faf=("to", 0), hf=("to", 0), torso=34, head=-18,
                  uab=("to", 80), fab=("to", 0)),
                S(0.7, "InOutSine", g, lunge, uaf=("to", -90), faf=("to", -4), torso=32, uab=("to", 80)),
                S(1.1, None, g)]
        A[family + "CriticAttack"] = strike(crit, 1.1, 0.34, 0.48, 0.98)
    else:
        crit = [S(0, "InOutSine", g), S(0.3, "InOutSine", g, uaf=("to", 160), faf=("to", -60), torso=-14, head=8,
                                        tf=-8, sf=16, tb=-8, sb=16, **{"torso~": (1.03, 0.92)}),
                S(0.48, "OutQuad", g, air, uaf=("to", 200), faf=("to", -30), torso=-6, head=4),
                S(0.62, "OutCubic", g, land, uaf=("to", 268), faf=("to", 4), hf=("to", 0), torso=26, head=-10,
                  uab=("to", 50)),
                S(0.8, "InOutSine", g, land, uaf=("to", 325), faf=("to", 10), torso=28, uab=("to", 55)),
                S(1.0, "InOutSine", g, {"root@": (16, -14)}, uaf=("to", 340)),
                S(1.24, None, g, {"root@": (0, 0)})]
        A[family + "CriticAttack"] = strike(crit, 1.24, 0.3, 0.62, 1.12)
        A[family + "CriticAttack"]["bones"]["upper-arm-front"]["rotate"][-1] = {"time": 1.24, "angle": 360}


def two_hand(A, family, style):
    g = GUARD_TWO
    if style == "cleave":  # the great blades and mauls: a heavy overhead blow
        first = [S(0, "InOutSine", g), S(0.36, "InCubic", g, uaf=("to", 165), faf=("to", -40), uab=("to", 150), fab=("to", -50),
                                        torso=-14, head=8, **{"torso~": (1.02, 0.93)}),
                 S(0.5, "OutCubic", g, uaf=("to", 262), faf=("to", 0), uab=("to", 248), fab=("to", -10), torso=26, head=-12,
                   **{"torso~": (1.04, 1.04)}),
                 S(0.7, "InOutSine", g, uaf=("to", 318), faf=("to", 8), uab=("to", 305), fab=("to", 0), torso=30, head=-10),
                 S(1.1, None, g)]
        second = [S(0, "InOutSine", g), S(0.32, "InCubic", g, uaf=("to", 100), faf=("to", -20), uab=("to", 90), fab=("to", -30),
                                         torso=-18, head=8, **{"torso~": (0.92, 1)}),
                  S(0.46, "OutCubic", g, uaf=("to", -84), faf=("to", 0), uab=("to", -70), fab=("to", -20), torso=18, head=-8,
                    **{"torso~": (1.06, 1)}),
                  S(0.66, "InOutSine", g, uaf=("to", -130), faf=("to", 10), uab=("to", -120), fab=("to", 0), torso=22),
                  S(1.05, None, g)]
        third = [S(0, "InOutSine", g), S(0.3, "InCubic", g, uaf=("to", 50), faf=("to", -10), uab=("to", 40), fab=("to", -20),
                                        torso=10, head=8, **{"torso~": (1.03, 0.92)}),
                 S(0.44, "OutCubic", g, uaf=("to", -110), faf=("to", -10), uab=("to", -100), fab=("to", -20), torso=-8, head=-10,
                   **{"torso~": (0.98, 1.05)}),
                 S(0.62, "InOutSine", g, uaf=("to", -165), faf=("to", -10), uab=("to", -155), fab=("to", -20), torso=-12),
                 S(1.0, None, g)]
        timing = [(1.1, 0.36, 0.5, 0.98), (1.05, 0.32, 0.46, 0.92), (1.0, 0.3, 0.44, 0.88)]
        full = {0: True}
    elif style == "spear":  # both hands on the shaft, driving it straight
        step = dict(tf=-16, sf=14, ff=4, tb=8, sb=-6)
        first = [S(0, "InOutSine", g), S(0.22, "InQuad", g, uaf=("to", 40), faf=("to", -110), uab=("to", 25), fab=("to", -95),
                                        torso=-10, head=5),
                 S(0.33, "OutCubic", g, step, uaf=("to", -86), faf=("to", -4), uab=("to", -62), fab=("to", -40), torso=20,
                   head=-9),
                 S(0.5, "InOutSine", g, step, uaf=("to", -84), faf=("to", -8), uab=("to", -60), fab=("to", -42), torso=18),
                 S(0.86, None, g)]
        second = [S(0, "InOutSine", g), S(0.24, "InQuad", g, uaf=("to", 70), faf=("to", -40), uab=("to", 60), fab=("to", -50),
                                         torso=6, head=4, **{"torso~": (1.02, 0.94)}),
                  S(0.36, "OutCubic", g, uaf=("to", -100), faf=("to", -10), uab=("to", -90), fab=("to", -30), torso=-4, head=-6),
                  S(0.54, "InOutSine", g, uaf=("to", -150), faf=("to", -10), uab=("to", -140), fab=("to", -30), torso=-8),
                  S(0.9, None, g)]
        third = [S(0, "InOutSine", g), S(0.28, "InCubic", g, uaf=("to", 160), faf=("to", -30), uab=("to", 150), fab=("to", -40),
                                        torso=-12, head=6, **{"torso~": (1.02, 0.94)}),
                 S(0.4, "OutCubic", g, uaf=("to", 255), faf=("to", 0), uab=("to", 240), fab=("to", -10), torso=22, head=-10),
                 S(0.58, "InOutSine", g, uaf=("to", 290), faf=("to", 0), uab=("to", 276), fab=("to", 0), torso=24),
                 S(0.96, None, g)]
        timing = [(0.86, 0.22, 0.33, 0.76), (0.9, 0.24, 0.36, 0.8), (0.96, 0.28, 0.4, 0.86)]
        full = {2: True}
    else:  # staff: a whirl, a butt-end jab, a rising sweep
        first = [S(0, "InOutSine", g), S(0.22, "InQuad", g, uaf=("to", 150), faf=("to", -30), uab=("to", 60), fab=("to", -30),
                                        weapon=-90, torso=-10, head=6),
                 S(0.36, "OutCubic", g, uaf=("to", 255), faf=("to", 0), uab=("to", 220), fab=("to", -20), weapon=-200,
                   torso=20, head=-10),
                 S(0.52, "InOutSine", g, uaf=("to", 300), faf=("to", 0), uab=("to", 270), fab=("to", 0), weapon=-250, torso=22),
                 S(0.9, None, g, weapon=-360)]
        second = [S(0, "InOutSine", g), S(0.2, "InQuad", g, uab=("to", 40), fab=("to", -120), uaf=("to", 20), faf=("to", -100),
                                         torso=-8, head=4),
                  S(0.3, "OutCubic", g, uab=("to", -88), fab=("to", -4), uaf=("to", -70), faf=("to", -30), torso=18, head=-8),
                  S(0.44, "InOutSine", g, uab=("to", -85), fab=("to", -8), uaf=("to", -68), faf=("to", -30), torso=16),
                  S(0.78, None, g)]
        third = [S(0, "InOutSine", g), S(0.24, "InQuad", g, uaf=("to", 60), faf=("to", -20), uab=("to", 50), fab=("to", -30),
                                        weapon=40, torso=8, head=6, **{"torso~": (1.02, 0.94)}),
                 S(0.36, "OutCubic", g, uaf=("to", -120), faf=("to", -10), uab=("to", -100), fab=("to", -30), weapon=-30,
                   torso=-8, head=-8, **{"torso~": (0.98, 1.05)}),
                 S(0.54, "InOutSine", g, uaf=("to", -160), faf=("to", -10), uab=("to", -150), fab=("to", -20), weapon=-40,
                   torso=-10),
                 S(0.9, None, g)]
        timing = [(0.9, 0.22, 0.36, 0.8), (0.78, 0.2, 0.3, 0.68), (0.9, 0.24, 0.36, 0.8)]
        full = {0: True}
    for i, (suffix, poses, (d, c, h, e)) in enumerate(zip(("Attack1st", "Attack2nd", "Attack3rd"), (first, second, third), timing)):
        A[family + suffix] = strike(poses, d, c, h, e)
        if full.get(i):
            for bone in ("upper-arm-front", "upper-arm-back"):
                A[family + suffix]["bones"][bone]["rotate"][-1] = {"time": d, "angle": 360}
    air = {"root@": (20, -80), "tf": -44, "sf": 56, "tb": -12, "sb": 44}
    land = {"root@": (36, 0), "tf": -18, "sf": 16, "tb": 10, "sb": 6, "torso~": (1.05, 0.94)}
    spin = -360 if style == "staff" else 0
    crit = [S(0, "InOutSine", g), S(0.34, "InOutSine", g, uaf=("to", 165), faf=("to", -40), uab=("to", 150), fab=("to", -45),
                                    torso=-16, head=8, tf=-8, sf=16, tb=-8, sb=16, **{"torso~": (1.03, 0.9)}),
            S(0.54, "OutQuad", g, air, uaf=("to", 205), faf=("to", -20), uab=("to", 190), fab=("to", -25), torso=-8, head=4,
              weapon=spin / 2),
            S(0.68, "OutCubic", g, land, uaf=("to", 266), faf=("to", 0), uab=("to", 250), fab=("to", -10), torso=30,
              head=-12, weapon=spin),
            S(0.9, "InOutSine", g, land, uaf=("to", 322), faf=("to", 8), uab=("to", 306), fab=("to", 0), torso=32, weapon=spin),
            S(1.12, "InOutSine", g, {"root@": (18, -16)}, uaf=("to", 335), uab=("to", 320), weapon=spin),
            S(1.4, None, g, {"root@": (0, 0)}, weapon=spin)]
    A[family + "CriticAttack"] = strike(crit, 1.4, 0.34, 0.68, 1.28)
    for bone in ("upper-arm-front", "upper-arm-back"):
        A[family + "CriticAttack"]["bones"][bone]["rotate"][-1] = {"time": 1.4, "angle": 360}


def reactions(A):
    A["blockPose"] = animation([K(0, "OutBack"), K(0.16, None, uaf=("to", -60), faf=("to", -110), hf=("to", -20),
                                                  uab=("to", -50), fab=("to", -115), torso=-8, head=8)],
                               0.3, faces=[(0, "worry")])
    A["blockRecoil"] = animation([K(0, "OutQuad"), K(0.07, "InOutSine", **{"hip@": (-10, 0), "torso~": (0.97, 0.95)}, tail=12),
                                  K(0.4, None)], 0.4)
    A["dodge"] = animation([K(0, "OutQuad"), K(0.12, "OutQuad", torso=-26, head=-6, uaf=-40, uab=-30,
                                                **{"root@": (-50, -36)}, tb=-20, sb=30, tf=-10, sf=20),
                            K(0.28, "OutBack", torso=-18, head=-4, uaf=-30, uab=-20, **{"root@": (-64, 0), "torso~": (1.03, 0.95)}),
                            K(0.44, "InOutSine", torso=-6, **{"root@": (-30, -14)}, tb=-10, sb=14),
                            K(0.62, None, **{"root@": (0, 0)})], 0.62, faces=[(0, "worry"), (0.5, "idle")])
    A["looseWeapon"] = animation([K(0, "OutQuad"), K(0.1, "InOutSine", uaf=("to", 90), faf=("to", 40), hf=60, torso=-12, head=-10),
                                  K(0.3, "InOutSine", uaf=("to", 70), faf=("to", -20), hf=-20, torso=-6, head=4),
                                  K(0.45, "InOutSine", uaf=("to", 60), faf=("to", -60), hf=20, torso=-2, head=6),
                                  K(0.7, None)], 0.7, faces=[(0, "hurt"), (0.4, "worry"), (0.62, "idle")])
    b = GUARD_BLADE
    A["newWeapon"] = animation([K(0, "InOutSine"), K(0.3, "OutCubic", uaf=("to", 170), faf=("to", -70), hf=30, torso=-6, head=-4),
                                K(0.5, "OutBack", **merge(b, uaf=("to", -110), faf=("to", -40), torso=6, head=-4)),
                                K(0.76, None, **b)], 0.76, faces=[(0.3, "strike"), (0.66, "idle")],
                               events=[(0.32, "newWeapon")])
    for name, size, length in (("receiveDamage", 1.0, 0.5), ("receiveCriticalDamage", 1.6, 0.8)):
        A[name] = animation([K(0, "OutQuad"), K(0.06 * size, "OutCubic", torso=-20 * size, head=-16 * size, uaf=26 * size,
                                                   faf=18, uab=18 * size, tail=20, **{"torso~": (1.03, 0.96)}),
                             K(length * 0.45, "InOutSine", torso=-6 * size, head=-3, uaf=8, uab=6, tail=6),
                             K(length, None)], length, faces=[(0, "hurt"), (round(length - 0.1, 3), "idle")])
    shudder = [K(0, "OutQuad")]
    for i in range(6):
        s = 1 if i % 2 == 0 else -1
        shudder.append(K(0.05 + i * 0.09, "InOutSine", torso=(-10 + s * 5) * (1 - i / 7), head=(-8 - s * 6) * (1 - i / 7),
                         uaf=-40 * (1 - i / 7), faf=-30, uab=-35 * (1 - i / 7), **{"torso~": (1, 0.95)}))
    shudder.append(K(0.95, None))
    A["receiveSpiritualDamage"] = animation(shudder, 0.95, faces=[(0, "hurt"), (0.82, "idle")])
    A["summonSpirit"] = animation([K(0, "InOutSine"), K(0.35, "OutBack", uaf=("to", -150), faf=("to", -20), uab=("to", -140),
                                                         fab=("to", -20), torso=-8, head=-10, **{"torso~": (1, 1.04)}),
                                   K(0.7, "InOutSine", uaf=("to", -158), faf=("to", -10), uab=("to", -150), fab=("to", -12),
                                     torso=-10, head=-12, **{"torso~": (1, 1.05)}),
                                   K(0.95, "InOutSine", uaf=("to", -146), faf=("to", -24), uab=("to", -136), fab=("to", -24),
                                     torso=-8, head=-10),
                                   K(1.3, None)], 1.3, faces=[(0.05, "strike"), (1.15, "idle")])


def endings(A):
    slump = dict(torso=34, head=26, uaf=("to", -8), faf=("to", -10), uab=("to", -14), fab=("to", -10), tail=30)
    A["defeatEntry"] = animation([K(0, "OutQuad"), K(0.16, "InOutSine", torso=-16, head=-18, uaf=30, uab=26),
                                  K(0.5, "InQuad", torso=10, head=10, uaf=("to", 10), uab=("to", 0)),
                                  K(0.9, "OutBack", **merge(slump, **{"torso~": (1.02, 0.94)})),
                                  K(1.1, None, **slump)], 1.1, faces=[(0, "hurt")])
    A["defeatPose"] = animation([K(0, "InOutSine", **slump),
                                 K(1.3, "InOutSine", **merge(slump, torso=31, head=22, **{"torso~": (1, 1.02)})),
                                 K(2.6, None, **slump)], 2.6, faces=[(0, "hurt")])
    fist_up = dict(uaf=("to", 172), faf=("to", -12), hf=("to", -10))
    A["victoryEntry"] = animation([K(0, "InOutSine"), K(0.18, "OutQuad", torso=8, **{"torso~": (1.03, 0.92)},
                                                         uaf=("to", 40), faf=("to", -130), tf=-8, sf=16, tb=-8, sb=16),
                                   K(0.42, "InQuad", **merge(fist_up, torso=-8, head=-10, **{"root@": (0, -60)},
                                                             tf=-26, sf=40, tb=-6, sb=30)),
                                   K(0.62, "OutBack", **merge(fist_up, torso=-4, head=-8, **{"root@": (0, 0),
                                                                                         "torso~": (1.04, 0.95)})),
                                   K(0.9, None, **merge(fist_up, torso=-6, head=-8))], 0.9,
                                  faces=[(0, "grin"), (0.4, "victory")])
    pump = merge(fist_up, torso=-6, head=-8)
    A["victoryPose"] = animation([K(0, "InOutSine", **pump),
                                  K(0.4, "InOutSine", **merge(pump, uaf=("to", 158), faf=("to", -35), torso=-3, head=-4,
                                                              **{"torso~": (1, 0.98)})),
                                  K(0.8, "InOutSine", **pump),
                                  K(1.2, "InOutSine", **merge(pump, uaf=("to", 158), faf=("to", -35), torso=-3, head=-4,
                                                              **{"torso~": (1, 0.98)})),
                                  K(1.6, None, **pump)], 1.6, faces=[(0, "victory"), (0.9, "grin")])
    for name in ("jumpIn", "jumpOut"):
        A[name] = animation([K(0, "OutQuad"), K(0.1, "OutQuad", torso=8, **{"torso~": (1.03, 0.92)}, tf=-8, sf=16, tb=-8, sb=16),
                             K(0.3, "InQuad", torso=-4, head=-4, **{"root@": (0, -90)}, tf=-40, sf=60, tb=-20, sb=50,
                               uaf=-30, uab=-40),
                             K(0.5, "OutBack", torso=10, **{"root@": (0, 0), "torso~": (1.05, 0.9)}, tf=-8, sf=16, tb=-8, sb=16),
                             K(0.64, None)], 0.64)
    # A taunt: a beckoning hand and a cocky tilt of the head.
    beck = dict(uaf=("to", -70), faf=("to", -30), torso=-6, head=-8, uab=("to", 60), fab=("to", -130))
    A["taunt"] = animation([K(0, "InOutSine"), K(0.25, "OutBack", **merge(beck, hf=("to", 20))),
                            K(0.45, "InOutSine", **merge(beck, hf=("to", -70), faf=("to", -60))),
                            K(0.65, "InOutSine", **merge(beck, hf=("to", 20))),
                            K(0.85, "InOutSine", **merge(beck, hf=("to", -70), faf=("to", -60))),
                            K(1.05, "InOutSine", **merge(beck, hf=("to", 10), head=-12)),
                            K(1.4, None)], 1.4, faces=[(0, "grin"), (1.28, "idle")])


def skills(A):
    # A drink: the bottle goes up to the mouth, the head tips back, the heal lands on the gulp.
    drink = dict(uaf=("to", -120), faf=("to", -150), hf=("to", -30), head=-18, torso=-6)
    A["skillBeverage"] = animation([K(0, "InOutSine"), K(0.3, "OutSine", **drink),
                                    K(0.8, "InOutSine", **merge(drink, head=-24, uaf=("to", -135))),
                                    K(1.1, "OutBack", torso=4, **{"torso~": (1.03, 1.03)}), K(1.3, None)], 1.3,
                                   faces=[(0.3, "blink"), (1.0, "grin"), (1.22, "idle")],
                                   events=[(0.2, "Beverage:Bottle"), (0.8, "Apply"), (1.0, "Beverage:Glow")])
    plead = dict(uaf=("to", -70), faf=("to", -60), uab=("to", -60), fab=("to", -70), torso=16, head=10)
    A["skillPlea"] = animation([K(0, "InOutSine"), K(0.3, "OutSine", **plead),
                                K(0.55, "InOutSine", **merge(plead, torso=20, head=14)),
                                K(0.8, "InOutSine", **plead), K(1.2, None)], 1.2,
                               faces=[(0, "worry"), (1.1, "idle")], events=[(0.55, "Apply"), (0.3, "Plea:Tears")])
    snatch = dict(uaf=("to", -95), faf=("to", -10), hf=("to", 0), torso=22, head=-8)
    A["skillTheft"] = animation([K(0, "InQuad"), K(0.14, "OutCubic", uaf=("to", 40), faf=("to", -120), torso=-6),
                                 K(0.28, "InOutSine", **snatch), K(0.5, "OutBack", uaf=("to", 60), faf=("to", -130), torso=-8),
                                 K(0.9, None)], 0.9, faces=[(0, "strike"), (0.5, "grin"), (0.8, "idle")],
                                events=[(0.28, "Apply"), (0.3, "Theft:Spark")])
    # The three lunges crouch, then burst in on their event while the stage moves the fighter: a
    # thrust of the front arm, a low sneaking dart, and a shoulder-first charge.
    lunge_legs = dict(tf=-34, sf=24, ff=8, tb=20, sb=-10)
    crouch = dict(tf=-10, sf=20, tb=-10, sb=20)
    bursts = {"PerfectLunge": dict(torso=34, head=-16, uaf=("to", -95), faf=("to", -5), uab=("to", 70), fab=("to", -20)),
              "TreacherousBlow": dict(torso=40, head=-8, uaf=("to", 40), faf=("to", -140), uab=("to", 90), fab=("to", -30)),
              "BrutalOnslaught": dict(torso=46, head=-4, uaf=("to", -30), faf=("to", -120), uab=("to", -20), fab=("to", -120))}
    for name, burst in bursts.items():
        A["skill" + name] = animation([K(0, "InOutSine"),
                                       K(0.26, "InQuad", **merge(crouch, torso=-16, head=8, uaf=40, uab=40,
                                                                 **{"torso~": (1.05, 0.88)})),
                                       K(0.36, "OutCubic", **merge(lunge_legs, burst, **{"torso~": (0.98, 1.04)})),
                                       K(0.62, "InOutSine", **merge(lunge_legs, burst)),
                                       K(0.9, None)], 0.9, faces=[(0, "strike"), (0.8, "idle")],
                                      events=[(0.26, name), (0.3, name + ":Trail")])
    # A power-up for every other skill: the chest swells and both fists clench at the sides.
    power = dict(uaf=("to", 30), faf=("to", -100), uab=("to", 20), fab=("to", -110), torso=-4, head=-6)
    A["skillPowerUp"] = animation([K(0, "InOutSine"), K(0.25, "InOutSine", **merge(power, **{"torso~": (1.02, 0.96)})),
                                   K(0.45, "OutBack", **merge(power, **{"torso~": (1.05, 1.05)}, torso=-8, head=-10)),
                                   K(0.8, "InOutSine", **merge(power, **{"torso~": (1.03, 1.03)})), K(1.1, None)], 1.1,
                                  faces=[(0, "strike"), (1.0, "idle")], events=[(0.45, "PowerUp:Burst")])
    # A spell: the front hand thrown open towards the enemy.
    cast = dict(uaf=("to", -95), faf=("to", -15), hf=("to", -40), uab=("to", 40), torso=10, head=-4)
    A["skillCast"] = animation([K(0, "InOutSine"), K(0.25, "InQuad", uaf=("to", 120), faf=("to", -60), torso=-8, head=4),
                                K(0.4, "OutBack", **cast), K(0.8, "InOutSine", **merge(cast, hf=("to", -30))), K(1.1, None)], 1.1,
                               faces=[(0, "strike"), (1.0, "idle")], events=[(0.4, "Cast:Release")])


def portraits(A):
    # The portrait figure has no legs; these move only the chest, head and arms.
    A["portraitIdle"] = animation(breath({}, 2.4), 2.4)
    A["portraitHurt"] = animation([K(0, "OutQuad"), K(0.06, "OutCubic", torso=-8, head=-14, uaf=10, uab=10),
                                   K(0.5, None)], 0.5, faces=[(0, "hurt"), (0.42, "idle")])
    A["portraitVictory"] = animation([K(0, "InOutSine", head=-6), K(0.5, "InOutSine", head=-2, torso=2, **{"torso~": (1, 1.02)}),
                                      K(1.0, None, head=-6)], 1.0, faces=[(0, "victory"), (0.5, "grin")])
    A["portraitDefeat"] = animation([K(0, "InOutSine", head=16, torso=6), K(1.2, "InOutSine", head=12, torso=5),
                                     K(2.4, None, head=16, torso=6)], 2.4, faces=[(0, "hurt")])


# The menu figures' names for the same moves.
MENU = {"fistFast": "fistAttack1st", "fistStrong": "fistCriticAttack", "bladeFast": "swordAttack1st",
        "bladeStrong": "swordCriticAttack", "knifeFast": "knifeAttack1st", "knifeStrong": "knifeCriticAttack",
        "spearFrontFast": "spearAttack1st", "spearFrontStrong": "spearCriticAttack", "staffFast": "staffAttack1st",
        "staffStrong": "staffCriticAttack", "block": "blockPose", "damaged": "receiveDamage", "defeatIdle": "defeatPose",
        "victoryIdle": "victoryPose", "jumpOff": "jumpOut", "run": "runNoWeapon"}


def build():
    A = {}
    idles(A)
    locomotion(A)
    fists(A)
    one_hand(A, "sword", "blade")
    one_hand(A, "knife", "knife")
    one_hand(A, "pointySword", "pointy")
    two_hand(A, "twoHandSword", "cleave")
    two_hand(A, "spear", "spear")
    two_hand(A, "staff", "staff")
    reactions(A)
    endings(A)
    skills(A)
    portraits(A)
    for menu, stage in MENU.items():
        A[menu] = A[stage]
    return {"events": {k: {"string": v} for k, v in EVENTS.items()}, "animations": A}


def mentor():
    """Leon: a slow breath over his staff, a nod, the talking hand and a bow."""
    A = {}
    A["idle"] = animation(breath({}, 2.8, 0.8), 2.8)
    A["blink"] = animation([], 4.0, slots={"eyes": {"attachment": [
        {"time": 0, "name": None}, {"time": 3.7, "name": "eyes-closed"}, {"time": 3.84, "name": None}]}})
    talk = dict(uab=("to", -80), fab=("to", -40), hb=-20, head=-4)
    A["talk"] = animation([K(0, "InOutSine"), K(0.35, "OutBack", **talk),
                           K(0.7, "InOutSine", **merge(talk, uab=("to", -70), fab=("to", -60), head=2)),
                           K(1.05, "InOutSine", **merge(talk, uab=("to", -85), head=-6)),
                           K(1.4, "InOutSine", **merge(talk, uab=("to", -72), fab=("to", -55), head=0)),
                           K(1.8, None)], 1.8)
    A["nod"] = animation([K(0, "InOutSine"), K(0.2, "InOutSine", head=10, torso=2), K(0.4, "InOutSine", head=-2),
                          K(0.6, "InOutSine", head=8, torso=1), K(0.9, None)], 0.9)
    A["bow"] = animation([K(0, "InOutSine"), K(0.5, "InOutSine", torso=28, head=18, uab=("to", -30), fab=("to", -90)),
                          K(1.1, "InOutSine", torso=28, head=18, uab=("to", -30), fab=("to", -90)), K(1.6, None)], 1.6)
    A["laugh"] = animation([K(0, "InOutSine")] + [K(0.12 + 0.16 * i, "InOutSine", torso=-6 + (i % 2) * 4, head=-12 + (i % 2) * 5,
                                                    **{"torso~": (1, 1.02 - (i % 2) * 0.03)}) for i in range(6)] +
                           [K(1.3, None)], 1.3)
    return {"events": {}, "animations": A}

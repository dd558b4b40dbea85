# The spirits' animation sets: one for those who strike in melee, one for those who shoot. Each has
# the five moves the stage plays ("Summon", "Idle", "Walk", "Attack", "Dismiss"); "Attack" marks the
# moment the blow lands or the shot leaves, and the other events name effect steps of the spirit.
from animations import K, animation

FADE_IN = [{"time": 0, "color": "#FFFFFF00", "curve": "OutQuad"}, {"time": 0.5, "color": "#FFFFFFFF"}]


def common(A, heavy):
    A["Summon"] = animation([K(0, "OutBack", **{"root~": (0.1, 0.1), "root@": (0, 60)}, tail=30),
                             K(0.45, "OutBack", **{"root~": (1.12, 0.92), "root@": (0, -10)}, tail=-12, **{"arm-f": -30, "arm-b": 30}),
                             K(0.7, "InOutSine", **{"root~": (0.96, 1.05)}, tail=6),
                             K(0.95, None)], 0.95, events=[(0.45, "Appear")],
                            slots={"aura": {"color": FADE_IN}})
    A["Idle"] = animation([K(0, "InOutSine", tail=-8, head=-2, **{"arm-f": 4, "arm-b": -4, "root@": (0, 0)}),
                           K(0.8, "InOutSine", tail=8, head=3, torso=2, **{"arm-f": -4, "arm-b": 4, "root@": (0, -10),
                                                                           "torso~": (1, 1.02)}),
                           K(1.6, None, tail=-8, head=-2, **{"arm-f": 4, "arm-b": -4, "root@": (0, 0)})], 1.6)
    if heavy:
        walk = [K(0, "InOutSine"), K(0.25, "OutQuad", torso=10, tail=-14, **{"root@": (0, -14), "arm-f": 14, "arm-b": -14}),
                K(0.4, "InQuad", torso=12, tail=-10, **{"root@": (0, 0), "torso~": (1.04, 0.95)}),
                K(0.65, "OutQuad", torso=10, tail=-18, **{"root@": (0, -14), "arm-f": -14, "arm-b": 14}),
                K(0.8, "InOutSine", torso=12, tail=-12, **{"root@": (0, 0), "torso~": (1.04, 0.95)}),
                K(1.0, None, torso=10, tail=-14)]
        A["Walk"] = animation(walk, 1.0, events=[(0.4, "StepLeft"), (0.8, "StepRight")])
    else:
        A["Walk"] = animation([K(0, "InOutSine"), K(0.3, "InOutSine", torso=14, head=-6, tail=-24, **{"root@": (0, -12)}),
                               K(1.0, None, torso=16, head=-8, tail=-30, **{"root@": (0, -8)})], 1.0,
                              events=[(0.3, "Dash")])
    A["Dismiss"] = animation([K(0, "InQuad"), K(0.25, "InBack", **{"root~": (1.1, 0.9)}, tail=-10),
                              K(0.7, None, **{"root~": (0.05, 0.05), "root@": (0, -50)}, torso=-20, tail=40)], 0.7,
                             events=[(0.25, "Vanish")],
                             slots={"aura": {"color": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 0.7, "color": "#FFFFFF00"}]}})


def melee():
    A = {}
    common(A, True)
    # The weapon arm swings its weapon back over the shoulder and brings it down on the enemy.
    A["Attack"] = animation([K(0, "InOutSine"),
                             K(0.35, "InCubic", torso=-14, head=6, tail=14, **{"arm-f": 25, "arm-b": 20, "torso~": (1.02, 0.94),
                                                                             "root@": (-10, -10)}),
                             K(0.5, "OutCubic", torso=18, head=-8, tail=-16, **{"arm-f": 165, "arm-b": -20, "torso~": (1.05, 1.03),
                                                                              "root@": (24, 4)}),
                             K(0.7, "InOutSine", torso=16, tail=-10, **{"arm-f": 182, "arm-b": -24, "root@": (20, 2)}),
                             K(1.1, None)], 1.1,
                            events=[(0.35, "Charge"), (0.5, "Attack"), (0.54, "Stomp")])
    return {"events": {}, "animations": A}


def ranged():
    A = {}
    common(A, False)
    # The charm arm draws back and up, then flings forward; the shot leaves at the fling.
    A["Attack"] = animation([K(0, "InOutSine"),
                             K(0.35, "InCubic", torso=-12, head=-6, tail=16, **{"arm-b": -70, "arm-f": 30, "torso~": (1, 1.04),
                                                                              "root@": (-8, -16)}),
                             K(0.48, "OutBack", torso=16, head=-4, tail=-12, **{"arm-b": 12, "arm-f": -20, "root@": (10, -4)}),
                             K(0.7, "InOutSine", torso=12, **{"arm-b": 18, "arm-f": -15, "root@": (6, 0)}),
                             K(1.0, None)], 1.0, events=[(0.35, "Charge"), (0.48, "Attack")])
    return {"events": {}, "animations": A}


def build():
    return melee(), ranged()

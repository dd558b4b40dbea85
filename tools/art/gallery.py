# Writes the gallery's fixture scenes and its journey: contact sheets of every species in each skin,
# every fighter animation as a strip of still frames, and every spirit's moves. Each figure is a
# skeleton held at one time of its animation (time scale 0), standing on a drawn ground line.
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "tests", "fixtures", "game", "scenes")
JOURNEY = os.path.join(ROOT, "tests", "journeys", "gallery.journey")
SPECIES = ["bull", "gorilla", "crocodile", "human", "robot", "albatross", "gecko", "red-panda", "nimix"]
SPIRITS = ["goblin", "golem", "harpy", "jinn", "oni", "tengu", "troll"]
SKINS = ["Base", "Base+Hurted", "Base+Skin/Scar", "Base+Skin/Paint", "Base+Skin/Tuft", "Base+Attire/StrawHat",
         "Base+Attire/Armor", "Portrait/Base"]


def load(path):
    with open(os.path.join(ROOT, "content", "skeletons", path + ".json")) as f:
        return json.load(f)


def frames(animation, count):
    """Still times across one pass: evenly spread, with each event's moment among them."""
    duration = animation.get("duration", 1.0)
    events = sorted({e["time"] for e in animation.get("events", [])})
    times = set(round(t, 3) for t in events)
    # a face that changes only for a moment (a blink) is shown in it
    for slot in animation.get("slots", {}).values():
        keys = slot.get("attachment", [])
        for a, b in zip(keys, keys[1:]):
            if b["time"] - a["time"] < duration / (count - 1):
                times.add(round((a["time"] + b["time"]) / 2, 3))
    step = duration / (count - 1)
    candidates = [round(i * step, 3) for i in range(count)]
    for t in candidates:
        if len(times) >= count:
            break
        if all(abs(t - u) > step * 0.45 for u in times):
            times.add(t)
    return sorted(times)[:count], set(round(t, 3) for t in events)


# The weapon each family's strikes are shown with; the figure's weapon bone holds it.
WEAPONS = {"sword": "katana", "knife": "tanto", "pointySword": "kusarigama", "spear": "yari", "staff": "bo_staff",
           "twoHandSword": "claymore", "idleWeapon2Hands": "claymore", "runWeapon2Hands": "claymore",
           "walkWeapon2Hands": "claymore", "idleWeapon": "katana", "runWeapon": "katana", "walkWeapon": "katana",
           "newWeapon": "katana"}


def weapon_of(animation):
    if not animation:
        return None
    if animation in WEAPONS:
        return WEAPONS[animation]
    for family in sorted(WEAPONS, key=len, reverse=True):
        if animation.startswith(family) and "Attack" in animation:
            return WEAPONS[family]
    return None


def figure(name, skeleton, skin, x, y, scale, animation=None, time=0.0, loop=True):
    anim = f' animation="{animation}" loop="{str(loop).lower()}" startTime="{time:g}"' if animation else ""
    head = (f'  <SkeletonAnimation name="{name}" skeleton="{skeleton}" skin="{skin}"{anim} timeScale="0" '
            f'position="{x:.2f} {y:.2f}" scale="{scale:g}"')
    held = weapon_of(animation) if not skeleton.startswith(("spirits/", "chest", "mentor")) else None
    if not held:
        return head + "/>"
    # the drawings point their blade up from the grip; the weapon bone points along the blade
    return (head + ">\n" + f'    <Object name="{name}W" BoneFollower.bone="weapon" scale="{WEAPON_SCALE:g}">'
            f'<SpriteRenderer name="{name}S" sprite="items/weapons/{held}" rotation="{WEAPON_TURN:g}"/></Object>\n'
            "  </SkeletonAnimation>")


WEAPON_SCALE = 100
WEAPON_TURN = 250


def text(name, words, x, y, size=22, color="#F4F1EA", align="Center"):
    return (f'  <TextRenderer name="{name}" text="{words}" font="Nunito 800" fontSize="{size}" color="{color}" '
            f'alignment="{align}" position="{x:.2f} {y:.2f}"/>')


def ground(name, y):
    return f'  <SpriteRenderer name="{name}" sprite="ui/bar/track" drawMode="Sliced" size="18.6 0.06" position="0.2 {y:.2f}" color="#6A5A8088"/>'


def scene(name, title, body):
    lines = ['<Scene>', '  <SceneCamera name="Camera" orthographic="true" orthographicSize="5.4" background="#241833"/>',
             text("Title", title, 0, 5.05, 28, "#FFC145")] + body + ["</Scene>", ""]
    with open(os.path.join(SCENES, name + ".xml"), "w") as f:
        f.write("\n".join(lines))


def skin_sheets():
    names = []
    for page in range(2):
        body = []
        for row, skin in enumerate(SKINS[page * 4:(page + 1) * 4]):
            y = 2.4 - row * 2.55
            body.append(text(f"Skin{row}", skin.replace("Base+", ""), -8.2, y + 2.0, 20))
            body.append(ground(f"Ground{row}", y))
            for col, species in enumerate(SPECIES):
                x = -8.2 + col * 2.05
                body.append(figure(f"F{row}_{col}", species, skin, x + 0.3, y, 0.0047, "idleNoWeapon", 0.5))
        name = f"GallerySkins{page + 1}"
        scene(name, "Every species in every skin", body)
        names.append(name)
    return names


def strip_sheets(data, skeletons, prefix, title, rows_per_sheet=4, count=8, scale=0.0041, skip=()):
    names = []
    items = [(k, v) for k, v in data["animations"].items() if k not in skip]
    for page in range(0, len(items), rows_per_sheet):
        body = []
        for row, (anim, entry) in enumerate(items[page:page + rows_per_sheet]):
            who = skeletons[(page + row) % len(skeletons)]
            y = 2.3 - row * 2.55
            times, events = frames(entry, count)
            loop = "Idle" in anim or anim.startswith(("idle", "walk", "run", "blink", "portraitIdle")) or anim.endswith("Pose")
            body.append(text(f"Name{row}", f"{anim} ({who})", -7.6, y + 2.12, 20))
            body.append(ground(f"Ground{row}", y))
            for col, t in enumerate(times):
                x = -7.9 + col * 2.3
                body.append(figure(f"F{row}_{col}", who, "Base", x, y, scale, anim, min(t, entry.get("duration", 1) - 0.001)
                                   if loop else t, loop))
                mark = "#FF6F61" if t in events else "#B9AECF"
                label = f"{t:.2f}" + ("".join(" " + e["name"] for e in entry.get("events", []) if round(e["time"], 3) == t))
                body.append(text(f"T{row}_{col}", label[:22], x, y - 0.28, 15, mark))
        name = f"{prefix}{page // rows_per_sheet + 1:02d}"
        scene(name, title, body)
        names.append(name)
    return names


def spirit_sheets():
    names = []
    for spirit in SPIRITS:
        data = load(f"spirits/{spirit}")
        shared = load(data["animationSet"])
        body = []
        for row, anim in enumerate(["Summon", "Idle", "Walk", "Attack", "Dismiss"]):
            entry = shared["animations"][anim]
            y = 3.3 - row * 2.05
            times, events = frames(entry, 7)
            body.append(text(f"Name{row}", anim, -8.4, y + 1.3, 20))
            for col, t in enumerate(times):
                x = -6.6 + col * 2.45
                loop = anim == "Idle"
                body.append(figure(f"F{row}_{col}", f"spirits/{spirit}", "Base", x, y, 0.0026, anim, t, loop))
                label = f"{t:.2f}" + "".join(" " + e["name"] for e in entry.get("events", []) if round(e["time"], 3) == t)
                body.append(text(f"T{row}_{col}", label, x, y - 0.85, 15, "#FF6F61" if t in events else "#B9AECF"))
        name = f"GallerySpirit{spirit.capitalize()}"
        scene(name, f"The {spirit}: summon, idle, walk, attack, dismiss", body)
        names.append(name)
    return names


def chest_sheet():
    data = load("chest")
    body = []
    kinds = [k for k in data["skins"] if k != "Box"]
    for row, anim in enumerate(["Chest_Appear", "Upgrade", "Open_Chest"]):
        entry = data["animations"][anim]
        y = 2.2 - row * 2.55
        times, events = frames(entry, 8)
        body.append(text(f"Name{row}", anim, -8.4, y + 2.0, 20))
        body.append(ground(f"Ground{row}", y))
        for col, t in enumerate(times):
            x = -7.9 + col * 2.3
            skin = "Box+" + kinds[col % len(kinds)]
            body.append(figure(f"F{row}_{col}", "chest", skin, x, y, 0.0036, anim, t, False))
            label = f"{t:.2f}" + "".join(" " + e["name"] for e in entry.get("events", []) if round(e["time"], 3) == t)
            body.append(text(f"T{row}_{col}", label, x, y - 0.28, 15, "#FF6F61" if t in events else "#B9AECF"))
    y = -5.3
    for col, kind in enumerate(kinds):
        x = -8.4 + col * 2.1
        body.append(figure(f"K{col}", "chest", "Box+" + kind, x, y + 0.2, 0.0026, "Idle", 0.9))
        body.append(text(f"KN{col}", kind, x, y - 0.1, 14, "#B9AECF"))
    scene("GalleryChest", "The chest: appear, upgrade, open, and its kinds", body)
    return ["GalleryChest"]


def main():
    import fighter_animations
    fighter = load("animations/fighter")
    mentor = load("animations/mentor")
    sheets = skin_sheets()
    sheets += strip_sheets(fighter, SPECIES, "GalleryMoves", "Every fighter animation, frame by frame",
                           skip=set(fighter_animations.MENU))
    sheets += strip_sheets(mentor, ["mentor"], "GalleryMentor", "Leon")
    sheets += spirit_sheets()
    sheets += chest_sheet()
    with open(JOURNEY, "w") as f:
        f.write("# Contact sheets of the cast: every species in each skin, every animation as a strip of\n"
                "# still frames (event moments in red), the mentor and the spirits. Written by tools/art/gallery.py.\n")
        for name in sheets:
            f.write(f"scene {name}\nsleep 0.2s\nshot {name}\n")


if __name__ == "__main__":
    main()

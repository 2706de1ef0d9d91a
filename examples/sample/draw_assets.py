#!/usr/bin/env python3
"""Draws the sample's pictures and sounds into assets/. No build needs it: they are committed.

Shapes are signed distances with y up, in world units: one to a pixel unless a picture says so.
It uses the standard library alone, and gives the same files at every run.
"""

import json
import random
import struct
import wave
import zlib
from math import atan2, cos, exp, hypot, log, pi, sin, tau
from pathlib import Path

RES = Path(__file__).parent / "assets/HotModules/Games/Defence/Res"
INK = "1B1B2F"
WHITE = "FFFFFF"


def clamp(value):
    return max(0.0, min(1.0, value))


# A shape is its distance function and its bounds.

def oval(x, y, rx, ry=None):
    ry = ry or rx

    def distance(px, py):
        k = hypot((px - x) / rx, (py - y) / ry)
        slope = hypot((px - x) / rx**2, (py - y) / ry**2)
        return k * (k - 1) / slope if slope else -min(rx, ry)

    return distance, (x - rx, y - ry, x + rx, y + ry)


def box(x, y, width, height, corner=0):
    def distance(px, py):
        dx, dy = abs(px - x) - width / 2 + corner, abs(py - y) - height / 2 + corner
        return hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - corner

    return distance, (x - width / 2, y - height / 2, x + width / 2, y + height / 2)


def line(points, radius):
    def to_segment(px, py, a, b):
        ex, ey, wx, wy = b[0] - a[0], b[1] - a[1], px - a[0], py - a[1]
        along = clamp((wx * ex + wy * ey) / (ex * ex + ey * ey))
        return hypot(wx - ex * along, wy - ey * along)

    def distance(px, py):
        return min(to_segment(px, py, a, b) for a, b in zip(points, points[1:])) - radius

    xs, ys = zip(*points)
    return distance, (min(xs) - radius, min(ys) - radius, max(xs) + radius, max(ys) + radius)


def polygon(*points):
    closed = [*points, points[0]]
    to_edge, bounds = line(closed, 0)

    def distance(px, py):
        crossings = sum((ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay)
                        for (ax, ay), (bx, by) in zip(closed, closed[1:]))
        return -to_edge(px, py) if crossings % 2 else to_edge(px, py)

    return distance, bounds


def star(rays, outer, inner):
    radii = [outer, inner] * rays
    return polygon(*[(r * sin(i * pi / rays), r * cos(i * pi / rays)) for i, r in enumerate(radii)])


def ring(radius, width):
    return lambda x, y: abs(hypot(x, y) - radius) - width / 2, oval(0, 0, radius + width)[1]


def both(shape, other):
    return lambda x, y: max(shape[0](x, y), other[0](x, y)), shape[1]


class Picture:
    """`pivot` is the origin, as a fraction of the size. `scale` stretches what is painted next."""

    def __init__(self, width, height, pivot=(0.5, 0.5), scale=(1, 1), opacity=1):
        self.width, self.height, self.pivot = width, height, pivot
        self.scale, self.opacity = scale, opacity
        self.rows = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def paint(self, color, cover, bounds=None):
        rgb = bytes.fromhex(color)
        ox, oy = self.width * self.pivot[0], self.height * self.pivot[1]
        sx, sy = self.scale
        left, bottom, right, top = bounds or (-9999, -9999, 9999, 9999)
        for j in range(max(int(oy + bottom * sy), 0), min(int(oy + top * sy) + 1, self.height)):
            row = self.rows[j]
            for i in range(max(int(ox + left * sx), 0), min(int(ox + right * sx) + 1, self.width)):
                alpha = clamp(cover((i + 0.5 - ox) / sx, (j + 0.5 - oy) / sy))
                if alpha > 0:
                    *below, rest = row[i]
                    rest *= 1 - alpha
                    mixed = [(c * alpha + b * rest) / (alpha + rest) for c, b in zip(rgb, below)]
                    row[i] = (*mixed, alpha + rest)
        return self

    def fill(self, shape, color, alpha=1, grow=0, blur=0):
        distance, (left, bottom, right, top) = shape
        edge = blur + 1 / self.scale[0]
        m = grow + edge
        return self.paint(color, lambda x, y: alpha * clamp(0.5 - (distance(x, y) - grow) / edge),
                          (left - m, bottom - m, right + m, top + m))

    def solid(self, shape, color, shade=0.2):
        """Outlined, and lit from above."""
        distance, bounds = shape
        depth = (bounds[3] - bounds[1]) * 0.2
        self.fill(shape, INK, grow=3).fill(shape, color)
        return self.fill(both(shape, (lambda x, y: -distance(x, y - depth), bounds)), INK, shade)

    def eyes(self, y, gap, size, pupil=INK, is_dead=False):
        for x in (-gap, gap):
            if is_dead:
                for d in (-size * 0.7, size * 0.7):
                    self.fill(line([(x - d, y - abs(d)), (x + d, y + abs(d))], 1.6), INK)
            else:
                self.fill(oval(x, y, size, size * 1.15), WHITE)
                self.fill(oval(x, y - size * 0.3, size * 0.55, size * 0.7), pupil)
        return self

    def shadow(self, radius):
        return self.fill(oval(0, 0, radius, radius * 0.28), INK, 0.35)

    def pixel_rows(self):
        return [b"".join(bytes((*map(round, rgb), round(alpha * self.opacity * 255)))
                         for *rgb, alpha in row) for row in self.rows]


def write(path, data):
    (RES / path).parent.mkdir(parents=True, exist_ok=True)
    (RES / path).write_bytes(data)


def write_png(path, rows):
    def chunk(kind, body):
        checksum = zlib.crc32(kind + body)
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", checksum)

    header = struct.pack(">IIBBBBB", len(rows[0]) // 4, len(rows), 8, 6, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in reversed(rows)), 9)
    write(path, b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) +
          chunk(b"IEND", b""))


def save(name, picture):
    write_png(f"{name}.png", picture.pixel_rows())
    settings = {"pixelsPerUnit": picture.scale[0], "pivot": picture.pivot}
    write(f"{name}.png.settings", f"{json.dumps(settings)}\n".encode())


def save_sheet(name, pictures, width=512):
    """Lays the pictures on shelves, with a clear margin against their neighbours' colours."""
    rows, sprites, x, y = [], [], 0, 0
    for sprite, picture in pictures.items():
        if x + picture.width > width:
            x, y = 0, len(rows)
        rows += [bytearray(width * 4) for _ in range(y + picture.height + 2 - len(rows))]
        for j, pixels in enumerate(picture.pixel_rows()):
            rows[y + j][x * 4:x * 4 + len(pixels)] = pixels
        sprites.append({"name": sprite, "rect": [x, y, picture.width, picture.height],
                        "pivot": picture.pivot})
        x += picture.width + 2
    write_png(f"{name}.png", rows)
    listed = ",\n  ".join(map(json.dumps, sprites))
    head = f'"texture": "./{Path(name).name}.png", "pixelsPerUnit": 1'
    write(f"{name}.sheet", f'{{{head}, "sprites": [\n  {listed}\n]}}\n'.encode())


# Sprite enemies. A body is drawn for a phase of its walk, in radians.

def slime(p, phase, is_dead):
    body = both(oval(0, 20, 38, 42), box(0, 40, 80, 84, 14))
    p.shadow(42).solid(body, "7EE05A").fill(oval(-16, 48, 8, 5), WHITE, 0.7)
    p.eyes(29, 13, 7, is_dead=is_dead).fill(line([(-5, 16), (0, 13), (5, 16)], 1.5), INK)


def bat(p, phase, is_dead):
    tip = 62 + 16 * sin(phase)
    p.shadow(20)
    for s in (-1, 1):
        p.solid(polygon((8 * s, 58), (28 * s, tip + 10), (48 * s, tip - 4), (38 * s, tip - 10),
                        (32 * s, tip - 22), (22 * s, tip - 16), (8 * s, 42)), "8E5BE8")
        p.solid(polygon((4 * s, 62), (15 * s, 80), (17 * s, 56)), "C59BFF")
    p.solid(oval(0, 50, 19, 18), "C59BFF").eyes(53, 8, 5, "D8264F", is_dead)
    for x in (-4, 4):
        p.fill(polygon((x - 2.5, 43), (x + 2.5, 43), (x, 36)), WHITE)


def toadstool(p, phase, is_dead):
    p.shadow(32)
    for s in (-1, 1):
        p.solid(oval(11 * s, 4 + 3 * s * sin(phase), 9, 6), "D9BC94")
    cap = both(oval(0, 46, 40, 36), box(0, 80, 84, 76, 9))
    p.solid(box(0, 27, 42, 42, 14), "FFEBC9").eyes(29, 9, 5.5, is_dead=is_dead)
    p.fill(oval(0, 16, 4), INK).solid(cap, "F2555A")
    for x, y, radius in ((-22, 59, 7), (1, 70, 7), (22, 58, 8)):
        p.fill(oval(x, y, radius, radius * 0.8), "FFF6E5")


def save_frames(name, body):
    def frame(phase, squash, opacity=1, is_dead=False):
        picture = Picture(120, 120, (0.5, 0.125), (1 + squash / 2, 1 - squash), opacity)
        body(picture, phase, is_dead)
        return picture

    frames = {f"walk{i}": frame(i * tau / 6, 0.08 * sin(i * tau / 6)) for i in range(6)}
    frames |= {f"attack{i}": frame(i * 2, squash) for i, squash in enumerate((-0.1, -0.2, 0.25))}
    frames |= {f"die{i}": frame(0, 0.1 + i * 0.2, 1 - i * 0.25, True) for i in range(3)}
    save_sheet(name, frames)


# The parts of skeletons, each with its pivot at its joint.

def goblin():
    skin = "FFA53D"
    head = Picture(100, 64, (0.5, 0.125))
    for s in (-1, 1):
        head.solid(polygon((18 * s, 32), (45 * s, 42), (22 * s, 14)), skin)
    head.solid(oval(0, 23, 27, 24), skin).eyes(24, 11, 6.5)
    head.solid(both(oval(0, 30, 26, 21), box(0, 55, 60, 42)), "9AA7B8")
    head.fill(line([(-9, 9), (9, 9)], 1.8), INK)
    arm = Picture(40, 80, (0.5, 0.875)).solid(line([(0, -24), (0, -44)], 3.5), "9C6338")
    arm.solid(oval(0, -52, 10, 13), "B97A48").solid(line([(0, 0), (0, -20)], 6), skin)
    return {"shadow": Picture(72, 24).shadow(32), "head": head, "weapon": arm,
            "body": Picture(56, 48, (0.5, 0.125)).solid(box(0, 17, 38, 36, 11), "B8463F")
                                                 .fill(box(0, 9, 38, 6), "4A2C2A"),
            "arm": Picture(24, 40, (0.5, 0.75)).solid(line([(0, 0), (0, -18)], 6), skin),
            "leg": Picture(24, 32, (0.5, 0.75)).solid(box(0, -8, 14, 22, 6), "6B4431")}


def golem():
    rock, glow = "9FB0C9", "FF7847"
    body = Picture(128, 112, (0.5, 0.125))
    body.solid(polygon((-34, 0), (34, 0), (56, 62), (40, 88), (-40, 88), (-56, 62)), rock)
    body.fill(line([(-44, 66), (-28, 56), (-30, 40)], 1.5), INK, 0.5)
    body.fill(line([(42, 50), (28, 36), (30, 22)], 1.5), INK, 0.5)
    body.fill(oval(0, 42, 20), glow, 0.6, blur=14)
    body.solid(polygon((0, 58), (12, 42), (0, 26), (-12, 42)), "FFC24B")
    head = Picture(80, 72, (0.5, 0.125))
    for s in (-1, 1):
        head.solid(polygon((12 * s, 38), (33 * s, 57), (27 * s, 26)), "FFE9B8")
    head.solid(box(0, 20, 56, 44, 12), "B6C5DB")
    for s in (-1, 1):
        head.fill(line([(7 * s, 21), (18 * s, 26)], 5), INK)
        head.fill(line([(8 * s, 21.5), (17 * s, 25.5)], 2.8), glow)
    arm = Picture(56, 112, (0.5, 0.75)).solid(box(0, -24, 26, 50, 8), "7F90AB")
    arm.solid(oval(0, 0, 21, 19), rock).solid(box(0, -56, 42, 40, 13), rock)
    return {"shadow": Picture(160, 48).shadow(74), "head": head, "weapon": arm, "arm": arm,
            "body": body,
            "leg": Picture(48, 56, (0.5, 0.75)).solid(box(0, -14, 32, 42, 9), "7F90AB")}


def archer():
    body = Picture(96, 112).solid(polygon((-18, 8), (18, 8), (36, -44), (-36, -44)), "3D7BE0")
    body.solid(line([(8, -28), (24, 0)], 6), "B97A48").solid(oval(0, 20, 25, 26), "5A9BFF")
    body.solid(line([(8, 36), (20, 44), (32, 42)], 4), "FFD85A")
    bow = Picture(112, 56).fill(line([(-46, -14), (46, -14)], 1.2), "FFF6E5")
    bow.solid(line([(46 * sin(a / 4), 30 * cos(a / 4) - 16) for a in range(-6, 7)], 4), "FFD85A")
    return {"body": body, "bow": bow}


def turrets():
    """Barrels point along +x."""
    base = Picture(128, 128).fill(oval(0, -6, 58), INK, 0.35).solid(oval(0, 0, 52), "AEB6C8")
    base.solid(oval(0, 2, 38), "59617A", 0)
    laser = Picture(160, 80).solid(box(34, 0, 68, 18, 5), "E8ECF5")
    laser.solid(box(62, 0, 14, 30, 5), "FF4F7B")
    laser.solid(polygon((-30, 0), (-10, 26), (24, 16), (24, -16), (-10, -26)), "E8ECF5")
    laser.solid(oval(0, 0, 12), "FF4F7B")
    coil = Picture(96, 96).solid(star(6, 42, 24), "D98E4A").solid(oval(0, 0, 21), "FFF06A")
    coil.fill(polygon((4, 15), (-9, -2), (-1, -2), (-4, -15), (9, 3), (1, 3)), INK)
    orb = Picture(96, 96).solid(star(4, 44, 24), "C59BFF").solid(oval(0, 0, 23), "2A1458")
    orb.fill(ring(14, 4), "B46BFF", blur=3)
    mortar = Picture(128, 80).solid(line([(-8, 0), (26, 0)], 24), "4B5268")
    mortar.solid(box(42, 0, 18, 56, 7), "FF9A3D").fill(line([(-14, 11), (20, 11)], 3), WHITE, 0.3)
    return {"base": base, "laser": laser, "coil": coil, "orb": orb, "mortar": mortar}


def lightning(dice):
    points = [(-252 + i * 18, dice.uniform(-20, 20) if 0 < i < 14 else 0) for i in range(15)]
    bolt = line(points, 2.4)
    return Picture(252, 72, (1, 0.5)).fill(bolt, "FFD92E", 0.8, 4, 12).fill(bolt, "FFFDE8")


def black_hole():
    def arms(x, y):
        radius = hypot(x, y)
        return clamp(0.2 + sin(3 * atan2(y, x) + 7 * log(radius))) * clamp((100 - radius) / 55)

    hole = Picture(200, 200).fill(oval(0, 0, 80), "1A0B3D", 0.85, blur=38).paint("B46BFF", arms)
    return hole.fill(oval(0, 0, 28), "F0DCFF", blur=10).fill(oval(0, 0, 25), "0A0418")


def frost():
    field = Picture(200, 200).paint("8FE3FF", lambda x, y: (0.2 + 0.4 * (hypot(x, y) / 96)**4) *
                                    clamp(96 - hypot(x, y)))
    field.fill(ring(96, 2.5), "E3F9FF")
    for i in range(6):
        def at(radius, turn=0):
            return radius * cos(i * tau / 6 + turn), radius * sin(i * tau / 6 + turn)

        field.fill(line([at(0), at(70)], 1.6), "E3F9FF", 0.7)
        field.fill(line([at(58, -0.26), at(42), at(58, 0.26)], 1.6), "E3F9FF", 0.7)
    return field


def effects():
    dice = random.Random(3)
    arrow = Picture(96, 32, (0.75, 0.5)).fill(line([(-60, 0), (4, 0)], 5), "FFD85A", 0.4, blur=8)
    arrow.fill(line([(-44, 0), (4, 0)], 2.2), "FFF6E5")
    arrow.fill(polygon((20, 0), (0, 9), (0, -9)), WHITE)
    blast = Picture(200, 200).fill(star(11, 96, 70), "FF6A2B", blur=4)
    blast.fill(star(9, 70, 48), "FFB53D", blur=4).fill(oval(0, 0, 34), "FFF6C9", blur=14)
    beam = Picture(100, 40, (0, 0.5)).paint("FF2E6A", lambda x, y: 1.6 * (1 - abs(y) / 20)**1.5)
    beam.paint(WHITE, lambda x, y: (6 - abs(y)) / 3)
    return {"hole": black_hole(), "frost": frost(), "beam": beam, "blast": blast,
            "ring": Picture(128, 128).fill(ring(56, 6), WHITE, blur=3), "arrow": arrow,
            "flare": Picture(64, 64).fill(oval(0, 0, 16), WHITE, 0.6, blur=28)
                                    .fill(star(4, 30, 7), WHITE),
            "bolt0": lightning(dice), "bolt1": lightning(dice), "bolt2": lightning(dice),
            "ball": Picture(48, 48).solid(oval(0, 0, 18), WHITE, 0.3)}


def ground():
    dice = random.Random(5)
    p = Picture(540, 960, scale=(0.5, 0.5)).paint("2F5D50", lambda x, y: 1)
    for y in range(-520, 1000, 320):
        p.fill(box(0, y, 1100, 160), "336456")
    for _ in range(70):
        x, y = dice.uniform(-520, 520), dice.uniform(-540, 940)
        for lean in (-9, 0, 9):
            tip = (x + lean * 1.3, y + 18 - abs(lean) / 2)
            p.fill(line([(x + lean / 2, y), tip], 2.2), "457F66")
    for _ in range(14):
        x, y = dice.uniform(-520, 520), dice.uniform(-540, 940)
        p.fill(oval(x, y - 3, 14, 8), "274D44").fill(oval(x, y, 12, 8), "5C8078")
    p.fill(box(0, -820, 1100, 300), "262B40")
    for row, y in enumerate(range(-750, -1000, -64)):
        for x in range(-540 + row % 2 * 60, 601, 120):
            p.fill(box(x, y, 112, 56, 10), "2E344C")
    return p


def wall():
    p = Picture(540, 96, scale=(0.5, 0.5)).fill(box(0, -20, 1100, 140), INK, 0.4, blur=10)
    for x in range(-495, 500, 90):
        p.solid(box(x, 44, 54, 40, 6), "A3ACC2", 0)
    p.solid(box(0, -18, 1100, 112), "4B5268", 0)
    for row, (y, color) in enumerate(((19, "A3ACC2"), (-18, "8791AA"), (-55, "6E7891"))):
        for x in range(-540 + row % 2 * 45, 586, 90):
            p.fill(box(x, y, 85, 32, 5), color)
    return p


def draw_pictures():
    save("Model/Level/ground", ground())
    save("Model/Defencer/wall", wall())
    save_sheet("Model/Defencer/turrets", turrets())
    save_sheet("Model/Hero/archer", archer(), 256)
    save_frames("Model/Enemy/Enemy1/slime", slime)
    save_frames("Model/Enemy/Enemy2/bat", bat)
    save_frames("Model/Enemy/Enemy3/toadstool", toadstool)
    save_sheet("Model/Enemy/Enemy4/goblin", goblin(), 256)
    save_sheet("Model/Enemy/Enemy5/golem", golem())
    save_sheet("Effect/effects", effects())
    save("Effect/spark", Picture(16, 16).fill(oval(0, 0, 5), WHITE, blur=4))
    bars = "Model/Enemy/Enemy/EnemyInfo/Res"
    save(f"{bars}/frame", Picture(168, 26).fill(box(0, 0, 166, 24, 8), INK))
    for number, color in enumerate(("B46BFF", "5A9BFF", "FFD85A", "FF9A3D", "F2555A"), 1):
        bar = Picture(158, 16, (0, 0.5)).fill(box(79, 0, 158, 16, 4), color)
        save(f"{bars}/bar_{number}", bar.fill(box(79, 4, 150, 3, 1), WHITE, 0.4))


def save_sound(name, seconds, start_hertz, end_hertz, noise=0.0, wobble=0.0, volume=0.5):
    """A gliding tone that dies away, mixed with a rumble."""
    rate, dice = 11025, random.Random(7)
    count, phase, rumble, samples = int(seconds * rate), 0.0, 0.0, []
    for i in range(count):
        share = i / count
        hertz = start_hertz * (end_hertz / start_hertz)**share
        phase += tau * hertz * (1 + wobble * sin(i * tau * 18 / rate)) / rate
        rumble += (dice.uniform(-2, 2) - rumble) * min(1, hertz * 4 / rate)
        tone = 0.8 * sin(phase) + 0.2 * sin(2 * phase)
        envelope = min(1, i / 60) * (1 - share) * exp(-2 * share)
        samples.append(round(16000 * volume * envelope * (tone * (1 - noise) + rumble * noise)))
    (RES / "Audio").mkdir(parents=True, exist_ok=True)
    with wave.open(str(RES / f"Audio/{name}.wav"), "wb") as file:
        file.setparams((1, 2, rate, count, "NONE", ""))
        file.writeframes(struct.pack(f"<{count}h", *samples))


def draw_sounds():
    save_sound("arrow", 0.1, 900, 400, noise=0.4, volume=0.35)
    save_sound("laser", 0.3, 1800, 250)
    save_sound("lightning", 0.15, 1300, 900, noise=0.6, wobble=0.4, volume=0.4)
    save_sound("black_hole", 0.9, 70, 220, wobble=0.15, volume=1)
    save_sound("blast", 0.5, 140, 40, noise=0.8, volume=2)
    save_sound("frost", 0.5, 1500, 2400, wobble=0.06, volume=0.3)
    save_sound("pop", 0.09, 280, 760)
    save_sound("thud", 0.12, 150, 70, noise=0.3, volume=1)
    # The core picks one of ten when an enemy comes into view.
    for number in range(1, 11):
        save_sound(f"monster_moan_{number}", 0.2, 130 + number * 12, 100, wobble=0.1)


if __name__ == "__main__":
    draw_pictures()
    draw_sounds()

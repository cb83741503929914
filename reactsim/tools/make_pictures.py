#!/usr/bin/env python3
"""Draws the bench's apparatus pictures, their masks, the start picture and
the tool glyphs as 24-bit BMP files into an output folder (the program's
folder): res/ (the shaded set), res/white/ (the black-and-white set),
res/balance/ and help/. White is the transparent
colour of every apparatus picture; a mask is the silhouette in black on white.
Usage: make_pictures.py <program folder>"""
import os
import struct
import sys

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GLASS = (110, 110, 110)
IRON = (60, 60, 60)


class Picture:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[WHITE] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def hline(self, x1, x2, y, c):
        for x in range(min(x1, x2), max(x1, x2) + 1):
            self.put(x, y, c)

    def vline(self, x, y1, y2, c):
        for y in range(min(y1, y2), max(y1, y2) + 1):
            self.put(x, y, c)

    def rect(self, x1, y1, x2, y2, c):
        self.hline(x1, x2, y1, c)
        self.hline(x1, x2, y2, c)
        self.vline(x1, y1, y2, c)
        self.vline(x2, y1, y2, c)

    def fill(self, x1, y1, x2, y2, c):
        for y in range(y1, y2 + 1):
            self.hline(x1, x2, y, c)

    def line(self, x1, y1, x2, y2, c):
        n = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(n + 1):
            self.put(round(x1 + (x2 - x1) * i / n), round(y1 + (y2 - y1) * i / n), c)

    def save(self, path):
        row = (self.w * 3 + 3) & ~3
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            line = bytearray()
            for r, g, b in self.px[y]:
                line += bytes((b, g, r))
            line += b"\0" * (row - len(line))
            data += line
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(header + info + data)


def vessel(w, h, c=GLASS, neck=0):
    """An open glass vessel: walls, a round bottom and a rim; a neck of the
    given width narrows the top third."""
    p = Picture(w, h)
    top = 1
    if neck:
        nx1, nx2 = (w - neck) // 2, (w + neck) // 2
        body = h // 3
        p.vline(nx1, top, body, c)
        p.vline(nx2, top, body, c)
        p.line(nx1, body, 1, body + h // 6, c)
        p.line(nx2, body, w - 2, body + h // 6, c)
        p.vline(1, body + h // 6, h - 4, c)
        p.vline(w - 2, body + h // 6, h - 4, c)
        p.hline(nx1 - 2, nx2 + 2, top, c)
    else:
        p.vline(1, top, h - 4, c)
        p.vline(w - 2, top, h - 4, c)
        p.hline(0, 3, top, c)
        p.hline(w - 4, w - 1, top, c)
    p.line(1, h - 4, 4, h - 2, c)
    p.line(w - 2, h - 4, w - 5, h - 2, c)
    p.hline(4, w - 5, h - 2, c)
    return p


def slanted_tube(w, h, bottom, mouth, half=7, c=GLASS):
    """A test tube held slanting: its axis from the closed bottom to the
    open mouth (picture points), walls `half` either side of it, the bottom
    closed by a short round end, a rim at the mouth."""
    (x1, y1), (x2, y2) = bottom, mouth
    n = max(((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5, 1)
    ux, uy = (x2 - x1) / n, (y2 - y1) / n  # along the axis
    px, py = -uy * half, ux * half  # across it
    p = Picture(w, h)
    for s in (1, -1):
        p.line(round(x1 + s * px), round(y1 + s * py), round(x2 + s * px), round(y2 + s * py), c)
        # The rim: a short lip outwards at the mouth.
        p.line(round(x2 + s * px), round(y2 + s * py), round(x2 + s * px * 1.3), round(y2 + s * py * 1.3), c)
    # The round bottom: the walls' ends joined through a point behind the axis's end.
    bx, by = x1 - ux * half * 0.8, y1 - uy * half * 0.8
    for s in (1, -1):
        p.line(round(x1 + s * px), round(y1 + s * py), round(bx + s * px * 0.5), round(by + s * py * 0.5), c)
    p.line(round(bx + px * 0.5), round(by + py * 0.5), round(bx - px * 0.5), round(by - py * 0.5), c)
    return p


def box(w, h, c=IRON, filled=False):
    p = Picture(w, h)
    if filled:
        p.fill(0, 0, w - 1, h - 1, c)
    else:
        p.rect(0, 0, w - 1, h - 1, c)
    return p


def mask_of(p):
    """Black inside the drawn outline, white outside: a pixel is inside when
    it lies between the outermost drawn pixels of its row or of its column,
    so that a vessel lying on its side (walls along the rows) is masked as
    well as an upright one."""
    m = Picture(p.w, p.h)
    for y in range(p.h):
        xs = [x for x in range(p.w) if p.px[y][x] != WHITE]
        if xs:
            m.hline(xs[0], xs[-1], y, BLACK)
    for x in range(p.w):
        ys = [y for y in range(p.h) if p.px[y][x] != WHITE]
        if ys:
            m.vline(x, ys[0], ys[-1], BLACK)
    return m


def black_and_white(p):
    """The picture of the black-and-white set: every drawn pixel black."""
    q = Picture(p.w, p.h)
    q.px = [[WHITE if c == WHITE else BLACK for c in row] for row in p.px]
    return q


def shaded(p):
    """The picture of the shaded set: the glass (grey) outline keeps its
    colour, with a light band just inside its left edge and a shadow just
    inside its right edge on every row."""
    q = Picture(p.w, p.h)
    q.px = [list(row) for row in p.px]
    for y in range(p.h):
        xs = [x for x in range(p.w) if p.px[y][x] == GLASS]
        if len(xs) < 2 or xs[-1] - xs[0] < 8:
            continue
        q.put(xs[0] + 2, y, (205, 220, 235))
        q.put(xs[-1] - 2, y, (175, 175, 180))
    return q


def stand(w, h):
    p = Picture(w, h)
    p.fill(0, h - 8, w - 1, h - 1, IRON)
    p.fill(w - 14, 0, w - 10, h - 9, IRON)
    return p


# stem: picture; sizes fit the relations of the bench (a test tube is
# 16 x 96, a 200 ml beaker 60 x 80, a funnel 40 wide, an iron stand 100 x 200).
BENCH = {
    # Held slanting in a clamp: at 45 degrees, its mouth to the upper right;
    # nearly lying, its mouth to the right and a little lower.
    "sg0": vessel(16, 96), "sg45": slanted_tube(60, 76, (10, 64), (52, 14)), "sg97": slanted_tube(96, 30, (9, 12), (93, 18)),
    "sb100": vessel(50, 64), "sb200": vessel(60, 80), "sb500": vessel(80, 100),
    "zxp100": vessel(60, 76, neck=14), "zxp250": vessel(76, 96, neck=18),
    "ydsp100": vessel(64, 100, neck=14), "pdsp100": vessel(64, 96, neck=14),
    "blg": box(110, 18, GLASS), "jqp": vessel(40, 70, neck=20), "uxg": vessel(60, 96),
    "zfm_50": vessel(60, 24), "gkp": vessel(40, 64, neck=18), "gkp_z": vessel(40, 64, neck=18),
    "xkp": vessel(40, 66, neck=12), "xkp_z": vessel(40, 66, neck=12),
    "lng": box(20, 160, GLASS), "jtdg_2": vessel(12, 80), "ssddg": vessel(12, 200), "jsddg": vessel(12, 200),
    "ld": vessel(40, 70, neck=6), "cjld": vessel(30, 150, neck=6), "fyld": vessel(40, 120, neck=8),
    "shuic": vessel(200, 80), "lt50": vessel(22, 118), "lt100": vessel(26, 166), "lt250": vessel(30, 220),
    "rlp_50": vessel(40, 90, neck=10), "rlp_100": vessel(48, 110, neck=10), "rlp_250": vessel(60, 130, neck=12),
    "grlp_50": vessel(40, 90, neck=10), "grlp_100": vessel(48, 110, neck=10), "grlp_250": vessel(60, 130, neck=12),
    "qpfsq_1": vessel(120, 160, neck=30), "qpfsq_2": vessel(40, 160, neck=8), "qpfsq_3": box(40, 20, GLASS),
    "tiejt0": stand(100, 200), "tiejt1": stand(100, 200), "tiej0": box(60, 15), "tiej1": box(40, 22),
    "tieq0": box(70, 8), "tieq1": box(70, 8), "shimm": box(70, 4, filled=True), "shimm1": box(70, 4, filled=True),
    "jjd": vessel(40, 50, (40, 40, 140), neck=8), "jjd_g": box(14, 14, (40, 40, 140)),
    "jjpd": vessel(40, 80, IRON, neck=8), "wendj": box(8, 160, (160, 40, 40)),
}


def turned(p):
    """The picture lying on its side, mouth to the right (a vessel tilted
    for pouring): column x of the result is row h - 1 - x of the source."""
    q = Picture(p.h, p.w)
    for y in range(p.h):
        for x in range(p.w):
            q.px[x][p.h - 1 - y] = p.px[y][x]
    return q


def flipped(p):
    """The picture upside down (an inverted vessel)."""
    q = Picture(p.w, p.h)
    q.px = [list(row) for row in reversed(p.px)]
    return q


def with_paper(p):
    """A funnel with a folded filter paper in its cone."""
    q = Picture(p.w, p.h)
    q.px = [list(row) for row in p.px]
    for y in range(4, p.h // 2):
        half = max(1, (p.h // 2 - y) * (p.w // 2 - 3) // (p.h // 2))
        q.put(p.w // 2 - half, y, (150, 150, 150))
        q.put(p.w // 2 + half, y, (150, 150, 150))
    return q


# Tilted ("d") and inverted ("dz") poses, and the stoppered volumetric flasks.
for stem in ("sb100", "sb200", "sb500", "zxp100", "zxp250", "ydsp100", "pdsp100", "jqp", "zfm_50", "gkp", "gkp_z",
             "xkp", "xkp_z", "lt50", "lt100", "lt250", "rlp_50", "rlp_100", "rlp_250"):
    BENCH["d" + stem] = turned(BENCH[stem])
for stem in ("sb100", "sb200", "sb500", "ydsp100", "jqp", "jtdg_2", "rlp_50", "rlp_100", "rlp_250"):
    BENCH["dz" + stem] = flipped(BENCH[stem])
BENCH["sg180"] = flipped(BENCH["sg0"])
BENCH["dsg"] = turned(BENCH["sg0"])
BENCH["ld_lz"] = with_paper(BENCH["ld"])
BENCH["tiej1_97"] = turned(BENCH["tiej1"])
for size in ("50", "100", "250"):
    BENCH["grlp_" + size] = BENCH["rlp_" + size]
# Pictures read from res/ whatever the background.
TOOLS = {
    "rshch": Picture(14, 130), "filter_paper": vessel(36, 30, (150, 150, 150)), "ph_jc_h": box(60, 30, (180, 160, 40)),
    "ph_sz": box(140, 30, (40, 160, 40)), "bolb": box(4, 120, GLASS), "bolb_x": Picture(60, 110),
    "bos": Picture(50, 90), "hcb": box(40, 4, (150, 100, 40), True), "blp": box(40, 4, GLASS, True),
    "ysbt": box(10, 60, (48, 48, 219), True), "guti": Picture(240, 240),
}
TOOLS["bolb_x"].line(1, 0, 58, 109, GLASS)
# The solid texture: grains of grey speckle (a fixed pattern, no randomness).
for y in range(240):
    for x in range(240):
        v = 150 + ((x * 37 + y * 91 + (x * y) % 23) % 61)
        TOOLS["guti"].px[y][x] = (v, v, v)
TOOLS["bos"].line(3, 88, 46, 1, GLASS)
# The combustion spoon: a handle with a crossbar and a cup at its foot,
# where its contents lie and burn (rows 110 to 128).
TOOLS["rshch"].hline(2, 11, 1, IRON)
TOOLS["rshch"].vline(7, 1, 119, IRON)
TOOLS["rshch"].line(1, 120, 3, 127, IRON)
TOOLS["rshch"].line(12, 120, 10, 127, IRON)
TOOLS["rshch"].hline(3, 10, 127, IRON)
TOOLS["rshch"].hline(1, 12, 120, IRON)


def wood_grain(w=800, h=600):
    """The wood block's texture: brown with darker rings that wander."""
    import math
    p = Picture(w, h)
    for y in range(h):
        bend = 9 * math.sin(y * 0.013) + 4 * math.sin(y * 0.051)
        for x in range(w):
            ring = math.sin((x + bend) * 0.21 + 2.5 * math.sin(y * 0.007))
            v = int(18 * ring + 6 * math.sin(x * 1.7 + y * 0.9))
            p.px[y][x] = (max(0, min(255, 160 + v)), max(0, min(255, 110 + v)), max(0, min(255, 60 + v // 2)))
    return p
def balance_base():
    """The balance's foot and post, the pointer's pivot at (141, 116) with
    110 pixels of room above it and a scale behind the pointer's tip."""
    p = Picture(240, 160)
    p.fill(40, 150, 239, 159, IRON)
    p.fill(138, 118, 144, 149, IRON)
    p.fill(120, 110, 162, 122, IRON)
    for x in range(121, 162, 5):
        p.vline(x, 2, 6 if x % 10 else 9, (40, 40, 40))
    return p


BALANCE = {
    "b_weight_box": box(110, 60, (120, 80, 40)), "b_base": balance_base(), "b_horizontal": box(200, 6, IRON, True),
    "b_tray": box(60, 8, IRON, True), "b_vernier": box(6, 10, (40, 40, 200), True),
}
for grams, size in ((5, 8), (10, 10), (20, 12), (50, 14), (100, 16)):
    BALANCE["b_weight_box_%d" % grams] = box(size, size, (120, 120, 120))
    BALANCE["b_weight_%d" % grams] = box(size, size, (120, 120, 120), True)


def start_picture():
    p = Picture(320, 120)
    p.rect(0, 0, 319, 119, (0, 0, 128))
    flask = vessel(60, 90, neck=16)
    for y in range(flask.h):
        for x in range(flask.w):
            if flask.px[y][x] != WHITE:
                p.put(30 + x, 15 + y, (0, 0, 128))
    for k, x in enumerate(range(120, 300, 24)):
        p.fill(x, 50 - k * 3, x + 14, 90, (0, 80 + k * 20, 160))
    return p


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    for stem, pic in BENCH.items():
        for folder, look in (("res", shaded), ("res/white", black_and_white)):
            look(pic).save(os.path.join(out, folder, stem + ".bmp"))
            mask_of(pic).save(os.path.join(out, folder, "_" + stem + ".bmp"))
    for stem, pic in TOOLS.items():
        pic.save(os.path.join(out, "res", stem + ".bmp"))
        mask_of(pic).save(os.path.join(out, "res", "_" + stem + ".bmp"))
    wood_grain().save(os.path.join(out, "res", "muwen.bmp"))
    for stem, pic in BALANCE.items():
        pic.save(os.path.join(out, "res", "balance", stem + ".bmp"))
    start_picture().save(os.path.join(out, "help", "index.bmp"))


if __name__ == "__main__":
    main()
